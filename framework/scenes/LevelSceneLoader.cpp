/*
 * Swaps one level scene for the next, while the environment is a separate object that can outlast
 * the swap. LoadLevel drives the sequence: it unloads the old level, loads the new scene, finds
 * its LevelStarter, settles the environment, announces completion and only then starts the level.
 * The loaded scene arrives in _currentLevelScene through the OnSceneLoaded hook, not as a return
 * value.
 */
#include "framework/scenes/LevelSceneLoader.h"

namespace Trevanik::SceneLoadSystem {

void LevelStarter::ActivateLevel(bool initialLevel) {
  object().SetActive(true);
  auto* initializer = GetComponentInChildren<ILevelInitializer>();
  if (!initializer) return Log::Error("{} has no level initializer on or below it.", Describe());
  initializer->Initialize(initialLevel);
}

Task<bool> LevelSceneLoader::LoadLevel(LevelSceneSO* levelScene) {
  co_await UnloadCurrentLevel();
  auto sceneLoad = LoadScene(levelScene->levelRef);
  const bool isLoaded = co_await sceneLoad;
  if (!isLoaded) co_return false;

  // Stored before the starter check, so a scene without a starter is still removed by the next
  // UnloadCurrentLevel().
  _currentLevelRef = levelScene->levelRef;
  const Handle<LevelStarter> starter = GetStarter(_currentLevelScene);
  if (!starter) {
    Log::Error("The level {} has no LevelStarter on a root object.", _currentLevelRef.address);
    co_return false;
  }

  auto environmentLoad = LoadLocation(levelScene->environmentRef, GetEnvironmentParent(), true);
  co_await environmentLoad;
  // LoadLocation gives null when the environment stays the same, so the kept object, hidden by
  // UnloadCurrentLevel(), is shown again here.
  if (_environmentGO) _environmentGO->SetActive(true);
  Scenes::SetActive(*_currentLevelScene);
  _onLevelSceneLoadCompleted->RaiseEvent();

  // The flag is set after this call, so the first level to get this far receives true and later
  // ones false.
  starter->ActivateLevel(!_initialLevelLoaded);
  _initialLevelLoaded = true;
  co_return true;
}

Task<> LevelSceneLoader::UnloadCurrentLevel() {
  _onRefreshAlertSystem->RaiseEvent();
  if (_currentLevelRef.IsSet()) co_await RemoveScene(_currentLevelRef);
  if (_environmentGO) _environmentGO->SetActive(false);
}

Task<Handle<SceneObject>> LevelSceneLoader::LoadLocation(AssetReference environmentRef, Handle<Transform> parent,
                                                         bool isActive) {
  if (!environmentRef.IsSet() || (_environmentGO && environmentRef == _environmentRef)) co_return nullptr;

  Destroy(_environmentGO);
  auto instantiation = environmentRef.InstantiateAsync(parent);
  _environmentGO = co_await instantiation;
  _environmentGO->SetActive(isActive);
  _environmentRef = environmentRef;
  co_return _environmentGO;
}

LevelStarter* LevelSceneLoader::GetStarter(const Scene* scene) {
  if (!scene) return nullptr;
  for (const Transform* root : scene->Roots()) {
    if (auto* starter = root->GetComponent<LevelStarter>()) return starter;
  }
  return nullptr;
}

Transform* LevelSceneLoader::GetEnvironmentParent() {
  // The channel is asked only while no parent is held; its answer serves later levels too.
  if (!_environmentParent) _environmentParent = _onEnvironmentParentRequested->RaiseEvent();
  return _environmentParent;
}

}  // namespace Trevanik::SceneLoadSystem
