#pragma once

#include "framework/items/ItemSO.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/level/stages/Stage.h"

namespace Trevanik::Kestrum::Tutorial {

struct ScenarioTriggerer {
  int tutorialTriggerIndex = 0;
  VoidEventChannelSO* tutorialScenario = nullptr;
  RECORD(FIELDS(tutorialTriggerIndex, tutorialScenario))
};

/// Starts tutorials when the main menu opens at given level indexes.
class TutorialScenarioTriggerer : public Component {
  void OnEnable() override;
  void OnMainMenuLoaded();

  std::vector<ScenarioTriggerer> _scenarioTriggerers;
  VoidEventChannelSO* _onMainMenuSceneLoadComplete = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;

  REFLECT(TutorialScenarioTriggerer, Component,
          FIELDS(_scenarioTriggerers, _onMainMenuSceneLoadComplete, _onLevelIndexRequested))
};

/// Starts a tutorial when a stage starts.
class StageListenerTutorialTriggerer : public Component {
  void Awake() override;

  Handle<GFAs::Stages::Stage> _stageToStart;
  VoidEventChannelSO* _tutorialScenearioSO = nullptr;

  REFLECT(StageListenerTutorialTriggerer, Component, FIELDS(_stageToStart, _tutorialScenearioSO))
};

/// Starts a tutorial a moment after the player's first fight of a stage begins, but not while the player is aiming.
class StageAndPlayerFightListenerTriggerer : public Component {
  void Awake() override;
  void OnStageStart();
  void OnPlayerEntersToFight();
  Routine TriggerAfterDelay();

  Handle<GFAs::Stages::Stage> _stageToStart;
  float _delay = 1.5f;
  VoidEventChannelSO* _tutorialScenearioSO = nullptr;
  VoidEventChannelSO* _onPlayerEntersToFight = nullptr;
  PlayerStateMachineReturnEventChannelSO* _onPlayerStateMachineRequested = nullptr;

  REFLECT(StageAndPlayerFightListenerTriggerer, Component,
          FIELDS(_stageToStart, _delay, _tutorialScenearioSO, _onPlayerEntersToFight, _onPlayerStateMachineRequested))
};

/// Through the fights of one stage, shows the weapon-change button only while the player holds the wrong weapon.
class StageWeaponChangeUIController : public Component {
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  Handle<GFAs::Stages::Stage> _stage;
  ItemTypeSO* _itemTypeSO = nullptr;
  ItemTypeEventChannelSO* _onPlayerCurrentWeaponTypeUpdated = nullptr;
  VoidEventChannelSO* _onPlayerEntersToFight = nullptr;
  BoolEventChannelSO* _setPlayerWeaponChangeUIActive = nullptr;
  bool _active = false;
  bool _playerOnFight = false;
  ItemTypeSO* _currentItemType = nullptr;

  REFLECT(StageWeaponChangeUIController, Component,
          FIELDS(_stage, _itemTypeSO, _onPlayerCurrentWeaponTypeUpdated, _onPlayerEntersToFight,
                 _setPlayerWeaponChangeUIActive))
};

}  // namespace Trevanik::Kestrum::Tutorial
