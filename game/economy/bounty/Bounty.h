#pragma once

#include "framework/currency/Currency.h"
#include "framework/save/ISaveable.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Bounty {

enum class BountyDifficulty { Easy, Normal, Hard };
ENUM_NAMES(BountyDifficulty, Easy, Normal, Hard);

/// Where a bounty is played.
class BountySceneSO : public Asset {
 public:
  std::string placeName;
  LevelSceneSO* bountyLevelScene = nullptr;

  REFLECT(BountySceneSO, Asset, FIELDS(placeName, bountyLevelScene))
};

/// An entry of the catalogue: who is wanted, and where.
class BountyDataSO : public Asset {
 public:
  std::string targetName;
  BountySceneSO* bountySceneSO = nullptr;

  REFLECT(BountyDataSO, Asset, FIELDS(targetName, bountySceneSO))
};

/// A contract on offer. Bounties are compared by identity, and one outlives its removal for whoever still holds it.
struct Bounty {
  bool isCompleted = false;
  BountyDataSO* bountyData = nullptr;
  PricingData pricingData;
  int bountyDataIndex = 0;
  BountyDifficulty bountyDifficulty = BountyDifficulty::Easy;
};
using BountyPtr = std::shared_ptr<Bounty>;

EVENT_CHANNEL(BountyEventChannelSO, BountyPtr);
EVENT_CHANNEL(BountyDataEventChanelSO, BountyDataSO*);
REQUEST_CHANNEL(BountyListEventChannelSO, std::vector<BountyPtr>);
REQUEST_CHANNEL(BountyDifficultyReturnEventChannelSO, BountyDifficulty);

/// Remembers which entries of each catalogue have been handed out, so that none repeats before all have come.
class BountyDataListHolder : public Component, public ISaveable {
 public:
  const std::vector<int>& HandedOut(BountyDifficulty difficulty) { return _lists.Of(difficulty); }
  void AddCompetedBountesIndex(BountyDifficulty difficulty, int index, bool isAllListCompleted);

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  struct BountyDataListSaveData {
    std::vector<int>& Of(BountyDifficulty difficulty);

    std::vector<int> completedEasyBountiesIndexes, completedNormalBountiesIndexes, completedHardBountiesIndexes;
    RECORD(FIELDS(completedEasyBountiesIndexes, completedNormalBountiesIndexes, completedHardBountiesIndexes))
  };

  BountyDataListSaveData _lists;
};

/// The three catalogues. Saves refer to their entries by index: only ever append.
class BountyDataContainerSO : public Asset {
 public:
  struct Choice {
    int index;
    bool isAllListCompleted;
  };

  /// A random entry to begin with, then the rest in order, then a random one again.
  Choice GetRandomBounty(BountyDifficulty difficulty, const std::vector<int>& handedOut) const;
  /// Null for an index that the catalogue does not have.
  BountyDataSO* GetBountByIndex(BountyDifficulty difficulty, int index) const;
  void Validate(ContentCheck& check) const override;

 private:
  const std::vector<BountyDataSO*>& Catalogue(BountyDifficulty difficulty) const;

  std::vector<BountyDataSO*> _easyBountyDataSOs, _normalBountyDataSOs, _hardBountyDataSOs;

  REFLECT(BountyDataContainerSO, Asset, FIELDS(_easyBountyDataSOs, _normalBountyDataSOs, _hardBountyDataSOs))
};

/// The rewards up to and including a level index.
struct BountyPricesOnLevel {
  /// The last difficulty's reward stands in for one that is not listed.
  PricingData GetPricingDataByDifficulty(BountyDifficulty difficulty) const;
  PricingData LatestBountyDifficulty() const { return std::prev(bountyDifficultyWithPrices.end())->second; }

  int maxLevel = 0;
  OrderedMap<BountyDifficulty, PricingData> bountyDifficultyWithPrices;

  RECORD(FIELDS(maxLevel, bountyDifficultyWithPrices))
};

class BountyPricesOnLevelSO : public Asset {
 public:
  /// Beyond the table, its very last reward whatever the difficulty.
  PricingData GetPricingDataByLevelDifficulty(int level, BountyDifficulty difficulty) const;
  void Validate(ContentCheck& check) const override;

 private:
  std::vector<BountyPricesOnLevel> _bountyPricesOnLevels;

  REFLECT(BountyPricesOnLevelSO, Asset, FIELDS(_bountyPricesOnLevels))
};

}  // namespace Trevanik::Kestrum::Bounty
