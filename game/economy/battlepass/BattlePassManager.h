#pragma once

#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "framework/save/ISaveable.h"
#include "game/level/units/LockData.h"
#include "game/level/util/LevelData.h"

namespace Trevanik::Kestrum::BattlePass {

/// An item or, without one, money.
struct BattlePassReward {
  PricingData pricingData;
  ItemStack itemStack;
  bool taken = false;
  Vec2 sizeUI{100, 100};  ///< Of an item's picture.
  Quat rotateUI = kNoRotation;

  RECORD(FIELDS(pricingData, itemStack, sizeUI, rotateUI))
};

/// One step of the pass. Both of its rewards are open to the player once it is reached.
struct BattlePassLevel {
  int totalExperienceToLevelUp = 0;  ///< The total at which the next level is reached.
  BattlePassReward freeReward;
  BattlePassReward paidReward;

  RECORD(FIELDS(totalExperienceToLevelUp, freeReward, paidReward))
};

/// The pass as the screens see it.
struct BattlePassSummaryData {
  bool IsReached(int levelIndex) const { return levelData.currentLevel >= levelIndex; }

  bool updated = false;
  LevelData levelData;
  std::span<BattlePassLevel> battlePassLevels;  ///< The manager's own, which last the whole run.

  RECORD(FIELDS(updated, levelData, battlePassLevels))
};

EVENT_CHANNEL(BattlePassRewardEventChannelSO, BattlePassReward&);
REQUEST_CHANNEL(BattlePassSummaryDataReturnEventChannelSO, std::optional<BattlePassSummaryData>);

/// Runs the season's pass: every unit of one item that the player receives is a point of experience.
class BattlePassManager : public Component, public ISaveable {
 public:
  int BattlePassLevelCount() const { return Count(_battlePassLevels); }
  /// Level 0 is reached from the start, and level BattlePassLevelCount() when all are completed.
  LevelData GetCurrentLevelData() const;
  /// Leaves `lockData` alone unless the item is the reward of a level that is not reached.
  void GetItemLockStatus(const ItemSO* item, LockData& lockData) const;

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;
  void Validate(ContentCheck& check) const override;

  Event<int> onBattlePassLevelUp;

 private:
  void OnEnable() override;
  void OnOpenGameFirstTime() { _totalEarnedExperience = 0; }
  void AddExperience(ItemStack stack);
  /// Pays without question: the screens offer only what is reached and not taken.
  void OnRewardTaken(BattlePassReward& reward);
  BattlePassSummaryData OnBattlePassSummaryDataRequested();
  bool HaveAnyNew() const;

  /// Saves know these by position.
  std::vector<BattlePassLevel> _battlePassLevels;
  ItemSO* _battlePassResourceItem = nullptr;
  ItemStackEventChannelSO* _onAddItemToPlayerInventory = nullptr;
  VoidEventChannelSO* _onOpenGameFirstTime = nullptr;
  BattlePassSummaryDataReturnEventChannelSO* _onBattlePassSummaryDataRequested = nullptr;
  BattlePassRewardEventChannelSO* _onBattlePassRewardTaken = nullptr;
  BoolReturnEventChannelSO* _requestHaveAnyNew = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;
  ItemStackEventChannelSO* _rewardItemEvent = nullptr;
  IntEventChannelSO* _onBattlePassLevelUP = nullptr;
  std::optional<int> _totalEarnedExperience;  ///< Empty until the pass is opened, restored or first saved.

  REFLECT(BattlePassManager, Component,
          FIELDS(_battlePassLevels, _battlePassResourceItem, _onAddItemToPlayerInventory, _onOpenGameFirstTime,
                 _onBattlePassSummaryDataRequested, _onBattlePassRewardTaken, _requestHaveAnyNew, _onSave,
                 _onAddPricingDataToPlayerWallet, _rewardItemEvent, _onBattlePassLevelUP))
};

}  // namespace Trevanik::Kestrum::BattlePass
