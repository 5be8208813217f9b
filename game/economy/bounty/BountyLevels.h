#pragma once

#include "game/economy/bounty/Bounty.h"
#include "game/level/flow/LevelInitializer.h"

namespace Trevanik::Kestrum::Bounty {

/// Holds the bounty that is being played, from the request to play it until it is won.
class BountyLevelLoadController : public Component {
 private:
  void OnEnable() override;
  void OnPlayBountyLevel(BountyPtr bounty);
  void LoadCurrentBountyLevel();
  void OnBountyLevelComplete();

  BountyEventChannelSO* _onPlayBountyLevel = nullptr;
  VoidEventChannelSO* _onBountyLevelRestart = nullptr;
  VoidEventChannelSO* _onBountyLevelComplete = nullptr;
  BountyDifficultyReturnEventChannelSO* _onBountyDifficultyRequested = nullptr;
  LevelLoadEventChannelSO* _onLevelLoad = nullptr;
  BountyEventChannelSO* _onBountyComplete = nullptr;
  BountyPtr _bounty;

  REFLECT(BountyLevelLoadController, Component,
          FIELDS(_onPlayBountyLevel, _onBountyLevelRestart, _onBountyLevelComplete, _onBountyDifficultyRequested,
                 _onLevelLoad, _onBountyComplete))
};

struct AIBuffRateData {
  float healthRate = 1;
  float damageRate = 1;

  RECORD(FIELDS(healthRate, damageRate))
};

struct BountyDifficultyDatasByLevel {
  int level = 0;  ///< The first level index that the row no longer covers.
  OrderedMap<BountyDifficulty, AIBuffRateData> bountyDifficultyAIBuffRateDatas;

  RECORD(FIELDS(level, bountyDifficultyAIBuffRateDatas))
};

/// How much stronger a bounty's enemies are.
class BountyAIBuffRateContainer : public Asset {
 public:
  /// Rates of 1 for whatever the table does not cover.
  AIBuffRateData GetBountyDifficultyAIBuffRateData(int level, BountyDifficulty difficulty) const;

 private:
  std::vector<BountyDifficultyDatasByLevel> bountyDifficultyDatasByLevels;

  REFLECT(BountyAIBuffRateContainer, Asset, FIELDS(bountyDifficultyDatasByLevels))
};

/// The initializer of a bounty's level, which also tells the loaders how much to strengthen its enemies.
class BountyLevelInitializer : public Level::LevelInitializer {
 public:
  LevelType GetLevelType() const override { return LevelType::Bounty; }

 private:
  void OnEnable() override;
  AIBuffRateData Rates() const;

  BountyAIBuffRateContainer* _bountyAIBuffRateContainer = nullptr;
  FloatReturnEventChannelSO* _onAIHealthBuffRateRequested = nullptr;
  FloatReturnEventChannelSO* _onAIDamageBuffRateRequested = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  BountyDifficultyReturnEventChannelSO* _onBountyDifficultyRequested = nullptr;

  REFLECT(BountyLevelInitializer, LevelInitializer,
          FIELDS(_bountyAIBuffRateContainer, _onAIHealthBuffRateRequested, _onAIDamageBuffRateRequested,
                 _onLevelIndexRequested, _onBountyDifficultyRequested))
};

}  // namespace Trevanik::Kestrum::Bounty
