#pragma once

#include "game/Game.h"

namespace Engine {
class AimController;
class AimIK;
class Animator;
class FullBodyIK;
}  // namespace Engine

namespace Trevanik::Kestrum::Humans {

class SecondaryHandSmoothRecoil;

/// Works on a body's animated pose once a frame.
class AnimatorController3rdPerson : public Component {
 public:
  virtual void Move(Vec3 direction, Vec3 target) = 0;

 protected:
  void Start() override;

  Handle<Animator> animator;
};

/// Runs a body's solvers by hand, in the order that leaves the weapon on target and both hands on the weapon.
class AnimatorController3rdPersonIK : public AnimatorController3rdPerson {
 public:
  void Move(Vec3 direction, Vec3 target) override;
  /// Of the aim, the turning of the root and the head's look alike.
  void SetWeights(float weight);
  void Validate(ContentCheck& check) const override;

  bool aimActive = false;
  Event<> onInitilized;

 private:
  void Start() override;
  void Read();
  void Aim();
  void SolveFullBody();
  void OnPreRead();
  void LookAtTarget();
  Quat KickedHandRotation() const;

  float headLookWeight = 1;
  Vec3 gunHoldOffset{0};   ///< In the weapon hand's space,
  Vec3 leftHandOffset{0};  ///< as is this.
  Handle<SecondaryHandSmoothRecoil> recoil;
  Handle<AimIK> aim;
  Handle<FullBodyIK> ik;
  Handle<AimController> aimController;
  Handle<Transform> head;

  Vec3 headLookAxis{0, 0, 1};
  Vec3 leftHandPosRelToRightHand{0};
  Quat leftHandRotRelToRightHand = kNoRotation;
  Vec3 aimTarget{0};
  Quat rightHandRotation = kNoRotation;
  bool _initialized = false;

  REFLECT(AnimatorController3rdPersonIK, AnimatorController3rdPerson,
          FIELDS(headLookWeight, gunHoldOffset, leftHandOffset, recoil, aim, ik, aimController, head))
};

/// Feeds a living body's aim target to its solvers after each frame's animation.
class ThirdPersonIKController : public Component {
 public:
  void SetStatus(bool active);
  void UpdateIKWeights(float weight);
  void OnImDead() { _amIDead = true; }
  void Setup() { _amIDead = false; }

  Handle<Transform> aimTarget;  ///< Nothing is solved without one.
  Event<> onInitilized;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnAnimatorControllerInitialized();
  AnimatorController3rdPersonIK& Controller();

  Handle<AnimatorController3rdPersonIK> _animatorController;
  bool _amIDead = false;

  REFLECT(ThirdPersonIKController, Component, FIELDS(aimTarget))
};

}  // namespace Trevanik::Kestrum::Humans
