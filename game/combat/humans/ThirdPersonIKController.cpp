/*
 * Poses a body by hand once a frame, after its animation. LateUpdate hands the target's position
 * to Move, which notes how the left hand sits against the right, aims, solves the full body, aims
 * again and turns the head. Start switches the solvers off as components, which leaves their
 * timing to Move. The grip that Read stores is shared by SolveFullBody and OnPreRead, so Read has
 * to come first.
 */
#include "game/combat/humans/ThirdPersonIKController.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentCheck.h"
#include "game/combat/humans/SecondaryHandSmoothRecoil.h"

namespace Trevanik::Kestrum::Humans {

void AnimatorController3rdPerson::Start() { animator = GetComponent<Animator>(); }

void AnimatorController3rdPersonIK::Start() {
  AnimatorController3rdPerson::Start();
  ListenForLife(ik->onPreRead, &AnimatorController3rdPersonIK::OnPreRead);
  aim->SetEnabled(false);
  ik->SetEnabled(false);
  aimController->SetEnabled(false);
  // Stores the body's forward in the head's own space, so the head should face along the body at
  // this moment. LookAtTarget turns the axis back by the head's current rotation to learn where
  // the face points.
  headLookAxis = head->InverseTransformDirection(transform().Forward());
  onInitilized.Raise();
  _initialized = true;
}

void AnimatorController3rdPersonIK::SetWeights(float weight) {
  aimController->weight = weight;
  aim->weight = weight;
  headLookWeight = weight;
}

void AnimatorController3rdPersonIK::Move(Vec3 /*direction*/, Vec3 target) {
  if (!_initialized) return;
  aimTarget = target;
  // The grip is read from the animated pose, before any solver moves the hands.
  Read();
  if (aimActive) Aim();
  SolveFullBody();
  if (!aimActive) return;
  // The full-body solve has moved the arms since the first pass, so the aim is solved again.
  Aim();
  LookAtTarget();
}

void AnimatorController3rdPersonIK::Read() {
  const Transform& left = ik->Bone(Effector::LeftHand);
  const Transform& right = ik->Bone(Effector::RightHand);
  leftHandPosRelToRightHand = right.InverseTransformDirection(left.Position() - right.Position());
  // Chosen so that right * relative gives left. With the right hand at 90 degrees about an axis
  // and the left at 120, it holds 30; a kick of the right to 100 then puts the left at 130.
  leftHandRotRelToRightHand = glm::conjugate(right.Rotation()) * left.Rotation();
}

void AnimatorController3rdPersonIK::Aim() {
  aim->position = aimTarget;
  aim->Solve();
  aimController->Step();
}

void AnimatorController3rdPersonIK::SolveFullBody() {
  // Taken before the solve because KickedHandRotation builds on it, both in OnPreRead and after
  // the solve.
  rightHandRotation = ik->Bone(Effector::RightHand).Rotation();
  ik->Offset(Effector::RightHand) += rightHandRotation * gunHoldOffset;
  if (recoil) recoil->SetHandRotations(rightHandRotation * leftHandRotRelToRightHand, rightHandRotation);
  ik->Solve();
  // Written after the solve so that the hands end with these rotations. Both start from the same
  // kicked rotation, which keeps the grip.
  ik->Bone(Effector::RightHand).SetRotation(KickedHandRotation());
  ik->Bone(Effector::LeftHand).SetRotation(KickedHandRotation() * leftHandRotRelToRightHand);
}

void AnimatorController3rdPersonIK::OnPreRead() {
  // Includes the offset gathered so far, so whatever shifts the right hand carries the left along.
  const Vec3 rightHand = ik->Bone(Effector::RightHand).Position() + ik->Offset(Effector::RightHand);
  const Vec3 leftHand = rightHand + KickedHandRotation() * (leftHandPosRelToRightHand + leftHandOffset);
  ik->Offset(Effector::LeftHand) = leftHand - ik->Bone(Effector::LeftHand).Position();
}

void AnimatorController3rdPersonIK::LookAtTarget() {
  const Quat look = FromToRotation(head->TransformDirection(headLookAxis), aimTarget - head->Position());
  // A weight of 0 keeps the animated head, and 1 turns it fully to the target.
  head->SetRotation(Lerp(kNoRotation, look, headLookWeight) * head->Rotation());
}

Quat AnimatorController3rdPersonIK::KickedHandRotation() const {
  return recoil ? recoil->rotationOffset * rightHandRotation : rightHandRotation;
}

void AnimatorController3rdPersonIK::Validate(ContentCheck& check) const {
  check.Require(aim && ik && aimController && head, "aim", "aim, ik, aimController and head");
}

void ThirdPersonIKController::Awake() {
  ListenForLife(Controller().onInitilized, &ThirdPersonIKController::OnAnimatorControllerInitialized);
}

void ThirdPersonIKController::OnAnimatorControllerInitialized() {
  Controller().onInitilized.RemoveAll(this);
  onInitilized.Raise();
}

AnimatorController3rdPersonIK& ThirdPersonIKController::Controller() {
  if (!_animatorController) _animatorController = GetComponent<AnimatorController3rdPersonIK>();
  return *_animatorController;
}

void ThirdPersonIKController::SetStatus(bool active) { Controller().aimActive = active; }

void ThirdPersonIKController::UpdateIKWeights(float weight) { Controller().SetWeights(weight); }

void ThirdPersonIKController::LateUpdate() {
  if (_amIDead || !aimTarget) return;
  Controller().Move(Normalized(aimTarget->Position() - transform().Position()), aimTarget->Position());
}

}  // namespace Trevanik::Kestrum::Humans
