#pragma once

#include "engine/animation/FullBodyIK.h"
#include "game/Game.h"

namespace Engine {
class AimIK;
}

namespace Trevanik::Kestrum::Humans {

enum class Handedness { Right, Left };
ENUM_NAMES(Handedness, Right, Left);

/// Kicks the arms and the weapon at each shot and eases them back, keeping the support hand on the weapon.
class SecondaryHandSmoothRecoil : public OffsetModifier {
 public:
  void Fire(float magnitude);
  /// Stretches the weight curve, from the next shot on.
  void SetRecoilTime(float seconds);
  /// The hands' rotations before this frame's solve.
  void SetHandRotations(Quat leftHandRotation, Quat rightHandRotation);
  bool IsFinished() const { return Time::Now() > endTime; }

  Quat rotationOffset = kNoRotation;  ///< The primary hand's kick, in world space.

 private:
  void OnModifyOffset() override;
  void Initiate();
  void PushEffectors();
  void KickPrimaryHand();
  void CarrySecondaryHand();
  void AfterFullBody();
  void AfterAim();
  void RestoreAimAxis();
  Effector Primary() const { return handedness == Handedness::Right ? Effector::RightHand : Effector::LeftHand; }
  Effector Secondary() const { return handedness == Handedness::Right ? Effector::LeftHand : Effector::RightHand; }

  Handle<AimIK> aimIK;
  Handle<AimIK> headIK;
  bool aimIKSolvedLast = false;
  Handedness handedness = Handedness::Right;
  bool twoHanded = true;
  Curve recoilWeight;
  float magnitudeRandom = 0.1f;
  Vec3 rotationRandom{0};
  Vec3 handRotationOffset{0};
  float blendTime = 0;  ///< Seconds to blend into a recoil that starts while one runs.
  std::vector<RecoilOffset> offsets;

  float magnitudeMlp = 1;
  double endTime = -1;
  Quat handRotation = kNoRotation;
  Quat secondaryHandRelativeRotation = kNoRotation;
  Quat randomRotation = kNoRotation;
  float length = 1;
  bool initiated = false;
  float blendWeight = 0;
  float w = 0;  ///< The eased recoil weight.
  Quat primaryHandRotation = kNoRotation;
  bool handRotationsSet = false;
  std::optional<Vec3> aimIKAxis;  ///< The aim solver's own axis, while it has been given another.

  REFLECT(SecondaryHandSmoothRecoil, OffsetModifier,
          FIELDS(aimIK, headIK, aimIKSolvedLast, handedness, twoHanded, recoilWeight, magnitudeRandom, rotationRandom,
                 handRotationOffset, blendTime, offsets))
};

}  // namespace Trevanik::Kestrum::Humans
