#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

/// Owns a set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string address) : _address(std::move(address)) {}

  const std::string& Address() const { return _address; }
  const std::vector<Transform*>& Roots() const { return _roots; }
  size_t ObjectCount() const { return _objects.size(); }

  /// An object that stays asleep, whatever its own flag says, until Lifecycle::Refresh reaches it.
  SceneObject& AddDormant(std::string name, Transform* parent, bool activeSelf = true);
  /// Takes over an object and all below it from another scene.
  void Adopt(SceneObject& object);
  void AdoptAsRoot(SceneObject& object);

 private:
  friend class Lifecycle;
  friend class Transform;
  void Insert(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& object);

  std::string _address;
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<Transform*> _roots;
};

/// A scene load under way. Progress stops at 0.9 while activation is held.
struct SceneLoad {
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

namespace Scenes {

/// Single unloads every other scene first, and makes the new one active.
enum class Mode { Additive, Single };

/// Builds a scene from content and wakes it. Throws ContentError, having changed nothing, when it cannot.
Scene& Load(std::string_view address, Mode mode = Mode::Additive);
/// The same on the next frame; the error reaches the awaiting coroutine.
Task<Handle<Scene>> LoadAsync(std::string address, Mode mode = Mode::Additive);
/// The same in the background; an error is logged.
std::shared_ptr<SceneLoad> BeginLoad(std::string address, Mode mode, bool allowActivation);

/// Destroys a scene and its objects. Null is ignored.
void Unload(Scene* scene);
Task<> UnloadAsync(Handle<Scene> scene);

/// The address at an index of the project's scene list; empty when there is none.
std::string AddressOf(int buildIndex);
/// The loaded scene with that address, or null.
Scene* Find(std::string_view address);
/// In load order, after the scene of the objects that are kept across loads.
std::vector<Scene*> All();
/// Every object of the loaded scenes, asleep or awake, parents before their children. Slow: not for use each frame.
std::vector<SceneObject*> AllObjects();

/// The scene that new parentless objects join.
Scene& Active();
void SetActive(Scene& scene);
/// Makes an object a root that no scene change unloads.
void KeepAcrossLoads(SceneObject& object);

}  // namespace Scenes

/// Every component of a type in the loaded scenes. Slow: not for use each frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> all;
  for (const Scene* scene : Scenes::All()) {
    for (const Transform* root : scene->Roots()) {
      if (!includeInactive && !root->object().IsActiveSelf()) continue;
      for (T* found : root->object().GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    }
  }
  return all;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
  const std::vector<T*> all = FindAll<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Engine
