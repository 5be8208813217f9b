/*
 * Changes the fight camera's zoom, sideways offset and shake, and moves the points that cameras
 * look at or follow. The zoom and the shake are started by one call, which stores a goal and sets
 * a flag, and then advance in Update until they clear that flag. The recoil bob is left to a tween
 * instead, and the offset is applied at once.
 */
#include "game/combat/camera/CameraEffects.h"

#include "engine/tween/Tween.h"
#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik::Kestrum::Util {

void BlendToCamera(VirtualCamera* camera) {
  constexpr float kBlendSeconds = 0.5f;
  TrevCameraSwitcher::Instance()->SwitchCamera(camera, kBlendSeconds);
}

void CameraFOVUpdater::UpdateFOV(float targetFov) {
  _targetFov = targetFov;
  _active = true;
}

void CameraFOVUpdater::Update() {
  if (!_active) return;
  float& fov = _freeLookCam->fieldOfView;
  // Starts from the current value, so the steps shrink: from 60 to 40 over 1 second, frames of 0.1
  // seconds give 58, then 56.2. The gap would hardly ever close completely, which is why
  // _minDiffToStop ends the pass.
  fov = Lerp(fov, _targetFov, Time::Delta() / _fovPassInSec);
  if (std::abs(_targetFov - fov) <= _minDiffToStop) EndFovPass();
}

void CameraPointOffsetController::UpdateCameraOffset(CameraPointType type) {
  for (FreeLookCamera::Rig* rig : _freeLookCam->Rigs())
    rig->composer.trackedObjectOffset.x = GetPointOffsetByType(type).x;
}

Vec3 CameraPointOffsetController::GetPointOffsetByType(CameraPointType type) const {
  const CameraPointOffset* entry = GetCameraPointOffsetByType(type);
  return entry ? entry->offset : Vec3(0);
}

const CameraPointOffset* CameraPointOffsetController::GetCameraPointOffsetByType(CameraPointType type) const {
  for (const CameraPointOffset& entry : _cameraPointOffsets) {
    if (entry.cameraPointType == type) return &entry;
  }
  return nullptr;
}

void CameraShaker::ShakeTheCamera(float amplitude, float totalTimeInSec) {
  _amplitude = amplitude;
  SetMultiChannelPerlinsAmplitude(amplitude);
  _timer = 0;
  _totalTimeInSec = totalTimeInSec;
  _active = true;
}

void CameraShaker::SetMultiChannelPerlinsAmplitude(float amplitude) {
  for (FreeLookCamera::Rig* rig : _freeLookCam->Rigs()) rig->noise.amplitudeGain = amplitude;
}

void CameraShaker::Update() {
  if (!_active) return;
  // A total time of 0 goes straight to 1, so the next line sets the amplitude to 0 and the shake
  // ends in this frame.
  _timer = _totalTimeInSec > 0 ? _timer + Time::Delta() / _totalTimeInSec : 1;
  SetMultiChannelPerlinsAmplitude(Lerp(_amplitude, 0, _timer));
  _active = _timer < 1;
}

void RifleAttackCameraAnimationController::SetRifleRecoilObject(Transform* recoilObject) {
  _rifleRecoilObject = recoilObject;
  // This is the rest height for every later bob, so call it while the object is at rest and not in
  // the middle of one.
  _localStartY = recoilObject->LocalPosition().y;
}

void RifleAttackCameraAnimationController::TriggerRifleAttackCameraAnimation(float magnitude, float fireRate) {
  if (!_rifleRecoilObject) return;
  Transform* bobbed = _rifleRecoilObject;
  const auto setHeight = [bobbed](float y) {
    bobbed->SetLocalPosition({bobbed->LocalPosition().x, y, bobbed->LocalPosition().z});
  };
  // Going back to the rest height first keeps quick shots from adding up. The two yoyo loops take
  // half of fireRate each: at 0.2 seconds, 0.1 up and 0.1 back.
  setHeight(_localStartY);
  Tweens::Between(bobbed, _localStartY, _localStartY + magnitude, fireRate * 0.5f, setHeight)
      .SetLoops(2, Loop::Yoyo)
      .SetEase(Ease::OutCirc);
}

void AimTargetLooker::Setup(Transform* parent) {
  transform().SetParent(parent);
  transform().SetLocalPosition(Vec3(0));
  _active = true;
}

void AimTargetLooker::Update() {
  if (_active) transform().LookAt(_aimTarget->Position());
}

}  // namespace Trevanik::Kestrum::Util
