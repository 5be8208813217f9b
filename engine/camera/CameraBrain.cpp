#include "engine/camera/CameraBrain.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Among equals the live camera stays; failing that, the one enabled last wins.
VirtualCamera* Foremost(VirtualCamera* live) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : PerRun<EnabledCameras>().all) {
    if (!best || camera->priority > best->priority || (camera->priority == best->priority && best != live)) {
      best = camera;
    }
  }
  return best;
}

}  // namespace

float BlendDefinition::WeightAt(float progress) const {
  switch (style) {
    case BlendStyle::Cut:
      return 1;
    case BlendStyle::EaseInOut:
      return glm::smoothstep(0.0f, 1.0f, progress);
    case BlendStyle::EaseIn:
      return progress * progress;
    case BlendStyle::EaseOut:
      return progress * (2 - progress);
    case BlendStyle::Linear:
      return progress;
    case BlendStyle::Custom:
      return customCurve.Evaluate(progress);
  }
  return 1;
}

void CameraBrain::OnEnable() { Listen(Runtime::Current().On(Phase::Cameras), &CameraBrain::Step); }

void CameraBrain::Step() {
  VirtualCamera* foremost = Foremost(_live);
  if (!foremost) {
    _live = nullptr;
    return;
  }
  const bool isNew = foremost != _live;
  if (isNew) GoLive(*foremost);

  const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  _view = Blended(foremost->Advance(seconds, isNew), seconds);
  transform().SetPose(_view.position, _view.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = _view.fieldOfView;
}

void CameraBrain::GoLive(VirtualCamera& camera) {
  _from = _view;
  _outgoing = _isBlending ? nullptr : _live;
  _blend = defaultBlend;
  _blendSeconds = 0;
  _isBlending = _live && _blend.time > 0 && _blend.style != BlendStyle::Cut;
  _live = &camera;
}

CameraView CameraBrain::Blended(const CameraView& target, float seconds) {
  _blendSeconds += seconds;
  if (_blendSeconds >= _blend.time) _isBlending = false;
  if (!_isBlending) return target;

  if (_outgoing && _outgoing->IsActiveAndEnabled()) _from = _outgoing->Advance(seconds, false);
  const float weight = _blend.WeightAt(_blendSeconds / _blend.time);
  // Angle by angle, which keeps the horizon level on the way.
  const Vec3 from = ToEuler(_from.rotation), to = ToEuler(target.rotation);
  const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
  return {Lerp(_from.position, target.position, weight), Euler(from + turn * weight),
          Lerp(_from.fieldOfView, target.fieldOfView, weight)};
}

}  // namespace Engine
