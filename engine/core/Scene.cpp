/*
 * Keeps the objects of each scene and loads, finds and unloads scenes through the run's Lifecycle.
 * A scene owns all its objects in one flat list, while parent links and the root list hold plain
 * pointers, so moving an object between scenes has to update both. Loaded objects are built
 * dormant and woken by a Refresh at the end of Load().
 */
#include "engine/core/Scene.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Lists.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"

namespace Engine {

SceneObject& Scene::AddDormant(std::string name, Transform* parent, bool activeSelf) {
  if (parent && parent->IsDestroyed()) throw std::logic_error("cannot place " + name + " in a dead object");
  std::unique_ptr<SceneObject> owned(new SceneObject);
  SceneObject& object = *owned;
  object.name = std::move(name);
  object._isActiveSelf = activeSelf;
  object._transform._parent = parent;
  Insert(std::move(owned));
  // Asked for only now, when the object's parent and scene are both set.
  object._transform.Siblings().push_back(&object._transform);
  return object;
}

// Moves ownership of the subtree only. Parent links and root lists stay as they are, which is why
// a new root goes through AdoptAsRoot().
void Scene::Adopt(SceneObject& object) {
  if (object._scene == this) return;
  Insert(object._scene->Release(object));
  for (Transform* child : object.transform().Children()) Adopt(child->object());
}

void Scene::Insert(std::unique_ptr<SceneObject> object) {
  object->_scene = this;
  object->_indexInScene = _objects.size();
  _objects.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
  // Fills the gap with the last object, so removal takes constant time but does not keep the
  // order. Releasing index 1 of 5 moves the object at 4 to 1. The object must belong to this
  // scene, or its index would point at another.
  _objects.back()->_indexInScene = object._indexInScene;
  std::swap(_objects[object._indexInScene], _objects.back());
  std::unique_ptr<SceneObject> released = std::move(_objects.back());
  _objects.pop_back();
  return released;
}

void Scene::AdoptAsRoot(SceneObject& object) {
  object.transform().SetParent(nullptr);
  // Done before Adopt(), while the object still belongs to its old scene.
  object.transform().Detach();
  Adopt(object);
  _roots.push_back(&object.transform());
}

namespace Scenes {
namespace {

Task<> RunLoad(std::string address, Mode mode, std::shared_ptr<SceneLoad> load) {
  co_await NextFrame();
  load->progress = 0.9f;
  // Waits at least one frame at 0.9, then looks at allowActivation again each frame, so the holder
  // of the SceneLoad can release it at any time.
  do {
    co_await NextFrame();
  } while (!load->allowActivation);
  Load(address, mode);
  load->progress = 1;
  load->isDone = true;
}

}  // namespace

Scene& Load(std::string_view address, Mode mode) {
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  // Listed before the new scene is added, so that Single does not unload it too.
  const std::vector<Scene*> others = All();
  Scene& scene = lifecycle.AddScene(std::string(address));
  try {
    PerRun<ContentLibrary>().BuildScene(address, scene);
  } catch (const ContentError&) {
    lifecycle.Unload(scene);
    throw;
  }

  // The old scenes go only once the new one is built, so a failed build leaves them loaded, and
  // before it wakes, so its objects do not wake beside theirs.
  if (mode == Mode::Single) {
    for (Scene* other : others) {
      if (other != &lifecycle.KeptScene()) lifecycle.Unload(*other);
    }
  }
  // An additive load leaves the active scene alone unless that is the kept scene.
  if (&Active() == &lifecycle.KeptScene()) SetActive(scene);
  // Works on a copy, since waking objects may add roots or move them to the kept scene.
  lifecycle.Refresh(std::vector(scene.Roots()));
  return scene;
}

Task<Handle<Scene>> LoadAsync(std::string address, Mode mode) {
  co_await NextFrame();
  co_return &Load(address, mode);
}

std::shared_ptr<SceneLoad> BeginLoad(std::string address, Mode mode, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->allowActivation = allowActivation;
  StartTask(nullptr, RunLoad(std::move(address), mode, load));
  return load;
}

void Unload(Scene* scene) {
  if (scene) PerRun<Lifecycle>().Unload(*scene);
}

Task<> UnloadAsync(Handle<Scene> scene) {
  co_await NextFrame();
  Unload(scene);
}

std::string AddressOf(int buildIndex) {
  const std::vector<std::string>& scenes = Project().scenes;
  return IsIndexOf(scenes, buildIndex) ? scenes[buildIndex] : std::string();
}

Scene* Find(std::string_view address) {
  for (Scene* scene : All()) {
    if (scene->Address() == address) return scene;
  }
  return nullptr;
}

std::vector<Scene*> All() { return PerRun<Lifecycle>().AllScenes(); }

std::vector<SceneObject*> AllObjects() {
  std::vector<SceneObject*> objects;
  std::vector<const Transform*> pending;
  for (const Scene* scene : All()) {
    // Pushed in reverse so that they pop in order: a root A with children B and C gives A, B, C.
    for (auto root = scene->Roots().rbegin(); root != scene->Roots().rend(); ++root) pending.push_back(*root);
    while (!pending.empty()) {
      const Transform* next = pending.back();
      pending.pop_back();
      objects.push_back(&next->object());
      for (auto child = next->Children().rbegin(); child != next->Children().rend(); ++child) pending.push_back(*child);
    }
  }
  return objects;
}
Scene& Active() { return PerRun<Lifecycle>().ActiveScene(); }
void SetActive(Scene& scene) { PerRun<Lifecycle>().SetActiveScene(scene); }
void KeepAcrossLoads(SceneObject& object) { PerRun<Lifecycle>().KeptScene().AdoptAsRoot(object); }

}  // namespace Scenes
}  // namespace Engine
