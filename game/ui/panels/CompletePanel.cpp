/*
 * Counts up what a won level has earned and pays it out once the player moves on.
 * CompleteEarnCommand fetches the prices, runs them up on the labels as a step of the panel's
 * script, and keeps them for the payout. Either button leads to the same money animation, the
 * rewarded one by way of an ad. The first particle to finish triggers the payment, and the last
 * one triggers the save and the return to the menu.
 */
#include "game/ui/panels/CompletePanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "game/level/analytics/EventBusiness.h"
#include "game/ui/panels/RewardedMultiplier.h"

namespace Trevanik::Kestrum::UI {

void CompleteEarnCommand::CommandStart() {
  CommandReset();
  // Cleared first, so that when no price comes back, one from an earlier run is not counted or
  // paid again.
  _completePrices.clear();
  if (const std::optional<PricingData> reward = _onLevelCompletePriceRequested->RaiseEvent())
    _completePrices = {*reward};
  _limbKillPrices = _onInLevelLimbKillEarnRequested->RaiseEvent(_bonusEarnLimbs);
  _bonusPrices = _onInLevelBonusEarnRequested->RaiseEvent();
  // Prices of 100, 30 and 20 give 150. MultiplyEarnedValues does not change this total, so
  // CountTotalDown starts from the number that the label reached.
  _totalEarn = FirstPrice(_completePrices) + FirstPrice(_limbKillPrices) + Bonus().price;
  Run(CountUp());
}

Routine CompleteEarnCommand::CountUp() {
  co_await Seconds(0.25f);
  ValueIncreaser(FirstPrice(_completePrices), 0, *_killEarnText, _timeToEarnFillInSec, _earnFillEase, true);
  ValueIncreaser(FirstPrice(_limbKillPrices), 0, *_headShotEarnText, _timeToEarnFillInSec, _earnFillEase, true);
  ValueIncreaser(Bonus().price, 0, *_bonusEarnText, _timeToEarnFillInSec, _earnFillEase, true);
  ValueIncreaser(_totalEarn, 0, *_totalEarnText, _timeToTransferTotalInSec, _earnToTotalEase, true);
  // The counts above run side by side, as each call only starts its tweens. This wait covers the
  // total's count plus half a second; the other three are covered only while _timeToEarnFillInSec
  // is at most that long.
  co_await Seconds(_timeToTransferTotalInSec + 0.5f);
  CommandComplete();
}

void CompleteEarnCommand::CommandReset() {
  PanelCommand::CommandReset();
  for (Text* label : {_killEarnText, _headShotEarnText, _bonusEarnText, _totalEarnText}) {
    // A count still running would go on writing its numbers over the "0".
    Tweens::KillAll(label);
    label->text = "0";
  }
}

// Changes the stored prices in place, so it must run once per payout: at a multiplier of 3, 100
// becomes 300, and a second call would make it 900.
void CompleteEarnCommand::MultiplyEarnedValues() {
  const int multiplier = _rewardedMultiplier->CurrentMultiplier();
  // An empty list has no front to multiply, so a level without this reward is passed over.
  if (!_completePrices.empty()) _completePrices.front().price *= multiplier;
  if (!_limbKillPrices.empty()) _limbKillPrices.front().price *= multiplier;
  _bonusPrices[bonusCurrencyType] *= multiplier;
}

// Moves only the label; the stored prices stay as they are for the payout.
void CompleteEarnCommand::CountTotalDown(float seconds) {
  ValueIncreaser(0, _totalEarn, *_totalEarnText, seconds, _earnFillEase, false);
}

void CompleteEarnCommand::ValueIncreaser(int valueTarget, int valueStart, Text& valueText, float duration, Ease ease,
                                         bool scaleAnimaton) {
  // Holds a reference to the label, so the label must outlive the count or have its tweens killed
  // first.
  const auto show = [&valueText](int value) { valueText.text = std::to_string(value); };
  Tweens::Count(&valueText, valueStart, valueTarget, duration, show).SetEase(ease);
  if (!scaleAnimaton) return;
  Transform& label = valueText.transform();
  // Two yoyo loops of half the duration each: a label at scale 1 grows to 1.25 and is back at 1 as
  // the count ends.
  Tweens::Scale(label, label.LocalScale() + 0.25f, duration / 2).SetEase(ease).SetLoops(2, Loop::Yoyo);
}

void CompletePanelController::OpenPanel() {
  OpenInteraction();
  // The timer's fraction is cut off, so 63.9 is reported as 63.
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->levelEventBusiness->LevelComplete(TruncateToInt(_onInLevelTimerRequested->RaiseEvent()));
  Executer().StartExecuteCommands();
}

void CompletePanelController::GetMultipleWithRewarded() {
  if (!TakePress()) return;
  _completeEarnCommand->Multiplier().GetMultiplier();
  const auto onWatched = [this] {
    // The prices have to be multiplied before the flow starts, because the first particle pays
    // whatever they hold by then.
    _completeEarnCommand->MultiplyEarnedValues();
    StartMoneyFlowAndLoadMainMenu(true);
  };
  // A failed ad still pays the plain prices and leads on to the menu.
  const auto onFailed = [this] { StartMoneyFlowAndLoadMainMenu(false); };
  _onRewardedRequested->RaiseEvent(Bind(this, onWatched), Bind(this, onFailed), "complete_panel_rewarded");
}

void CompletePanelController::OnContinueClicked() {
  if (TakePress()) StartMoneyFlowAndLoadMainMenu(false);
}

void CompletePanelController::StartMoneyFlowAndLoadMainMenu(bool isRewarded) {
  const int multiplier = _completeEarnCommand->Multiplier().CurrentMultiplier();
  const std::string action = isRewarded ? fmt::format("multiplier_x{}", multiplier) : "continue";
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->levelActionEventBusiness->TriggerLevelWinAction(action);

  // Both ends are bound before Play, so neither can pass unheard.
  ListenForLife(_flowParticleAnimation->onFirstParticleFinished, &CompletePanelController::TransferEarnedMoneyToWallet);
  ListenForLife(_flowParticleAnimation->onLastParticleFinished, &CompletePanelController::OnLoadMainMenu);
  _flowParticleAnimation->Play();
  _completeEarnCommand->CountTotalDown(0.5f);
}

void CompletePanelController::TransferEarnedMoneyToWallet() {
  // Removes its own binding, so that playing the same animation again does not pay through an old
  // one.
  _flowParticleAnimation->onFirstParticleFinished.RemoveAll(this);
  _onAddPricingDataListToPlayerWallet->RaiseEvent(_completeEarnCommand->CompletePrices());
  _onAddPricingDataListToPlayerWallet->RaiseEvent(_completeEarnCommand->LimbKillPrices());
  const PricingData bonus = _completeEarnCommand->Bonus();
  // The bonus is a single price, so it goes to the currency channel and not to the one for lists.
  _onAddToPlayerCurrency->RaiseEvent(bonus.currencyType, bonus.price);
  _completeEarnCommand->ReportPaid();
}

void CompletePanelController::OnLoadMainMenu() {
  _flowParticleAnimation->onLastParticleFinished.RemoveAll(this);
  _onSavePlayerInLevelStatistics->RaiseEvent();
  _onLevelUp->RaiseEvent();
  // Missions and statistics count the level only after the level index has saved.
  _onSave->RaiseEvent();
  // Raised last, after the statistics, the level-up and the save.
  _onMainMenuLoad->RaiseEvent();
}

void BountyCompletePanelController::OpenPanel() {
  OpenInteraction();
  // Unlike CompletePanelController, this panel resets its commands before it starts them, and it
  // reports no level completion to analytics.
  Executer().ResetCommands();
  Executer().StartExecuteCommands();
}

}  // namespace Trevanik::Kestrum::UI
