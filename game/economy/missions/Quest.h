#pragma once

#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "framework/save/ISaveable.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Quests {

class QuestABS;

enum class QuestPeriodType { Daily, Weekly, Monthly };
ENUM_NAMES(QuestPeriodType, Daily, Weekly, Monthly);

/// What a mission pays: either part, or both.
struct QuestRewardData {
  PricingData pricingData;
  ItemStack itemStack;

  RECORD(FIELDS(pricingData, itemStack))
};

/// One mission as the screens see it.
struct QuestSummaryData {
  bool updated = false;    ///< Its reward is waiting.
  Handle<QuestABS> quest;  ///< Gone once its period is renewed.
  std::string progress;
  float progressComplete = 0;
  bool completed = false;
  bool rewardTaken = false;
};

/// One period's missions as the screens see them.
struct PeriodTypeQuestSummaryData {
  bool updated = false;  ///< A reward is waiting.
  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  TimeSpan remainTimeToNextRefresh;
  std::vector<QuestSummaryData> questSummaryDatas;
};

/// All missions as the screens see them.
struct AllPeriodsAndQuestsSummaryData {
  bool updated = false;  ///< A reward is waiting.
  OrderedMap<QuestPeriodType, PeriodTypeQuestSummaryData> allPeriodsAndQuestsSummary;
};

REQUEST_CHANNEL(AllPeriodsAndQuestsSummaryDataReturnEventChannelSO, std::optional<AllPeriodsAndQuestsSummaryData>);

/// A mission: a goal that completes once, and then pays once.
class QuestABS : public Component {
 public:
  /// 0 to 1.
  virtual float ProgressComplete() const = 0;
  virtual std::string Progress() const = 0;
  virtual SavedState CaptureState() const = 0;
  virtual void RestoreState(const Value& state) = 0;

  bool Completed() const { return completed; }
  /// Does nothing unless the reward is waiting.
  virtual void TakeReward();
  QuestSummaryData GenerateSummary();

  Handle<Sprite> questIcon;
  QuestPeriodType questPeriodType = QuestPeriodType::Daily;
  std::string header;
  std::string description;
  QuestRewardData questRewardData;
  Event<QuestABS*> onQuestComplete;
  Event<QuestABS*> onRewardedTaken;

 protected:
  virtual void CompleteQuest();

  bool completed = false;
  bool rewardTaken = false;

 private:
  bool IsRewardWaiting() const { return completed && !rewardTaken; }

  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;
  ItemStackEventChannelSO* _rewardItemEvent = nullptr;

  REFLECT(QuestABS, Component,
          FIELDS(questIcon, questPeriodType, header, description, questRewardData, _onAddPricingDataToPlayerWallet,
                 _rewardItemEvent))
};

/// A mission that counts up to a target.
class TotalAmountQuest : public QuestABS {
 public:
  float ProgressComplete() const override;
  std::string Progress() const override;
  SavedState CaptureState() const override;
  void RestoreState(const Value& state) override;

  void Validate(ContentCheck& check) const override;

 protected:
  virtual int Target() const = 0;
  int Remaining() const { return Target() - _currentAmount; }
  /// The count may end above the target, and stands still from then on.
  void Advance(int amount);

 private:
  int _currentAmount = 0;
};

}  // namespace Trevanik::Kestrum::Quests
