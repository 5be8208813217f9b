/*
 * Drives a level from its ready event to its completion event, with the two waits run as routines.
 * Pause and continue work apart from that chain and touch only the global time scale.
 */
#include "game/level/flow/GameController.h"

#include "engine/content/ContentCheck.h"
#include "game/level/flow/LevelInitializer.h"

namespace Trevanik::Kestrum::Core {

void GameController::OnEnable() {
  Listen(_gameFlowActionController->onAllGameFlowActionsComplete, &GameController::OnAllGameFlowActionsCompleted);
  Listen(_onLevelReady, [this] { StartRoutine(OnLevelReadyToPlay()); });
  Listen(_onGamePause, [] { Time::SetScale(0); });
  Listen(_onGameContinue, [] { Time::SetScale(1); });
}

Routine GameController::OnLevelReadyToPlay() {
  // Waits on the same constant as the fade-in in LevelInitializer, so the script starts as the
  // screen begins to clear.
  co_await RealSeconds(Level::kSecondsBeforePlay);
  _gameFlowActionController->StartGameFlowAction();
}

void GameController::OnAllGameFlowActionsCompleted() {
  _onPlayerIdle->RaiseEvent();
  StartRoutine(WaitAndCompleteLevel());
}

Routine GameController::WaitAndCompleteLevel() {
  co_await Seconds(_completeLevelInSec);
  // Asked only after the wait; Bounty raises its own event and every other type the ordinary one.
  const bool isBounty = _onCurrentLevelTypeRequested->RaiseEvent() == LevelType::Bounty;
  (isBounty ? _onBountyLevelComplete : _onLevelComplete)->RaiseEvent();
}

void GameController::Validate(ContentCheck& check) const {
  check.Require(_gameFlowActionController, "_gameFlowActionController", "the level's script");
}

}  // namespace Trevanik::Kestrum::Core
