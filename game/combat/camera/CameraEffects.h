#pragma once

#include "engine/camera/VirtualCamera.h"
#include "game/combat/data/FightArea.h"

namespace Trevanik::Kestrum::Util {

/// The half-second blend with which the player's cameras hand over to each other.
void BlendToCamera(VirtualCamera* camera);

/// Eases the fight camera's field of view toward a target.
class CameraFOVUpdater : public Component {
 public:
  void UpdateFOV(float targetFov);
  void EndFovPass() { _active = false; }

 private:
  void Update() override;

  float _fovPassInSec = 1;  ///< Each frame closes its own share of this of the gap.
  Handle<FreeLookCamera> _freeLookCam;
  float _minDiffToStop = 0.1f;
  float _targetFov = 0;
  bool _active = false;

  REFLECT(CameraFOVUpdater, Component, FIELDS(_fovPassInSec, _freeLookCam, _minDiffToStop))
};

struct CameraPointOffset {
  CameraPointType cameraPointType = CameraPointType::Right;
  Vec3 offset{0};
  RECORD(FIELDS(cameraPointType, offset))
};

/// Shifts the fight camera sideways, so that the player stands clear of the crosshair.
class CameraPointOffsetController : public Component {
 public:
  /// Only the offset's X is used.
  void UpdateCameraOffset(CameraPointType type);
  /// Zero for a type that is not listed.
  Vec3 GetPointOffsetByType(CameraPointType type) const;
  const CameraPointOffset* GetCameraPointOffsetByType(CameraPointType type) const;

 private:
  Handle<FreeLookCamera> _freeLookCam;
  std::vector<CameraPointOffset> _cameraPointOffsets;

  REFLECT(CameraPointOffsetController, Component, FIELDS(_freeLookCam, _cameraPointOffsets))
};

/// Shakes the fight camera, fading evenly to nothing.
class CameraShaker : public Component {
 public:
  void ShakeTheCamera(float amplitude, float totalTimeInSec);
  void SetMultiChannelPerlinsAmplitude(float amplitude);

 private:
  void Update() override;

  Handle<FreeLookCamera> _freeLookCam;
  bool _active = false;
  float _amplitude = 1;
  float _timer = 0;  ///< 0 to 1.
  float _totalTimeInSec = 1;

  REFLECT(CameraShaker, Component, FIELDS(_freeLookCam))
};

/// Bobs the point that the fight camera looks at, up and back between one shot and the next.
class RifleAttackCameraAnimationController : public Component {
 public:
  void SetRifleRecoilObject(Transform* recoilObject);
  void TriggerRifleAttackCameraAnimation(float magnitude, float fireRate);

 private:
  Handle<Transform> _rifleRecoilObject;
  float _localStartY = 0;
};

/// Always faces the aim target, for a camera to follow.
class AimTargetLooker : public Component {
 public:
  void Setup(Transform* parent);

 private:
  void Update() override;

  Handle<Transform> _aimTarget;
  bool _active = false;

  REFLECT(AimTargetLooker, Component, FIELDS(_aimTarget))
};

}  // namespace Trevanik::Kestrum::Util
