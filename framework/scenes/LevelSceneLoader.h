#pragma once

#include "framework/scenes/LevelSceneSO.h"
#include "framework/scenes/SceneLoaders.h"

namespace Trevanik::SceneLoadSystem {

/// Marks the root of a level scene; the level's initializer is on or below it.
class LevelStarter : public Component {
 public:
  void ActivateLevel(bool initialLevel);
  void DeactivateLevel() { object().SetActive(false); }
};

/// Swaps level scenes, and keeps one environment alive for as long as consecutive levels name it.
class LevelSceneLoader : public TrevSceneLoaderABS {
 public:
  /// False, with nothing announced, when the scene could not be loaded or has no starter.
  Task<bool> LoadLevel(LevelSceneSO* levelScene);
  /// The environment is only deactivated.
  Task<> UnloadCurrentLevel();
  /// Replaces the environment and gives the new one; null when the reference is empty or names the present one.
  Task<Handle<SceneObject>> LoadLocation(AssetReference environmentRef, Handle<Transform> parent, bool isActive);

  static LevelStarter* GetStarter(const Scene* scene);
  Transform* GetEnvironmentParent();
  bool HasLoadedALevel() const { return _initialLevelLoaded; }

  void RemoveCurrentScene() override {}

 private:
  void OnSceneLoaded(Scene& scene) override { _currentLevelScene = &scene; }

  TransformReturnEventChannelSO* _onEnvironmentParentRequested = nullptr;
  VoidEventChannelSO* _onLevelSceneLoadCompleted = nullptr;
  VoidEventChannelSO* _onRefreshAlertSystem = nullptr;

  Handle<Scene> _currentLevelScene;
  AssetReference _currentLevelRef;
  AssetReference _environmentRef;
  Handle<SceneObject> _environmentGO;
  Handle<Transform> _environmentParent;
  bool _initialLevelLoaded = false;

  REFLECT(LevelSceneLoader, TrevSceneLoaderABS,
          FIELDS(_onEnvironmentParentRequested, _onLevelSceneLoadCompleted, _onRefreshAlertSystem))
};

}  // namespace Trevanik::SceneLoadSystem
