#pragma once

#include "engine/core/Scene.h"
#include "framework/Framework.h"

namespace Trevanik::SceneLoadSystem {

/// Loads one scene additively, and can remove what it loaded. It must outlive the tasks that it returns.
class TrevScene {
 public:
  explicit TrevScene(AssetReference sceneRef) : _sceneRef(std::move(sceneRef)) {}

  /// Answers whether the scene is there afterwards. One that is already loaded raises nothing; a failure is logged.
  Task<bool> Load();
  /// Does nothing unless Load() brought the scene in.
  Task<> Remove();

  Handle<Scene> latestLoadedScene;
  Event<> onSceneLoadStarted;
  Event<Scene&> onSceneLoaded;
  Event<> onSceneLoadFailed;
  Event<> onSceneRemoved;

 private:
  AssetReference _sceneRef;
};

}  // namespace Trevanik::SceneLoadSystem
