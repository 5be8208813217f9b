/*
 * Runs a mission from counting to its single payment. Advance raises the count until the target
 * completes the mission, and TakeReward then pays it out through the channels. Saving keeps the
 * count and both flags.
 */
#include "game/economy/missions/Quest.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Quests {
namespace {

struct TotalAmountQuestSaveData {
  bool completed = false;
  bool rewardedTaken = false;
  int currentAmount = 0;

  RECORD(FIELDS(completed, rewardedTaken, currentAmount))
};

}  // namespace

void QuestABS::TakeReward() {
  if (!IsRewardWaiting()) return;
  // Set before anything is raised, so a listener that calls TakeReward again is not paid twice.
  rewardTaken = true;
  const auto& [money, stack] = questRewardData;
  // A reward may lack either part, and the missing one is not sent.
  if (money.currencyType) _onAddPricingDataToPlayerWallet->RaiseEvent(money);
  if (stack.item) _rewardItemEvent->RaiseEvent(stack);
  onRewardedTaken.Raise(this);
}

QuestSummaryData QuestABS::GenerateSummary() {
  return {IsRewardWaiting(), this, Progress(), ProgressComplete(), completed, rewardTaken};
}

void QuestABS::CompleteQuest() {
  if (completed) return;
  completed = true;
  rewardTaken = false;
  onQuestComplete.Raise(this);
}

float TotalAmountQuest::ProgressComplete() const {
  // A count of 3 out of 4 gives 0.75, and 5 out of 4 is held at 1. Validate demands a target above
  // 0, which rules out a division by zero.
  return Clamp01(static_cast<float>(_currentAmount) / static_cast<float>(Target()));
}

std::string TotalAmountQuest::Progress() const { return fmt::format("{} / {}", _currentAmount, Target()); }

SavedState TotalAmountQuest::CaptureState() const {
  return TotalAmountQuestSaveData{completed, rewardTaken, _currentAmount};
}

void TotalAmountQuest::RestoreState(const Value& state) {
  const auto saved = FromValue<TotalAmountQuestSaveData>(state);
  // The flags are set directly, so loading a finished mission does not announce its completion
  // again.
  completed = saved.completed;
  rewardTaken = saved.rewardedTaken;
  // A count below nothing is damage, and would overflow what is left to reach the target.
  _currentAmount = std::max(saved.currentAmount, 0);
}

void TotalAmountQuest::Validate(ContentCheck& check) const { check.Require(Target() > 0, "target", "more than 0"); }

void TotalAmountQuest::Advance(int amount) {
  if (completed) return;
  // With a target of 10, a count of 8 and 5 more, it stops at 13. Saturating keeps a huge amount
  // from wrapping below the target.
  _currentAmount = SaturatingAdd(_currentAmount, amount);
  if (_currentAmount >= Target()) CompleteQuest();
}

}  // namespace Trevanik::Kestrum::Quests
