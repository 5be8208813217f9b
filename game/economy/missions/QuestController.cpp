/*
 * Draws missions at random for daily, weekly and monthly periods, keeps them running, renews and
 * saves them. QuestController passes the work to its period controllers, which have QuestContainer
 * instantiate templates and hold the results beside a refresh date. A completed mission is
 * announced from quest to period to QuestController, which raises its own event and a channel. No
 * timer drives renewal here: an expired period is refilled when a summary is requested.
 */
#include "game/economy/missions/QuestController.h"

#include <numeric>

#include "engine/content/Reader.h"
#include "platform/Device.h"

namespace Trevanik::Kestrum::Quests {
namespace {

using PeriodsByIndex = OrderedMap<int, PeriodTypeQuestSaveData>;

// A month is four weeks here: a monthly set started on 1 March is due on 29 March.
TimeSpan LengthOf(QuestPeriodType period) {
  switch (period) {
    case QuestPeriodType::Daily:
      return TimeSpan::FromDays(1);
    case QuestPeriodType::Weekly:
      return TimeSpan::FromDays(7);
    case QuestPeriodType::Monthly:
      return TimeSpan::FromDays(28);
  }
  return TimeSpan::FromDays(31);
}

}  // namespace

std::vector<ActiveQuestData> QuestContainer::GenerateRandomUniquePeriodQuests(QuestPeriodType period, Transform& parent,
                                                                              int count) const {
  std::vector<int> candidates(TemplatesOf(period).size());
  std::iota(candidates.begin(), candidates.end(), 0);

  std::vector<ActiveQuestData> quests;
  // Whichever runs out first ends the draw: a count of 5 with 3 templates gives 3 missions, and 0
  // or less gives none.
  while (Count(quests) < count && !candidates.empty()) {
    const int index = Random::Pick(candidates);
    // Taking the index out keeps the draw unique, but by position: a template listed twice can be
    // drawn twice.
    RemoveFirst(candidates, index);
    quests.push_back({period, index, GenerateQuest(period, index, parent)});
  }
  return quests;
}

QuestABS* QuestContainer::GenerateQuest(QuestPeriodType period, int index, Transform& parent) const {
  const auto templates = TemplatesOf(period);
  // Must come before back() below, which is undefined on an empty span. With 4 templates, a saved
  // index of 6 gives templates[3].
  if (templates.empty()) return nullptr;
  return &(IsIndexOf(templates, index) ? templates[index] : templates.back()).Instantiate<QuestABS>(&parent);
}

std::span<const AssetReference> QuestContainer::TemplatesOf(QuestPeriodType period) const {
  // The reference matters: the returned span points into this list, and into a copy it would
  // dangle.
  for (const QuestsByPeriodType& list : _questDatasByPeriodTypes) {
    if (list.questPeriodType == period) return list.questPrefabs;
  }
  return {};
}

TimeSpan PeriodTypeQuestController::RemainTimeToNextRefresh() const { return _nextRefreshDate.Left(); }

// The date starts last, when the new missions are in place for a save raised through its callback.
// A target of 0 empties the period but still starts it anew.
void PeriodTypeQuestController::RegenerateRandomUniqueQuests(int targetQuestCount) {
  DeleteAllQuests();
  const auto quests = _questContainer->GenerateRandomUniquePeriodQuests(questPeriodType, transform(), targetQuestCount);
  for (const ActiveQuestData& data : quests) Activate(data);
  _nextRefreshDate.Start(LengthOf(questPeriodType));
}

void PeriodTypeQuestController::DeleteAllQuests() {
  // The member is emptied before the first quest is destroyed, so code run by the loop finds no
  // dead quest in it.
  for (const ActiveQuestData& data : std::exchange(_activeQuestDatas, {})) {
    data.quest->onQuestComplete.RemoveAll(this);
    Destroy(&data.quest->object());
  }
}

PeriodTypeQuestSummaryData PeriodTypeQuestController::GetSummary() {
  PeriodTypeQuestSummaryData summary{.questPeriodType = questPeriodType,
                                     .remainTimeToNextRefresh = RemainTimeToNextRefresh()};
  for (const ActiveQuestData& data : _activeQuestDatas) {
    summary.questSummaryDatas.push_back(data.quest->GenerateSummary());
    summary.updated |= summary.questSummaryDatas.back().updated;
  }
  return summary;
}

PeriodTypeQuestSaveData PeriodTypeQuestController::CaptureState() const {
  // Keeps the end date, not the time left, so the wait also runs while the game is closed.
  PeriodTypeQuestSaveData state{_nextRefreshDate.End()};
  for (const auto& [period, index, quest] : _activeQuestDatas) {
    state.questSaveDatas.push_back({period, index, quest->CaptureState()});
  }
  return state;
}

void PeriodTypeQuestController::RestoreState(const PeriodTypeQuestSaveData& state) {
  for (const auto& [period, index, savedData] : state.questSaveDatas) {
    QuestABS* quest = _questContainer->GenerateQuest(period, index, transform());
    // A period that has lost all its templates drops the mission, which is then absent from the
    // next save too.
    if (!quest) continue;
    Activate({period, index, quest});
    quest->RestoreState(savedData);
  }
  // Last, so that a period whose state is unreadable counts as run out and is renewed. The clock may have been set back
  // while the game was closed.
  _nextRefreshDate.Load(state.nextRefreshDate, LengthOf(questPeriodType));
}

void PeriodTypeQuestController::Activate(const ActiveQuestData& data) {
  ListenForLife(data.quest->onQuestComplete, &PeriodTypeQuestController::OnQuestComplete);
  _activeQuestDatas.push_back(data);
}

void QuestController::OnEnable() {
  Listen(_onOpenGameFirstTime, &QuestController::RefreshAllQuestsUniqueAndRandomly);
  Listen(_onBattlePassPeriodsAndQuestsSummaryDataRequested, &QuestController::OnSummaryRequested);
  for (const auto& period : _periodTypeQuestControllers) {
    Listen(period->onQuestComplete, &QuestController::OnQuestComplete);
  }
}

void QuestController::RefreshAllQuestsUniqueAndRandomly() {
  DeleteAllQuests();
  RegenerateRandomUniqueQuestsByPeriods({QuestPeriodType::Daily, QuestPeriodType::Weekly, QuestPeriodType::Monthly});
}

void QuestController::RegenerateRandomUniqueQuestsByPeriod(QuestPeriodType period) {
  for (const auto& controller : _periodTypeQuestControllers) {
    if (controller->questPeriodType == period) return controller->RegenerateRandomUniqueQuests(TargetCountOf(period));
  }
}

void QuestController::RegenerateRandomUniqueQuestsByPeriods(const std::vector<QuestPeriodType>& periods) {
  for (const QuestPeriodType period : periods) RegenerateRandomUniqueQuestsByPeriod(period);
}

void QuestController::DeleteAllQuests() {
  for (const auto& period : _periodTypeQuestControllers) period->DeleteAllQuests();
}

SavedState QuestController::CaptureState() {
  PeriodsByIndex periods;
  for (int i = 0; i < Count(_periodTypeQuestControllers); ++i) {
    // The key is the position, not the period type. If the first two controllers swapped places,
    // entry 0 would restore the daily missions into the weekly controller.
    periods[i] = _periodTypeQuestControllers[i]->CaptureState();
  }
  return periods;
}

void QuestController::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const auto& [index, period] : FromValue<PeriodsByIndex>(state)) {
    if (IsIndexOf(_periodTypeQuestControllers, index)) _periodTypeQuestControllers[index]->RestoreState(period);
  }
}

void QuestController::OnQuestComplete(QuestABS* quest) {
  onQuestComplete.Raise(quest);
  _onQuestComplete->RaiseEvent();
}

AllPeriodsAndQuestsSummaryData QuestController::OnSummaryRequested() {
  // Comes first, so that the summary describes the refilled periods and not the expired ones.
  RenewExpiredPeriods();
  AllPeriodsAndQuestsSummaryData summary;
  for (const auto& period : _periodTypeQuestControllers) {
    const auto& entry = summary.allPeriodsAndQuestsSummary[period->questPeriodType] = period->GetSummary();
    summary.updated |= entry.updated;
  }
  return summary;
}

void QuestController::RenewExpiredPeriods() {
  std::vector<QuestPeriodType> expired;
  for (const auto& period : _periodTypeQuestControllers) {
    if (period->RemainTimeToNextRefresh() <= TimeSpan()) expired.push_back(period->questPeriodType);
  }
  RegenerateRandomUniqueQuestsByPeriods(expired);
}

// A period without an entry gets 0, and so no missions.
int QuestController::TargetCountOf(QuestPeriodType period) const {
  const auto data = std::ranges::find(_questPeriodCountDatas, period, &QuestPeriodCountData::questPeriodType);
  return data == _questPeriodCountDatas.end() ? 0 : data->targetQuestCount;
}

}  // namespace Trevanik::Kestrum::Quests
