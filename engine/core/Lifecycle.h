#pragma once

#include "engine/core/Scene.h"

namespace Engine {

/// Owns the scenes and takes their components through their lives. Internal to the engine's core and content loader.
class Lifecycle {
 public:
  using Tick = Component::Tick;
  static constexpr Tick kUpdate = Component::kUpdate;
  static constexpr Tick kLateUpdate = Component::kLateUpdate;
  static constexpr Tick kAfterCameras = Component::kAfterCameras;

  Lifecycle();

  /// Brings subtrees in line with their objects' own flags: wakes and enables, or disables.
  void Refresh(std::span<Transform* const> roots);
  void Refresh(SceneObject& object);
  void Refresh(Component& component);

  void RunStarts();
  void RunTick(Tick tick);
  void Retire(std::shared_ptr<void> retired) { _retired.push_back(std::move(retired)); }
  void FreeRetired();

  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  Scene& AddScene(std::string address);
  void Unload(Scene& scene);
  void UnloadAll();
  std::vector<Scene*> AllScenes() const;
  Scene& KeptScene() const { return *_scenes.front(); }
  Scene& ActiveScene() const { return _active ? *_active : KeptScene(); }
  void SetActiveScene(Scene& scene) { _active = &scene; }

 private:
  void Propagate(SceneObject& object, std::vector<Component*>& affected);
  void Wake(Component& component);
  void UpdateLiveness(Component& component);
  void Finish(Component& component);
  void Finish(SceneObject& object);

  std::vector<std::unique_ptr<Scene>> _scenes;
  Handle<Scene> _active;
  std::vector<Handle<Component>> _awaitingStart;
  std::vector<Handle<Component>> _ticking[Component::kTickCount];
  std::vector<std::shared_ptr<void>> _retired;
};

}  // namespace Engine
