#pragma once

#include "framework/camera/Fade.h"
#include "framework/save/ISaveable.h"
#include "framework/scenes/LevelSceneLoader.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Core {

/// Sits in the game scene and loads the persistent scene.
class InitialSceneBootstrap : public Component {
 private:
  void Start() override;

  AssetReference _persistentSceneRef;

  REFLECT(InitialSceneBootstrap, Component, FIELDS(_persistentSceneRef))
};

/// The only place that sequences a switch between a level, the main menu and the shop. A request that arrives during a
/// switch is dropped.
class SceneLoaderController : public Component {
 public:
  void LoadLevel(LevelSceneSO* levelScene, bool showLoadingScreen, bool fadeScreen);
  void LoadMainMenu();
  bool IsLoading() const { return _loading; }

 private:
  void OnEnable() override;
  void OnShopSceneOpen();
  void OnShopSceneClose();
  /// Runs the steps unless a switch is under way. They answer false, or throw, when they fail.
  Routine Switch(Task<bool> steps);
  Task<bool> SwitchToLevel(LevelSceneSO* levelScene, bool fadeScreen);
  Task<bool> SwitchToMainMenu();
  Routine FadeOut();
  void LeaveLevel();

  Handle<LevelSceneLoader> _levelSceneLoader;
  Handle<MainMenuSceneLoader> _mainMenuSceneLoader;
  Handle<CachedSceneLoader> _levelCanvasSceneLoader;
  Handle<CachedSceneLoader> _shopSceneLoader;
  LevelLoadEventChannelSO* _onLevelLoad = nullptr;
  VoidEventChannelSO* _onMainMenuLoad = nullptr;
  VoidEventChannelSO* _onShopSceneOpen = nullptr;
  VoidEventChannelSO* _onShopSceneClose = nullptr;
  FadeChannelSO* _fadeChannel = nullptr;
  VoidEventChannelSO* _onDeactivateAndReleaseAllUnits = nullptr;
  bool _loading = false;

  REFLECT(SceneLoaderController, Component,
          FIELDS(_levelSceneLoader, _mainMenuSceneLoader, _levelCanvasSceneLoader, _shopSceneLoader, _onLevelLoad,
                 _onMainMenuLoad, _onShopSceneOpen, _onShopSceneClose, _fadeChannel, _onDeactivateAndReleaseAllUnits))
};

/// Tells where a level's environment goes.
class EnvironmentHolder : public Component {
 private:
  void OnEnable() override;

  Handle<Transform> _environmentParent;
  TransformReturnEventChannelSO* _onEnvironmentParentRequested = nullptr;

  REFLECT(EnvironmentHolder, Component, FIELDS(_environmentParent, _onEnvironmentParentRequested))
};

/// Raises the first-open event once per installation.
class NewGameInitiater : public Component, public ISaveable {
 public:
  SavedState CaptureState() override { return _firstTimeOpenTriggered; }
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;
  void OnTriggerFirstGameInitiation();

  VoidEventChannelSO* _onTriggerFirstGameInitiation = nullptr;
  VoidEventChannelSO* _onOpenGameFirstTime = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  bool _firstTimeOpenTriggered = false;

  REFLECT(NewGameInitiater, Component, FIELDS(_onTriggerFirstGameInitiation, _onOpenGameFirstTime, _onSave))
};

}  // namespace Trevanik::Kestrum::Core
