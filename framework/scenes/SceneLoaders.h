#pragma once

#include <map>

#include "framework/scenes/Initializers.h"
#include "framework/scenes/TrevScene.h"

namespace Trevanik::SceneLoadSystem {

/// Loads and removes scenes as awaitable tasks, with hooks for subclasses. Callers must not overlap their requests.
class TrevSceneLoaderABS : public Component {
 public:
  /// False when the load failed, which has been logged. A scene that is already loaded calls no hook.
  Task<bool> LoadScene() { return LoadScene(_sceneRef); }
  Task<bool> LoadScene(AssetReference sceneRef);
  /// Has no effect on a scene that this loader did not load.
  Task<> RemoveScene() { return RemoveScene(_sceneRef); }
  Task<> RemoveScene(const AssetReference& sceneRef) { return SceneOf(sceneRef).Remove(); }

  virtual void RemoveCurrentScene() = 0;

  Handle<Scene> latestLoadedScene;

 protected:
  virtual void OnSceneLoadStarted() {}
  virtual void OnSceneLoaded(Scene& scene) = 0;
  virtual void OnSceneLoadFailed() {}
  virtual void OnSceneRemoved() {}

 private:
  TrevScene& SceneOf(const AssetReference& sceneRef);

  AssetReference _sceneRef;
  std::map<AssetReference, TrevScene> _scenes;

  REFLECT(TrevSceneLoaderABS, Component, FIELDS(_sceneRef))
};

/// Loads a scene, and later unloads it.
class SimpleSceneLoader : public TrevSceneLoaderABS {
 public:
  Task<> UnloadScene() { return Scenes::UnloadAsync(_currentScene); }
  void RemoveCurrentScene() override { StartRoutine(UnloadScene()); }

 private:
  void OnSceneLoaded(Scene& scene) override { _currentScene = &scene; }

  Handle<Scene> _currentScene;
};

/// Loads a scene when it is first opened, and afterwards only shows and hides its first root object.
class CachedSceneLoader : public TrevSceneLoaderABS {
 public:
  /// False when the scene could not be loaded.
  virtual Task<bool> OpenScene();
  virtual void CloseScene();
  void RemoveCurrentScene() override { StartTask(this, Scenes::UnloadAsync(_currentScene)); }

  Handle<SceneObject> sceneRootGO;

 protected:
  void OnSceneLoaded(Scene& scene) override;

 private:
  Handle<Scene> _currentScene;
};

/// The cached loader of the main menu: announces each opening and closing, and runs the menu's initializer.
class MainMenuSceneLoader : public CachedSceneLoader {
 public:
  Task<bool> OpenScene() override;
  void CloseScene() override;

 private:
  void OnSceneLoaded(Scene& scene) override;

  VoidEventChannelSO* _onMainMenuSceneLoadComplete = nullptr;
  VoidEventChannelSO* _onMainMenuClose = nullptr;
  Handle<IMainMenuInitializer> _mainMenuInitializer;

  REFLECT(MainMenuSceneLoader, CachedSceneLoader, FIELDS(_onMainMenuSceneLoadComplete, _onMainMenuClose))
};

/// Unloads one of the project's start-up scenes when it starts.
class SceneDestroyer : public Component {
  void Start() override;

  int _sceneIndex = 0;

  REFLECT(SceneDestroyer, Component, FIELDS(_sceneIndex))
};

}  // namespace Trevanik::SceneLoadSystem
