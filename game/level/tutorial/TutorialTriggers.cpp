/*
 * Turns game events into the scenario channels that start tutorials, and controls the
 * weapon-change button during a stage. Two triggerers raise their channel straight from a menu or
 * stage event. The third is a chain: the stage starts, the player enters a fight, a delay passes,
 * and the tutorial waits until the player is not aiming.
 */
#include "game/level/tutorial/TutorialTriggers.h"

namespace Trevanik::Kestrum::Tutorial {

void TutorialScenarioTriggerer::OnEnable() {
  Listen(_onMainMenuSceneLoadComplete, &TutorialScenarioTriggerer::OnMainMenuLoaded);
}

void TutorialScenarioTriggerer::OnMainMenuLoaded() {
  const int levelIndex = _onLevelIndexRequested->RaiseEvent();
  for (const ScenarioTriggerer& triggerer : _scenarioTriggerers) {
    if (triggerer.tutorialTriggerIndex == levelIndex) triggerer.tutorialScenario->RaiseEvent();
  }
}

void StageListenerTutorialTriggerer::Awake() {
  ListenForLife(_stageToStart->onStageStart, [this] { _tutorialScenearioSO->RaiseEvent(); });
}

void StageAndPlayerFightListenerTriggerer::Awake() {
  ListenForLife(_stageToStart->onStageStart, &StageAndPlayerFightListenerTriggerer::OnStageStart);
}

void StageAndPlayerFightListenerTriggerer::OnStageStart() {
  Unlisten(_stageToStart->onStageStart, &StageAndPlayerFightListenerTriggerer::OnStageStart);
  Listen(_onPlayerEntersToFight, &StageAndPlayerFightListenerTriggerer::OnPlayerEntersToFight);
}

void StageAndPlayerFightListenerTriggerer::OnPlayerEntersToFight() {
  // One fight is enough: without this, a later one would start a second routine.
  StopListening();
  StartRoutine(TriggerAfterDelay());
}

Routine StageAndPlayerFightListenerTriggerer::TriggerAfterDelay() {
  co_await Seconds(_delay);
  while (_onPlayerStateMachineRequested->RaiseEvent()->aiming) co_await NextFrame();
  _tutorialScenearioSO->RaiseEvent();
}

void StageWeaponChangeUIController::Awake() {
  ListenForLife(_stage->onStageStart, [this] { _active = true; });
  ListenForLife(_stage->onStageComplete, [this] { _active = false; });
}

void StageWeaponChangeUIController::OnEnable() {
  Listen(_onPlayerCurrentWeaponTypeUpdated, [this](ItemTypeSO* itemType) { _currentItemType = itemType; });
  // An entry counts only while the stage is active, and the flag then stays set through later
  // fights.
  Listen(_onPlayerEntersToFight, [this] { _playerOnFight |= _active; });
}

void StageWeaponChangeUIController::LateUpdate() {
  // Raised each frame, with false when the weapon types match. Outside the stage's fights nothing
  // is raised.
  if (_active && _playerOnFight) _setPlayerWeaponChangeUIActive->RaiseEvent(!SameGuid(_currentItemType, _itemTypeSO));
}

}  // namespace Trevanik::Kestrum::Tutorial
