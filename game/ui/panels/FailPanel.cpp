/*
 * Runs the panel of a lost level, from paying for the kills to restart or revive. OpenPanel
 * reports the failure, allows presses and starts the commands: FailEarnCommand pays first and then
 * counts, and the revive command sets up its button and completes at once. Restart and the
 * rewarded revive both go through TakePress, so one shuts out the other until the interaction
 * opens again.
 */
#include "game/ui/panels/FailPanel.h"

#include "engine/ui/Text.h"
#include "game/level/analytics/EventBusiness.h"
#include "game/level/util/InterfaceHelpers.h"
#include "game/ui/panels/CompletePanel.h"

namespace Trevanik::Kestrum::UI {

void FailEarnCommand::CommandStart() {
  CommandReset();
  _enemyKillPrices = _onInLevelEnemyKillEarnRequested->RaiseEvent();
  _limbKillPrices = _onInLevelLimbKillEarnRequested->RaiseEvent(_bonusEarnLimbs);
  // Both lists are read before Pay reports the limb kills as paid.
  Pay();
  Run(CountUp());
}

Routine FailEarnCommand::CountUp() {
  for (float timer = 0; timer < 1;) {
    co_await NextFrame();
    timer = Clamp01(timer + Time::Delta() / _timeToEarnFillInSec);
    ShowShares(timer, 0);
  }
  co_await Seconds(_timeToHoldInSec);
  for (float timer = 0; timer < 1;) {
    co_await NextFrame();
    timer = Clamp01(timer + Time::Delta() / _timeToTransferTotalInSec);
    // The parts drain while the total fills, and each figure is truncated by itself: with 40 and
    // 10 earned, a timer of 0.25 shows 30, 7 and 12. At 1 the total is exactly 50.
    ShowShares(1 - timer, timer);
  }
  CommandComplete();
}

void FailEarnCommand::ShowShares(float parts, float total) const {
  const auto show = [](Text& label, float share, int amount) {
    label.text = std::to_string(TruncateToInt(share * static_cast<float>(amount)));
  };
  show(*_killEarnText, parts, FirstPrice(_enemyKillPrices));
  show(*_bonusEarnText, parts, FirstPrice(_limbKillPrices));
  show(*_totalEarnText, total, FirstPrice(_enemyKillPrices) + FirstPrice(_limbKillPrices));
}

// The earnings are the player's from the moment the panel shows them, and saved then: the count only shows them.
void FailEarnCommand::Pay() {
  // The whole lists go to the wallet, while ShowShares shows the first price of each.
  _onAddPricingDataListToPlayerWallet->RaiseEvent(_enemyKillPrices);
  _onAddPricingDataListToPlayerWallet->RaiseEvent(_limbKillPrices);
  _onInLevelKillEarningsPaid->RaiseEvent(_bonusEarnLimbs);
  _onSave->RaiseEvent();
}

void FailEarnCommand::CommandReset() {
  PanelCommand::CommandReset();
  ShowShares(0, 0);
}

void FailReviveButtonInteractionCommand::CommandStart() {
  _warningButtonHandler->Setup(_hasEnoughItemStack->RaiseEvent({_reviveKitItem, 1}));
  CommandComplete();
}

void FailReviveButtonInteractionCommand::CommandReset() { _warningButtonHandler->CloseAll(); }

void FailPanelController::OpenPanel() {
  ScriptedPanelController::OpenPanel();
  _isOpen = true;
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->levelEventBusiness->LevelFail(_onCurrentStageIndexRequested->RaiseEvent(), "player_dead");
  OpenInteraction();
  Executer().StartExecuteCommands();
  _onLevelCompeltePanelOpen->RaiseEvent();
}

void FailPanelController::ClosePanel() {
  _isOpen = false;
  ScriptedPanelController::ClosePanel();
}

void FailPanelController::OnRestartClick() {
  if (TakePress()) Restart();
}

void FailPanelController::Restart() {
  // Bounty levels restart through their own channel and send no analytics here.
  if (_levelType == LevelType::Bounty) return _onBountyLevelRestart->RaiseEvent();
  _onLevelRestart->RaiseEvent();
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance()) {
    events->levelActionEventBusiness->TriggerLevelFailAction("continue");
    events->levelEventBusiness->LevelRestart();
  }
}

void FailPanelController::OnPlayerReviveWithRewarded() {
  if (!TakePress()) return;
  // The second callback goes straight to Restart: TakePress has already closed the interaction, so
  // OnRestartClick would do nothing.
  _onRewardedRequested->RaiseEvent(Bind(this, &FailPanelController::ReviveRewardedComplete),
                                   Bind(this, &FailPanelController::Restart), "rw_revive");
}

void FailPanelController::ReviveRewardedComplete() {
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->levelActionEventBusiness->TriggerLevelFailAction("revive");
  // The kit is given before the revive is raised, so that a listener to the revive can already
  // find it.
  _rewardItemEvent->RaiseEvent({_reviveKitItem, 1});
  _onPlayerRevive->RaiseEvent();
  // A revive closes the panel. After a target's escape there is nobody to revive, and the player keeps the kit.
  if (_isOpen) OpenInteraction();
}

}  // namespace Trevanik::Kestrum::UI
