/*
 * Turns received items into experience, experience into levels, and taken rewards into payments.
 * Only the running total and the taken flags are stored; the level is worked out from the total
 * whenever it is needed. Everything arrives through the channels hooked up in OnEnable, and both a
 * gain and a taken reward end by asking for a save.
 */
#include "game/economy/battlepass/BattlePassManager.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::BattlePass {
namespace {

struct BattlePassRewardSaveData {
  bool taken = false;

  RECORD(FIELDS(taken))
};

struct BattlePassLevelSaveData {
  BattlePassRewardSaveData freeRewardSave;
  BattlePassRewardSaveData paidRewardSave;

  RECORD(FIELDS(freeRewardSave, paidRewardSave))
};

struct BattlePassSaveData {
  int totalEarnedExperience = 0;
  std::vector<BattlePassLevelSaveData> levelSaveDatas;

  RECORD(FIELDS(totalEarnedExperience, levelSaveDatas))
};

}  // namespace

void BattlePassManager::OnEnable() {
  Listen(_onOpenGameFirstTime, &BattlePassManager::OnOpenGameFirstTime);
  Listen(_onAddItemToPlayerInventory, &BattlePassManager::AddExperience);
  Listen(_onBattlePassRewardTaken, &BattlePassManager::OnRewardTaken);
  Listen(_onBattlePassSummaryDataRequested, &BattlePassManager::OnBattlePassSummaryDataRequested);
  Listen(_requestHaveAnyNew, &BattlePassManager::HaveAnyNew);
}

// Walks the rising totals to the first one above the experience. With totals 100, 250 and 450 and
// 120 points, level 0 ends at 100 and is passed, so the result is level 1, next level 2, 20 points
// into a step of 150. In the last level the next one is -1.
LevelData BattlePassManager::GetCurrentLevelData() const {
  const int total = _totalEarnedExperience.value_or(0);
  const int count = BattlePassLevelCount();
  if (count <= 1) return {0, -1, total, 0, 0};

  int start = 0;
  for (int level = 0; level < count; ++level) {
    const int end = _battlePassLevels[level].totalExperienceToLevelUp;
    if (total < end) return {level, level + 1 < count ? level + 1 : -1, total, total - start, end - start};
    start = end;
  }
  return {count, -1, total, 0, 0};
}

// The nearest unreached level that holds the item decides, and its free reward is looked at first.
// At level 1, an item that is the paid reward of level 3 gives "2 Battlepass Level Left(Premium)".
void BattlePassManager::GetItemLockStatus(const ItemSO* item, LockData& lockData) const {
  const int current = GetCurrentLevelData().currentLevel;
  for (int index = current + 1; index < BattlePassLevelCount(); ++index) {
    const BattlePassLevel& level = _battlePassLevels[index];
    const bool isFree = SameGuid(level.freeReward.itemStack.item, item);
    if (!isFree && !SameGuid(level.paidReward.itemStack.item, item)) continue;
    lockData = {fmt::format("{} Battlepass Level Left{}", index - current, isFree ? "" : "(Premium)"), true};
    return;
  }
}

SavedState BattlePassManager::CaptureState() {
  // Saving turns an empty total into 0, and from then on AddExperience counts.
  _totalEarnedExperience = _totalEarnedExperience.value_or(0);
  BattlePassSaveData saved{*_totalEarnedExperience};
  for (const BattlePassLevel& level : _battlePassLevels) {
    saved.levelSaveDatas.push_back({{level.freeReward.taken}, {level.paidReward.taken}});
  }
  return saved;
}

void BattlePassManager::RestoreState(const Value& state) {
  // Without a saved state the total stays empty, so experience is still ignored.
  if (state.IsNone()) return;
  const auto saved = FromValue<BattlePassSaveData>(state);
  _totalEarnedExperience = saved.totalEarnedExperience;
  // The shorter list sets the limit, so a save with fewer or more levels than the table still
  // loads; levels without an entry keep their flags.
  for (size_t i = 0; i < std::min(saved.levelSaveDatas.size(), _battlePassLevels.size()); ++i) {
    _battlePassLevels[i].freeReward.taken = saved.levelSaveDatas[i].freeRewardSave.taken;
    _battlePassLevels[i].paidReward.taken = saved.levelSaveDatas[i].paidRewardSave.taken;
  }
}

void BattlePassManager::Validate(ContentCheck& check) const {
  check.Require(!_battlePassLevels.empty(), "_battlePassLevels", "at least one level");
  check.Require(std::ranges::is_sorted(_battlePassLevels, {}, &BattlePassLevel::totalExperienceToLevelUp),
                "_battlePassLevels", "rising totals of experience");
}

void BattlePassManager::AddExperience(ItemStack stack) {
  if (!_totalEarnedExperience || !SameGuid(stack.item, _battlePassResourceItem)) return;
  const int oldLevel = GetCurrentLevelData().currentLevel;
  // Negative amounts count as 0, and a huge total stops at the limit instead of wrapping round.
  _totalEarnedExperience = SaturatingAdd(*_totalEarnedExperience, std::max(stack.amount, 0));
  const int newLevel = GetCurrentLevelData().currentLevel;
  // One gain can cross several levels: going from 0 to 2 announces 1 and then 2.
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    onBattlePassLevelUp.Raise(level);
    _onBattlePassLevelUP->RaiseEvent(level);
  }
  _onSave->RaiseEvent();
}

void BattlePassManager::OnRewardTaken(BattlePassReward& reward) {
  // Has to be the manager's own reward, not a copy, because CaptureState reads the flag from
  // _battlePassLevels.
  reward.taken = true;
  if (reward.itemStack.item) {
    _rewardItemEvent->RaiseEvent(reward.itemStack);
  } else if (reward.pricingData.currencyType) {
    _onAddPricingDataToPlayerWallet->RaiseEvent(reward.pricingData);
  }
  _onSave->RaiseEvent();
}

BattlePassSummaryData BattlePassManager::OnBattlePassSummaryDataRequested() {
  return {.levelData = GetCurrentLevelData(), .battlePassLevels = _battlePassLevels};
}

bool BattlePassManager::HaveAnyNew() const {
  const auto summary = _onBattlePassSummaryDataRequested->RaiseEvent();
  return summary && summary->updated;
}

}  // namespace Trevanik::Kestrum::BattlePass
