/*
 * Declares the component that ties the level's script to the event channels around it. A ready
 * event leads to the script, and the script's end leads to an idle event, a wait and one of two
 * completion events.
 */
#pragma once

#include "framework/flow/GameFlowAction.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Core {

/// Starts a level's script, ends the level once the script has run, and pauses the game.
class GameController : public Component {
 public:
  void Validate(ContentCheck& check) const override;

 private:
  void OnEnable() override;
  Routine OnLevelReadyToPlay();
  void OnAllGameFlowActionsCompleted();
  Routine WaitAndCompleteLevel();

  Handle<GameFlowActionController> _gameFlowActionController;
  // Seconds between the player-idle event and the completion event; content can replace the
  // default of 2.
  float _completeLevelInSec = 2;
  VoidEventChannelSO* _onLevelReady = nullptr;
  VoidEventChannelSO* _onGamePause = nullptr;
  VoidEventChannelSO* _onGameContinue = nullptr;
  VoidEventChannelSO* _onPlayerIdle = nullptr;
  VoidEventChannelSO* _onLevelComplete = nullptr;
  VoidEventChannelSO* _onBountyLevelComplete = nullptr;
  // Answers with the level's type, which picks the completion event.
  LevelTypeReturnEventChannelSO* _onCurrentLevelTypeRequested = nullptr;

  REFLECT(GameController, Component,
          FIELDS(_gameFlowActionController, _completeLevelInSec, _onLevelReady, _onGamePause, _onGameContinue,
                 _onPlayerIdle, _onLevelComplete, _onBountyLevelComplete, _onCurrentLevelTypeRequested))
};

}  // namespace Trevanik::Kestrum::Core
