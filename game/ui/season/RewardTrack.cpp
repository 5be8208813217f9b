/*
 * Builds the reward track of the battle pass and handles claiming from it. Each refresh requests
 * the pass summary, sets up one row per level, and collects the untaken rewards of reached levels
 * into a free and a paid list. The claim-all buttons read those lists, raise an event for each
 * reward, and then refresh the track, which in turn updates the buttons. The same refresh picks
 * the row to scroll to and updates the notification icon.
 */
#include "game/ui/season/RewardTrack.h"

#include "game/ui/scroll/SnapFocusController.h"

namespace Trevanik::Kestrum::UI {

using namespace BattlePass;

namespace {

/// How full the bar is that leads on from a level.
float ExperienceCalculate(const LevelData& levelData, int index) {
  // Levels before the current one are full and later ones empty: at current level 3, rows 0 to 2
  // give 1, row 3 gives its progress, and row 4 gives 0.
  if (index != levelData.currentLevel) return index < levelData.currentLevel ? 1 : 0;
  // A negative next level means that there is none, so the bar counts as full.
  return levelData.nextLevel < 0 ? 1 : levelData.Progress();
}

}  // namespace

Transform* RewardedNodeParticleRewardTransformDataHolder::GetRewardedNodeParticleTransformForward(
    const BattlePassReward& reward) const {
  for (const auto& [currency, item, target] : rewardedNodeParticleRewardTransformDatas) {
    // An entry with an item is matched by item alone, and its currency is ignored. The first match
    // wins, so the list's order decides for a reward that has both.
    if (item ? item == reward.itemStack.item : currency == reward.pricingData.currencyType) return target;
  }
  return nullptr;
}

void BattlePassRewardedNotificationController::OnEnable() {
  Listen(_hasAnyNotTakenRewardedNodeRequest, &BattlePassRewardedNotificationController::HasAnyNeededNotificatonRequest);
}

bool BattlePassRewardedNotificationController::HasAnyNeededNotificatonRequest() const {
  const auto summary = _onBattlePassSummaryDataRequested->RaiseEvent();
  if (!summary) return false;
  // The search stops at the first level not reached, so it relies on levels being reached in
  // order.
  for (int i = 0; i < Count(summary->battlePassLevels) && summary->IsReached(i); ++i) {
    const BattlePassLevel& level = summary->battlePassLevels[i];
    if (!level.freeReward.taken || !level.paidReward.taken) return true;
  }
  return false;
}

void SeasonRewardButtonController::Setup() {
  freeGetButton->interactable = !_rewardedNodeController->TakeableFreeRewardList().empty();
  paidGetButton->interactable = !_rewardedNodeController->TakeablePaidRewardList().empty();
}

void SeasonRewardButtonController::GetFreeRewards() { ClaimAll(_rewardedNodeController->TakeableFreeRewardList()); }

void SeasonRewardButtonController::GetPaidRewards() { ClaimAll(_rewardedNodeController->TakeablePaidRewardList()); }

// The list is taken by value on purpose: a refresh clears the controller's own lists, and one set
// off by a claim would otherwise break this loop.
void SeasonRewardButtonController::ClaimAll(RewardList rewards) {
  for (BattlePassReward* reward : rewards) _onBattlePassRewardTaken->RaiseEvent(*reward);
  _rewardedNodeController->Setup();
}

void RewardedNodeController::OnEnable() {
  Listen(_reloadRewardPanel, &RewardedNodeController::Setup);
  Listen(_reloadMissionPanel, &RewardedNodeController::CheckAndSetNotificationIcon);
  CheckAndSetNotificationIcon();
}

void RewardedNodeController::CheckAndSetNotificationIcon() {
  const bool isRewardWaiting = _battlePassRewardedNotificationController->HasAnyNeededNotificatonRequest();
  _hasAnyNotTakenRewardNotifIcon->SetActive(isRewardWaiting);
}

void RewardedNodeController::UpdateNodes() {
  // The lists are emptied before the summary is checked, so without a summary no old reward stays
  // claimable. _takeableRewardIndex is not reset, because RowToFocus() needs it once everything is
  // claimed.
  _takeableFreeRewardList.clear();
  _takeablePaidRewardList.clear();
  _notTakenBattlePassIndex = -1;
  const auto summary = _onBattlePassSummaryDataRequested->RaiseEvent();
  if (!summary) return;

  for (int i = 0; i < Count(summary->battlePassLevels); ++i) {
    SetupRow(*summary, i);
    if (summary->IsReached(i)) NoteTakeable(summary->battlePassLevels[i], i);
  }
  // The buttons read the two lists, so this must follow the loop that fills them.
  _seasonRewardButtonController->Setup();
  // RowToFocus() can point one past the last row, so the index is capped: with 5 rows, 5 becomes
  // 4.
  StartRoutine(FocusOn(std::min(RowToFocus(summary->levelData.currentLevel), Count(NodeList()) - 1)));
  CheckAndSetNotificationIcon();
}

void RewardedNodeController::OnNodeCreated(SeasonRewardedNode& node) {
  _snapFocusController->AddMember(&node.object());
}

void RewardedNodeController::SetupRow(const BattlePassSummaryData& summary, int index) {
  BattlePassLevel& level = summary.battlePassLevels[index];
  const bool isLast = index == Count(summary.battlePassLevels) - 1;
  const auto& targets = *_rewardedNodeParticleRewardTransformDataHolder;

  SeasonRewardedNode& row = NodeAt(index);
  row.Setup(level, index + 1, isLast ? 0 : ExperienceCalculate(summary.levelData, index), summary.IsReached(index),
            targets.GetRewardedNodeParticleTransformForward(level.freeReward),
            targets.GetRewardedNodeParticleTransformForward(level.paidReward));
  row.ReachedIconStatus(row.IsReached());
  if (isLast) row.DisableExperienceBar();
}

void RewardedNodeController::NoteTakeable(BattlePassLevel& level, int index) {
  if (level.freeReward.taken && level.paidReward.taken) return;
  // The lists hold addresses inside the level, so the levels must stay in place until the lists
  // are next cleared.
  if (!level.freeReward.taken) _takeableFreeRewardList.push_back(&level.freeReward);
  if (!level.paidReward.taken) _takeablePaidRewardList.push_back(&level.paidReward);
  // Levels come in ascending order, so this keeps the first one waiting, while the line below ends
  // on the last.
  if (_notTakenBattlePassIndex < 0) _notTakenBattlePassIndex = index;
  _takeableRewardIndex = index;
}

int RewardedNodeController::RowToFocus(int currentLevel) const {
  if (_notTakenBattlePassIndex >= 0) return _notTakenBattlePassIndex;
  // With levels 2 and 4 waiting, the track scrolls to 2. Once both are claimed, it scrolls to 4 +
  // 1 = 5, the level after the last claimed one. If no reward has been waiting so far, it goes to
  // the current level.
  return _takeableRewardIndex >= 0 ? _takeableRewardIndex + 1 : currentLevel;
}

Routine RewardedNodeController::FocusOn(int row) {
  co_await EndOfFrame();
  _snapFocusController->AutoSnapInstant(row);
}

}  // namespace Trevanik::Kestrum::UI
