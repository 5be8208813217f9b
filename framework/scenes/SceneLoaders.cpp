/*
 * Builds the scene loaders on one TrevScene for each scene reference, made on first use and kept
 * in a map. A load runs through that TrevScene, whose events call the loader's virtual hooks, and
 * there the subclasses pick up the scene, its root object or its initializer. Once a root is held,
 * the cached loaders open and close by switching it on and off.
 */
#include "framework/scenes/SceneLoaders.h"

namespace Trevanik::SceneLoadSystem {

Task<bool> TrevSceneLoaderABS::LoadScene(AssetReference sceneRef) {
  TrevScene& scene = SceneOf(sceneRef);
  const bool isLoaded = co_await scene.Load();
  latestLoadedScene = scene.latestLoadedScene;
  co_return isLoaded;
}

TrevScene& TrevSceneLoaderABS::SceneOf(const AssetReference& sceneRef) {
  // An existing entry is left as it is, so the hooks are subscribed once per scene. Adding entries
  // to a std::map does not move the others, so a load in progress can keep its reference.
  const auto [entry, isNew] = _scenes.try_emplace(sceneRef, sceneRef);
  TrevScene& scene = entry->second;
  if (!isNew) return scene;

  ListenForLife(scene.onSceneLoadStarted, &TrevSceneLoaderABS::OnSceneLoadStarted);
  ListenForLife(scene.onSceneLoaded, &TrevSceneLoaderABS::OnSceneLoaded);
  ListenForLife(scene.onSceneLoadFailed, &TrevSceneLoaderABS::OnSceneLoadFailed);
  ListenForLife(scene.onSceneRemoved, &TrevSceneLoaderABS::OnSceneRemoved);
  return scene;
}

Task<bool> CachedSceneLoader::OpenScene() {
  if (!sceneRootGO) co_return co_await LoadScene();
  sceneRootGO->SetActive(true);
  co_return true;
}

void CachedSceneLoader::CloseScene() {
  if (sceneRootGO) sceneRootGO->SetActive(false);
}

void CachedSceneLoader::OnSceneLoaded(Scene& scene) {
  _currentScene = &scene;
  if (!scene.Roots().empty()) sceneRootGO = &scene.Roots().front()->object();
}

Task<bool> MainMenuSceneLoader::OpenScene() {
  const bool isOpen = co_await CachedSceneLoader::OpenScene();
  if (!isOpen) co_return false;

  _onMainMenuSceneLoadComplete->RaiseEvent();
  // On a first opening, OnSceneLoaded has found the initializer during the awaited call above.
  if (_mainMenuInitializer) _mainMenuInitializer->Initialize(false);
  co_return true;
}

void MainMenuSceneLoader::CloseScene() {
  CachedSceneLoader::CloseScene();
  _onMainMenuClose->RaiseEvent();
}

void MainMenuSceneLoader::OnSceneLoaded(Scene& scene) {
  // This sets sceneRootGO, from which the search below starts.
  CachedSceneLoader::OnSceneLoaded(scene);
  if (sceneRootGO) _mainMenuInitializer = sceneRootGO->GetComponentInChildren<IMainMenuInitializer>();
}

void SceneDestroyer::Start() {
  // No owner: the scene may be this component's own.
  StartTask(nullptr, Scenes::UnloadAsync(Scenes::Find(Scenes::AddressOf(_sceneIndex))));
}

}  // namespace Trevanik::SceneLoadSystem
