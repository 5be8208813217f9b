/*
 * Implements scene objects and their components: creation, activation, routines, calls by name and
 * destruction. Most changes set a flag or link here and then have Lifecycle::Refresh wake, enable
 * or disable what it affects, so the fields must be right before that call.
 */
#include "engine/core/SceneObject.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::string Asset::Describe() const { return _assetName + " (" + ShortName(typeid(*this)) + ")"; }

std::string Component::Describe() const { return object().Path() + " (" + ShortName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before the component has woken, only the flag is stored.
  if (_hasWoken) PerRun<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object().IsActiveInHierarchy()) return {};
  // Drops finished routines, so that the list does not grow with every start.
  std::erase_if(_startedRoutines, [](const RoutineHandle& started) { return !started.IsRunning(); });
  RoutineHandle handle = StartTask(this, std::move(routine));
  // Listed before the check below, so that StopAllRoutines() reaches this routine too.
  _startedRoutines.push_back(handle);
  // Its first step may already have deactivated the object.
  if (!object().IsActiveInHierarchy()) StopAllRoutines();
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : _startedRoutines) routine.Stop();
  _startedRoutines.clear();
}

SceneObject::SceneObject() { _transform._sceneObject = this; }

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  SceneObject& object = (parent ? parent->object().scene() : Scenes::Active()).AddDormant(std::move(name), parent);
  // Copied before the Refresh, so that the object has its layer when it wakes. Later changes to
  // the parent's layer are not followed.
  if (parent) object.layer = parent->object().layer;
  PerRun<Lifecycle>().Refresh(object);
  return object;
}

std::string SceneObject::Path() const {
  return _transform.Parent() ? _transform.Parent()->object().Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
  // Setting the value it already has does nothing.
  if (std::exchange(_isActiveSelf, active) != active) PerRun<Lifecycle>().Refresh(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._sceneObject = this;
  // On an inactive object the component is only stored and linked.
  if (_isActiveInHierarchy) PerRun<Lifecycle>().Refresh(added);
  return added;
}

bool SceneObject::Call(std::string_view method) {
  // The calls are gathered first and made afterwards, so a method that adds components cannot
  // upset the loop over them.
  std::vector<Action> calls;
  for (const auto& component : _components) {
    Members members{.wantedMethod = method};
    Runtime::Current().types.Visit(*component, members);
    if (members.bound) calls.push_back(Bind(component.get(), std::move(members.bound)));
  }
  for (const Action& call : calls) call();
  return !calls.empty();
}

void Destroy(SceneObject* object) {
  if (object) PerRun<Lifecycle>().Destroy(*object);
}

void Destroy(Component* component) {
  if (component) PerRun<Lifecycle>().Destroy(*component);
}

void Destroy(SceneObject* object, float delay) {
  if (object) After(Seconds(delay), object, [object] { Destroy(object); });
}

void Destroy(Component* component, float delay) {
  if (component) After(Seconds(delay), component, [component] { Destroy(component); });
}

}  // namespace Engine
