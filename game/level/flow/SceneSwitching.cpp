/*
 * Switches between levels, the main menu and the shop by running one chain of awaited steps at a
 * time. Channel events start a chain through Switch, which holds the loading flag, logs failures
 * and brings the picture back. The remaining components load the persistent scene, answer with the
 * environment's parent and raise the first-open event.
 */
#include "game/level/flow/SceneSwitching.h"

#include "engine/core/Scene.h"

namespace Trevanik::Kestrum::Core {
namespace {
constexpr float kFadeSeconds = 0.5f;
}

void InitialSceneBootstrap::Start() { Scenes::BeginLoad(_persistentSceneRef.address, Scenes::Mode::Additive, true); }

void SceneLoaderController::OnEnable() {
  Listen(_onLevelLoad, &SceneLoaderController::LoadLevel);
  Listen(_onMainMenuLoad, &SceneLoaderController::LoadMainMenu);
  Listen(_onShopSceneOpen, &SceneLoaderController::OnShopSceneOpen);
  Listen(_onShopSceneClose, &SceneLoaderController::OnShopSceneClose);
}

void SceneLoaderController::LoadLevel(LevelSceneSO* levelScene, bool /*showLoadingScreen*/, bool fadeScreen) {
  StartTask(this, Switch(SwitchToLevel(levelScene, fadeScreen)));
}

void SceneLoaderController::LoadMainMenu() { StartTask(this, Switch(SwitchToMainMenu())); }

void SceneLoaderController::OnShopSceneOpen() { StartTask(this, Switch(_shopSceneLoader->OpenScene())); }

void SceneLoaderController::OnShopSceneClose() { _shopSceneLoader->CloseScene(); }

Routine SceneLoaderController::Switch(Task<bool> steps) {
  // Callers build the steps before this check, so dropping a request relies on a task not running
  // until it is awaited.
  if (_loading) co_return;
  _loading = true;
  bool hasSwitched = false;
  try {
    hasSwitched = co_await steps;
  } catch (const std::exception&) {
    LogCurrentException(this);
  }
  // Reached after a caught exception too; otherwise one failed load would block every later
  // switch.
  _loading = false;
  // The steps may have failed with the screen already dark, for instance when the level canvas
  // does not open.
  if (!hasSwitched) _fadeChannel->FadeIn(kFadeSeconds);
}

// The new level's initializer fades back in.
Task<bool> SceneLoaderController::SwitchToLevel(LevelSceneSO* levelScene, bool fadeScreen) {
  // Thrown before the fade and before anything closes, so the current scene stays; Switch logs it.
  if (!levelScene) throw std::invalid_argument("There is no level to load.");
  if (fadeScreen) co_await FadeOut();
  _mainMenuSceneLoader->CloseScene();
  LeaveLevel();
  const bool isCanvasOpen = co_await _levelCanvasSceneLoader->OpenScene();
  if (!isCanvasOpen) co_return false;
  co_return co_await _levelSceneLoader->LoadLevel(levelScene);
}

Task<bool> SceneLoaderController::SwitchToMainMenu() {
  co_await FadeOut();
  co_await _levelSceneLoader->UnloadCurrentLevel();
  LeaveLevel();
  _levelCanvasSceneLoader->CloseScene();
  const bool isOpen = co_await _mainMenuSceneLoader->OpenScene();
  if (isOpen) _fadeChannel->FadeIn(kFadeSeconds);
  co_return isOpen;
}

Routine SceneLoaderController::FadeOut() {
  _fadeChannel->FadeOut(kFadeSeconds);
  // Real time, because a paused game keeps a time scale of 0 until LeaveLevel resets it.
  co_await RealSeconds(kFadeSeconds);
}

void SceneLoaderController::LeaveLevel() {
  _onDeactivateAndReleaseAllUnits->RaiseEvent();
  // The level may be left while paused, and the next scene must not start frozen.
  Time::SetScale(1);
}

void EnvironmentHolder::OnEnable() {
  Listen(_onEnvironmentParentRequested, [this] { return _environmentParent.Get(); });
}

void NewGameInitiater::OnEnable() {
  Listen(_onTriggerFirstGameInitiation, &NewGameInitiater::OnTriggerFirstGameInitiation);
}

void NewGameInitiater::OnTriggerFirstGameInitiation() {
  if (_firstTimeOpenTriggered) return;
  // Set first, because the listeners save as they set themselves up.
  _firstTimeOpenTriggered = true;
  _onOpenGameFirstTime->RaiseEvent();
  _onSave->RaiseEvent();
}

void NewGameInitiater::RestoreState(const Value& state) {
  // With nothing saved the flag keeps its default of false, so the first-open event can still be
  // raised.
  if (!state.IsNone()) _firstTimeOpenTriggered = state.AsBool();
}

}  // namespace Trevanik::Kestrum::Core
