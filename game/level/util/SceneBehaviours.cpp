/*
 * Runs small behaviours frame by frame: facing the main camera, bobbing about a start position,
 * and making rigid bodies kinematic once a clock runs out.
 */
#include "game/level/util/SceneBehaviours.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Trevanik::Kestrum::Util {

void MainCameraLooker::GetCamera() { _cam = Camera::Main(); }

void MainCameraLooker::AfterCameras() {
  // Without a camera this call only looks one up; the turn follows on a later call.
  if (!_cam) return GetCamera();
  transform().LookAt(_cam->transform().Position());
}

void Hover::Update() {
  if (!_active) return;
  // The sine runs from -1 to 1, so a hoverHeight of 0.5 moves the object half a unit either way.
  const auto swing = static_cast<float>(std::sin(Time::Now() * hoverSpeed));
  transform().SetLocalPosition(_initialPosition + kUp * swing * hoverHeight);
}

void RigidbodyFreezeTimer::ActivateClockToFreeze() {
  _timer = 0;
  _activate = true;
}

void RigidbodyFreezeTimer::Update() {
  if (!_activate) return;
  _timer += Time::Delta();
  if (_timer >= _timeToFreeze) Freeze();
}

void RigidbodyFreezeTimer::Freeze() {
  _activate = false;
  for (Rigidbody* body : _rigidbodies) body->SetKinematic(true);
}

}  // namespace Trevanik::Kestrum::Util
