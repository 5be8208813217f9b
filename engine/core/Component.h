#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. An exception that leaves one of its callbacks is logged, and the frame
/// goes on.
class Component : public Object {
 public:
  SceneObject& object() const { return *_sceneObject; }
  Transform& transform() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _isLive; }

  /// Runs a coroutine until it ends, the object is deactivated or this component is destroyed. On an inactive object
  /// it does not start. StartTask(this, ...) survives deactivation.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // As on SceneObject.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  std::string Describe() const override;

 protected:
  /// Once, when the object first becomes active, with every field set. All that activate together wake before any of
  /// them is enabled, both in authored order.
  virtual void Awake() {}
  /// The place to Listen(); those subscriptions end by themselves after OnDisable.
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that woke.
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  enum Tick { kUpdate, kLateUpdate, kAfterCameras, kTickCount };

  // A component that does not override one of these is taken off that list at its first call.
  virtual void Update() { _skipsTick[kUpdate] = true; }
  /// After animation, before the cameras move.
  virtual void LateUpdate() { _skipsTick[kLateUpdate] = true; }
  /// After the cameras have moved: for what must match the picture, such as a marker over a world point.
  virtual void AfterCameras() { _skipsTick[kAfterCameras] = true; }

  SceneObject* _sceneObject = nullptr;
  std::vector<RoutineHandle> _startedRoutines;
  bool _enabled = true;
  bool _hasWoken = false;
  bool _hasStarted = false;
  bool _isLive = false;
  bool _isBeingDestroyed = false;
  bool _skipsTick[kTickCount] = {};
  bool _isOnTickList[kTickCount] = {};

  REFLECT(Component, Object, FIELDS(_enabled), METHODS(SetEnabled))
};

/// Disables the component at once and frees it at the end of the frame. Null is ignored.
void Destroy(Component* component);

}  // namespace Engine
