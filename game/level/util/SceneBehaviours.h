#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
class Rigidbody;
}  // namespace Engine

namespace Trevanik::Kestrum::Util {

/// Keeps its object's forward axis pointing at the main camera.
class MainCameraLooker : public Component {
 public:
  void GetCamera();

 private:
  void Awake() override { GetCamera(); }
  void AfterCameras() override;

  Handle<Camera> _cam;

  REFLECT(MainCameraLooker, Component, METHODS(GetCamera))
};

/// Bobs its object about the place it started in.
class Hover : public Component {
 public:
  void SetStatus(bool active) { _active = active; }

 private:
  void Start() override { _initialPosition = transform().LocalPosition(); }
  void Update() override;

  float hoverHeight = 0.5f;
  float hoverSpeed = 1;  ///< Radians a second.
  bool _active = false;
  Vec3 _initialPosition{0};

  REFLECT(Hover, Component, FIELDS(hoverHeight, hoverSpeed, _active), METHODS(SetStatus))
};

/// Stops simulating some debris a while after it flew.
class RigidbodyFreezeTimer : public Component {
 public:
  void ActivateClockToFreeze();
  /// Stops the clock.
  void Refresh() { _activate = false; }
  void Freeze();

 private:
  void Update() override;

  float _timeToFreeze = 5;
  std::vector<Handle<Rigidbody>> _rigidbodies;
  float _timer = 0;
  bool _activate = false;

  REFLECT(RigidbodyFreezeTimer, Component, FIELDS(_timeToFreeze, _rigidbodies))
};

/// Marks an object whose forward axis matters to whoever edits the scene. It does nothing in the game.
class ForwardGizmoCaster : public Component {};

}  // namespace Trevanik::Kestrum::Util
