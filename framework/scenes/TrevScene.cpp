/*
 * Loads a scene by its address and unloads it again, raising an event at each stage.
 */
#include "framework/scenes/TrevScene.h"

namespace Trevanik::SceneLoadSystem {

Task<bool> TrevScene::Load() {
  if (!_sceneRef.IsSet()) co_return false;
  // latestLoadedScene is not set here, so Remove() leaves alone a scene that something else
  // loaded.
  if (Scenes::Find(_sceneRef.address)) co_return true;

  onSceneLoadStarted.Raise();
  try {
    auto load = Scenes::LoadAsync(_sceneRef.address);
    latestLoadedScene = co_await load;
  } catch (const std::exception& error) {
    Log::Error("Error loading scene {0}: {1}", _sceneRef.address, error.what());
    onSceneLoadFailed.Raise();
    co_return false;
  }
  onSceneLoaded.Raise(*latestLoadedScene);
  co_return true;
}

Task<> TrevScene::Remove() {
  if (!latestLoadedScene) co_return;
  // The handle is cleared before the wait, so a second Remove() during the unload returns at once.
  auto unload = Scenes::UnloadAsync(std::exchange(latestLoadedScene, nullptr));
  co_await unload;
  onSceneRemoved.Raise();
}

}  // namespace Trevanik::SceneLoadSystem
