#pragma once

#include "engine/core/SavedWait.h"
#include "framework/save/ISaveable.h"
#include "game/economy/missions/Quest.h"

namespace Trevanik::Kestrum::Quests {

/// A running mission, and the template that it was made from.
struct ActiveQuestData {
  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  int questPrefabIndex = 0;
  Handle<QuestABS> quest;
};

/// A running mission as it is saved.
struct QuestSaveData {
  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  int questPrefabIndex = 0;
  Value savedData;

  RECORD(FIELDS(questPeriodType, questPrefabIndex, savedData))
};

/// A period as it is saved.
struct PeriodTypeQuestSaveData {
  DateTime nextRefreshDate;
  std::vector<QuestSaveData> questSaveDatas;

  RECORD(FIELDS(nextRefreshDate, questSaveDatas))
};

/// The templates that one period draws from. Saves know them by position: only ever append.
struct QuestsByPeriodType {
  int QuestCount() const { return Count(questPrefabs); }

  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  std::vector<AssetReference> questPrefabs;

  RECORD(FIELDS(questPeriodType, questPrefabs))
};

/// The catalogue of missions.
class QuestContainer : public Component {
 public:
  /// Up to `count` missions, no two alike.
  std::vector<ActiveQuestData> GenerateRandomUniquePeriodQuests(QuestPeriodType period, Transform& parent,
                                                                int count) const;
  /// An index beyond the list takes its last template; null for a period without any.
  QuestABS* GenerateQuest(QuestPeriodType period, int index, Transform& parent) const;

 private:
  std::span<const AssetReference> TemplatesOf(QuestPeriodType period) const;

  std::vector<QuestsByPeriodType> _questDatasByPeriodTypes;

  REFLECT(QuestContainer, Component, FIELDS(_questDatasByPeriodTypes))
};

/// The running missions of one period, which are its children, and the local time at which they are renewed.
class PeriodTypeQuestController : public Component {
 public:
  /// Negative once the date has passed.
  TimeSpan RemainTimeToNextRefresh() const;
  /// Also starts the period anew.
  void RegenerateRandomUniqueQuests(int targetQuestCount);
  void DeleteAllQuests();
  PeriodTypeQuestSummaryData GetSummary();

  PeriodTypeQuestSaveData CaptureState() const;
  /// Adds to the missions that are running. A clock set back while the game was closed may have left the date more than
  /// a period ahead, which is then one period from now, and saved so.
  void RestoreState(const PeriodTypeQuestSaveData& state);

  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  Event<QuestABS*> onQuestComplete;

 private:
  void Activate(const ActiveQuestData& data);
  void OnQuestComplete(QuestABS* quest) { onQuestComplete.Raise(quest); }

  Handle<QuestContainer> _questContainer;
  VoidEventChannelSO* _onSave = nullptr;
  std::vector<ActiveQuestData> _activeQuestDatas;
  /// Local.
  SavedWait _nextRefreshDate{SavedWait::Zone::Local, [this] { _onSave->RaiseEvent(); }};

  REFLECT(PeriodTypeQuestController, Component, FIELDS(questPeriodType, _questContainer, _onSave))
};

/// How many missions a period has at a time.
struct QuestPeriodCountData {
  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  int targetQuestCount = 0;

  RECORD(FIELDS(questPeriodType, targetQuestCount))
};

/// Owns the periods: fills them for a new player, renews those that have run out, and saves them.
class QuestController : public Component, public ISaveable {
 public:
  void RefreshAllQuestsUniqueAndRandomly();
  void RegenerateRandomUniqueQuestsByPeriod(QuestPeriodType period);
  void RegenerateRandomUniqueQuestsByPeriods(const std::vector<QuestPeriodType>& periods);
  void DeleteAllQuests();

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

  Event<QuestABS*> onQuestComplete;

 private:
  void OnEnable() override;
  void OnQuestComplete(QuestABS* quest);
  AllPeriodsAndQuestsSummaryData OnSummaryRequested();
  void RenewExpiredPeriods();
  int TargetCountOf(QuestPeriodType period) const;

  /// Saves know these by position.
  std::vector<Handle<PeriodTypeQuestController>> _periodTypeQuestControllers;
  std::vector<QuestPeriodCountData> _questPeriodCountDatas;
  VoidEventChannelSO* _onOpenGameFirstTime = nullptr;
  AllPeriodsAndQuestsSummaryDataReturnEventChannelSO* _onBattlePassPeriodsAndQuestsSummaryDataRequested = nullptr;
  VoidEventChannelSO* _onQuestComplete = nullptr;
  VoidEventChannelSO* _onSave = nullptr;

  REFLECT(QuestController, Component,
          FIELDS(_periodTypeQuestControllers, _questPeriodCountDatas, _onOpenGameFirstTime,
                 _onBattlePassPeriodsAndQuestsSummaryDataRequested, _onQuestComplete, _onSave))
};

}  // namespace Trevanik::Kestrum::Quests
