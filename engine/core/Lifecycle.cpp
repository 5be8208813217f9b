/*
 * Takes scene objects and their components from waking through ticking to destruction. Refresh
 * works out which objects changed activity and then brings their components in line;
 * UpdateLiveness queues the live ones for RunStarts and RunTick. Destruction disables first, then
 * calls OnDestroy, marks the object destroyed and retires it for FreeRetired to delete later.
 * State flags are set before the callback they belong to, as a callback may re-enter this class
 * and change the same objects.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Runtime.h"

namespace Engine {

Lifecycle::Lifecycle() { AddScene("(kept across loads)"); }

void Lifecycle::Refresh(std::span<Transform* const> roots) {
  // Callbacks may destroy any of these, but nothing is freed before the frame ends.
  std::vector<Component*> affected;
  for (Transform* root : roots) Propagate(root->object(), affected);
  // The list only names candidates: both calls test the flags afresh, so a component that an
  // earlier callback disabled or destroyed is passed over.
  for (Component* component : affected) Wake(*component);
  for (Component* component : affected) UpdateLiveness(*component);
}

void Lifecycle::Refresh(SceneObject& object) {
  Transform* const root = &object.transform();
  Refresh({&root, 1});
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  UpdateLiveness(component);
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Component*>& affected) {
  const Transform* parent = object.transform().Parent();
  const bool active =
      object._isActiveSelf && !object._isBeingDestroyed && (!parent || parent->object()._isActiveInHierarchy);
  // An unchanged object ends the descent: one that is active itself under an inactive parent gives
  // false, equals its old false, and its children are not visited.
  if (active == object._isActiveInHierarchy) return;

  object._isActiveInHierarchy = active;
  for (const auto& component : object._components) {
    affected.push_back(component.get());
    if (!active) component->StopAllRoutines();
  }
  for (Transform* child : object.transform().Children()) Propagate(child->object(), affected);
}

void Lifecycle::Wake(Component& component) {
  if (component._hasWoken || component._isBeingDestroyed || !component.object()._isActiveInHierarchy) return;
  component._hasWoken = true;
  Guarded(&component, [&] { component.Awake(); });
}

void Lifecycle::UpdateLiveness(Component& component) {
  const bool live = component._hasWoken && component._enabled && !component._isBeingDestroyed &&
                    component.object()._isActiveInHierarchy;
  if (live == component._isLive) return;
  component._isLive = live;

  if (!live) {
    Guarded(&component, [&] { component.OnDisable(); });
    // If OnDisable enabled the component again, the nested call has already run OnEnable, and its
    // new subscriptions must stay.
    if (!component._isLive) component.StopListening();
    return;
  }

  if (!component._hasStarted) _awaitingStart.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // A component disabled and enabled again between two ticks is still listed; a second entry
    // would tick it twice.
    if (component._skipsTick[tick] || std::exchange(component._isOnTickList[tick], true)) continue;
    _ticking[tick].push_back(&component);
  }
  Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  // The list grows when a start enables something else.
  for (size_t i = 0; i < _awaitingStart.size(); ++i) {
    Component* component = _awaitingStart[i];
    // A component enabled, disabled and enabled again before its start is listed twice; the
    // exchange lets only the first entry run Start.
    if (!component || !component->_isLive || std::exchange(component->_hasStarted, true)) continue;
    Guarded(component, [&] { component->Start(); });
  }
  _awaitingStart.clear();
}

void Lifecycle::RunTick(Tick tick) {
  constexpr void (Component::*kCallbacks[])() = {&Component::Update, &Component::LateUpdate, &Component::AfterCameras};
  // Subscripted inside the call, g++ 12's bounds sanitizer would pick the wrong one.
  const auto callback = kCallbacks[tick];
  std::vector<Handle<Component>>& list = _ticking[tick];
  // The count is fixed, so components enabled by these callbacks wait for the next run; indexing
  // survives the list's growth.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component || !component->_isLive || !component->_hasStarted) continue;
    Guarded(component, [&] { (component->*callback)(); });
  }
  std::erase_if(list, [tick](Component* component) {
    if (!component) return true;
    component->_isOnTickList[tick] = component->_isLive && !component->_skipsTick[tick];
    return !component->_isOnTickList[tick];
  });
}

void Lifecycle::FreeRetired() {
  // A destructor may retire something more.
  while (!_retired.empty()) std::exchange(_retired, {}).clear();
}

void Lifecycle::Destroy(SceneObject& object) {
  if (std::exchange(object._isBeingDestroyed, true)) return;
  Refresh(object);
  Finish(object);
}

void Lifecycle::Finish(SceneObject& object) {
  // Children arrive here without Destroy's mark. With it set, Destroy(Component&) erases no entry
  // from the list while the loop walks it.
  object._isBeingDestroyed = true;
  for (size_t i = 0; i < object._components.size(); ++i) Finish(*object._components[i]);
  while (!object.transform().Children().empty()) Finish(object.transform().Children().front()->object());

  // A callback may have destroyed an ancestor, and this object with it.
  if (object.IsDestroyed()) return;
  object.MarkDestroyed();
  object.transform().MarkDestroyed();
  object.transform().Detach();
  Retire(object._scene->Release(object));
}

void Lifecycle::Finish(Component& component) {
  if (std::exchange(component._isBeingDestroyed, true)) return;
  // With the flag set this can only disable, so OnDisable precedes OnDestroy; handles stay valid
  // through both, as MarkDestroyed comes last.
  UpdateLiveness(component);
  if (component._hasWoken) Guarded(&component, [&] { component.OnDestroy(); });
  component.StopListening();
  component.MarkDestroyed();
}

void Lifecycle::Destroy(Component& component) {
  SceneObject& object = component.object();
  if (component._isBeingDestroyed || &component == &object.transform()) return;
  Finish(component);
  // OnDisable or OnDestroy may have destroyed the object too; the component then stays in its list
  // and is freed with it.
  if (object._isBeingDestroyed) return;

  const auto owned = std::find_if(object._components.begin(), object._components.end(),
                                  [&](const auto& candidate) { return candidate.get() == &component; });
  Retire(std::move(*owned));
  object._components.erase(owned);
}

Scene& Lifecycle::AddScene(std::string address) {
  return *_scenes.emplace_back(std::make_unique<Scene>(std::move(address)));
}

void Lifecycle::Unload(Scene& scene) {
  if (scene.IsDestroyed()) return;

  // The whole scene is disabled before any of it is destroyed.
  const std::vector<Transform*> roots = scene.Roots();
  for (Transform* root : roots) root->object()._isActiveSelf = false;
  Refresh(roots);
  while (!scene.Roots().empty()) {
    SceneObject& root = scene.Roots().front()->object();
    // Destroy would return at once for a root already marked, as when one of its own callbacks
    // unloads the scene, and the loop would never end.
    root._isBeingDestroyed = true;
    Refresh(root);
    Finish(root);
  }
  if (&scene == &KeptScene() || scene.IsDestroyed()) return;

  scene.MarkDestroyed();
  const auto owned =
      std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& candidate) { return candidate.get() == &scene; });
  Retire(std::move(*owned));
  _scenes.erase(owned);
}

void Lifecycle::UnloadAll() {
  while (_scenes.size() > 1 || KeptScene().ObjectCount() > 0) Unload(*_scenes.back());
}

std::vector<Scene*> Lifecycle::AllScenes() const {
  std::vector<Scene*> all;
  for (const auto& scene : _scenes) all.push_back(scene.get());
  return all;
}

}  // namespace Engine
