/*
 * Fills the missions page from a quest summary, in two nested lists: a section for each period
 * and, inside it, a row for each mission. The outer controller requests the summary, hands each
 * period to its section, and then scrolls to a section with something to claim. Claiming in a row
 * raises the reload event, on which the outer controller requests a new summary and fills the rows
 * again.
 */
#include "game/ui/season/MissionNodes.h"

#include "game/ui/scroll/SnapFocusController.h"

namespace Trevanik::Kestrum::UI {

using namespace Quests;

std::string TimeLeftText(TimeSpan timeLeft) {
  const TimeSpan left = std::max(timeLeft, TimeSpan());
  // The two largest units are shown and the rest is cut off, not rounded: 1 day, 0 hours and 59
  // minutes gives "1d 0h". A time that has run out gives "0m 0s".
  if (left.Days() > 0) return fmt::format("{}d {}h", left.Days(), left.Hours());
  if (left.Hours() > 0) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
  return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

void MissionNode::Setup(const QuestSummaryData& summary, Transform* particleTarget) {
  _quest = summary.quest;
  if (summary.updated) _completeParticle->object().SetActive(true);
  _getMissionRewardBtn->SetEnabled(summary.updated);
  _newDot->SetActive(summary.updated);
  _missionRewardTakenPanelGO->SetActive(summary.rewardTaken);
  _startFlowParticle->attractor = particleTarget;

  _missionIconImage->sprite = _quest->questIcon;
  _headerText->text = _quest->header;
  _descriptionText->text = _quest->description;
  _progressSlider->SetValue(summary.progressComplete);
  _progressText->text = summary.progress;
  ShowReward(_quest->questRewardData.itemStack);
}

void MissionNode::OnClickForClaim() {
  _completeParticle->object().SetActive(false);
  // The reward is taken before the reload is raised, because the reload reads the quests' state
  // afresh.
  if (_quest) _quest->TakeReward();
  _reloadMissionPanel->RaiseEvent();
  _startFlowParticle->Play();
}

int MissionNode::GetReward(const QuestSummaryData& summary) {
  const QuestRewardData& reward = summary.quest->questRewardData;
  // Currency is tested first, so a reward with both a currency and an item counts as money. The
  // summary's quest must be set.
  if (reward.pricingData.currencyType) return 0;
  if (reward.itemStack.item) return 1;
  Log::Warning("[Season] Quest Reward is null");
  return -1;
}

void MissionNode::ShowReward(ItemStack reward) {
  if (!reward.item) return Log::Warning("[Missions] Mission ItemStack");
  _rewarditemIcon->sprite = reward.item->previewImage;
  _rewarditemText->text = std::to_string(reward.amount);
}

void MissionTitleNode::Setup(const PeriodTypeQuestSummaryData& summary, Transform* particleTarget) {
  _periodTypeQuestSummaryData = summary;
  _startParticleTransform = particleTarget;
  const QuestPeriodType period = summary.questPeriodType;
  timeTypeText->text = fmt::format("{} MISSIONS", period == QuestPeriodType::Daily ? "DAILY" : NameOf(period));
  timeLeftText->text = TimeLeftText(summary.remainTimeToNextRefresh);
  newIcon->SetActive(summary.updated);
  // The inherited Setup() runs UpdateNodes(), which reads the summary and the particle target from
  // the members, so both must be stored by now.
  Setup();
}

void MissionTitleNode::UpdateNodes() {
  const auto& missions = _periodTypeQuestSummaryData.questSummaryDatas;
  for (int i = 0; i < Count(missions); ++i) NodeAt(i).Setup(missions[i], _startParticleTransform);
}

void MissionNodeController::OnEnable() { Listen(_reloadMissionPanel, &MissionNodeController::Setup); }

void MissionNodeController::UpdateNodes() {
  const auto summary = _onSummaryRequested->RaiseEvent();
  if (!summary || summary->allPeriodsAndQuestsSummary.empty()) return;

  int section = 0;
  // Stays 0 when nothing is claimable, which scrolls to the top section. With sections 0 and 2
  // claimable it ends as 2.
  int lastClaimable = 0;
  for (const auto& [type, period] : summary->allPeriodsAndQuestsSummary) {
    if (period.updated) lastClaimable = section;
    NodeAt(section++).Setup(period, _particleStartTransform);
  }
  StartRoutine(FocusOn(lastClaimable));
}

// Sections are created in index order and each is added once, so a section's index is also its
// member index in the snap controller. FocusOn() relies on this.
void MissionNodeController::OnNodeCreated(MissionTitleNode& node) { _snapFocusController->AddMember(&node.object()); }

Routine MissionNodeController::FocusOn(int section) {
  co_await Seconds(0.1f);
  _snapFocusController->AutoSnapInstant(section);
}

}  // namespace Trevanik::Kestrum::UI
