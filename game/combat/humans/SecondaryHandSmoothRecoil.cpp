/*
 * Layers a recoil kick over full-body IK. Fire() picks the random parts and starts the clock, and
 * OnModifyOffset() turns the curve's current value into effector offsets and hand rotations before
 * the solve. The solver callbacks then turn the hand bones and solve the head last. An aim solver
 * that runs after the body gets a changed axis for that solve, which is put back afterwards.
 */
#include "game/combat/humans/SecondaryHandSmoothRecoil.h"

#include "engine/animation/AimIK.h"

namespace Trevanik::Kestrum::Humans {

namespace {

constexpr float kShortestRecoil = 0.05f;
constexpr float kHandTurnRate = 5;

void TurnToward(Transform& bone, Quat rotation) {
  bone.SetRotation(Lerp(bone.Rotation(), rotation, Time::Delta() * kHandTurnRate));
}

}  // namespace

void SecondaryHandSmoothRecoil::Fire(float magnitude) {
  // Randomness only adds: a magnitude of 2 with magnitudeRandom 0.1 gives 2 to 2.2.
  magnitudeMlp = magnitude + Random::Range(0.0f, 1.0f) * magnitude * magnitudeRandom;
  randomRotation = Euler(rotationRandom * Random::Range(0.0f, 1.0f));
  for (RecoilOffset& offset : offsets) offset.Start();
  // Reads the old endTime, so it must come before the update below. A shot during a running recoil
  // blends in from 0; otherwise the curve applies in full.
  blendWeight = Time::Now() < endTime ? 0 : 1;
  length = recoilWeight.Duration();
  endTime = Time::Now() + length;
}

void SecondaryHandSmoothRecoil::SetRecoilTime(float seconds) {
  // An empty curve would make the division below fail.
  if (recoilWeight.Duration() <= 0) return;
  // A curve of 0.5 s fitted to 0.1 s is scaled by 0.2. Fire() copies the new duration into length,
  // so a running recoil keeps its own.
  const float stretch = std::max(seconds, kShortestRecoil) / recoilWeight.Duration();
  for (Vec2& point : recoilWeight.points) point.x *= stretch;
}

void SecondaryHandSmoothRecoil::SetHandRotations(Quat leftHandRotation, Quat rightHandRotation) {
  primaryHandRotation = handedness == Handedness::Left ? leftHandRotation : rightHandRotation;
  handRotationsSet = true;
}

void SecondaryHandSmoothRecoil::OnModifyOffset() {
  // Covers a frame in which the aim solver did not run and AfterAim() had no chance to restore the
  // axis.
  RestoreAimAxis();
  if (!initiated) Initiate();
  if (Time::Now() >= endTime) {
    rotationOffset = kNoRotation;
    return;
  }

  PushEffectors();
  KickPrimaryHand();
  if (twoHanded) CarrySecondaryHand();
  if (!aimIKSolvedLast || !aimIK || !aimIK->aimTransform) return;

  // The aim solver would turn the kick away again: it is given the direction that the muzzle had before it.
  aimIKAxis = aimIK->axis;
  const Quat muzzle = aimIK->aimTransform->Rotation();
  // After the kick, rotationOffset * muzzle * the new axis equals muzzle * the old axis, so the
  // solver sees no error to correct.
  aimIK->axis = glm::conjugate(muzzle) * glm::conjugate(rotationOffset) * muzzle * aimIK->axis;
}

void SecondaryHandSmoothRecoil::Initiate() {
  initiated = true;
  // Switched off so that it runs only when called from the callbacks below, after the body or aim
  // solve.
  if (headIK) headIK->SetEnabled(false);
  ListenForLife(ik->onSolved, &SecondaryHandSmoothRecoil::AfterFullBody);
  if (aimIK) ListenForLife(aimIK->onSolved, &SecondaryHandSmoothRecoil::AfterAim);
}

void SecondaryHandSmoothRecoil::PushEffectors() {
  const auto timeLeft = static_cast<float>(endTime - Time::Now());
  blendWeight = blendTime > 0 ? std::min(blendWeight + Time::Delta() / blendTime, 1.0f) : 1;
  w = Lerp(w, recoilWeight.Evaluate(length - timeLeft) * magnitudeMlp, blendWeight);

  const bool isAimed = aimIK && aimIK->aimTransform && !aimIKSolvedLast;
  const Quat look = isAimed ? LookRotation(aimIK->position - aimIK->aimTransform->Position(), ik->transform().Up())
                            : ik->transform().Rotation();
  for (RecoilOffset& offset : offsets) offset.Apply(*ik, look * randomRotation, w, length, timeLeft);
}

void SecondaryHandSmoothRecoil::KickPrimaryHand() {
  // Rotations handed in serve one frame; without fresh ones the bone's current rotation is used.
  if (!std::exchange(handRotationsSet, false)) primaryHandRotation = ik->Bone(Primary()).Rotation();
  rotationOffset = Lerp(kNoRotation, Euler(randomRotation * primaryHandRotation * handRotationOffset), w);
  handRotation = rotationOffset * primaryHandRotation;
}

void SecondaryHandSmoothRecoil::CarrySecondaryHand() {
  const Transform& primary = ik->Bone(Primary());
  const Transform& secondary = ik->Bone(Secondary());
  secondaryHandRelativeRotation = glm::conjugate(primary.Rotation()) * secondary.Rotation();
  const Vec3 relative = primary.InverseTransformDirection(secondary.Position() - primary.Position());
  // Moves the support hand to where it would be if fixed to the kicked primary hand. With no
  // rotation kick, and the primary bone at primaryHandRotation, this is just the primary hand's
  // offset.
  ik->Offset(Secondary()) = primary.Position() + ik->Offset(Primary()) + handRotation * relative - secondary.Position();
}

void SecondaryHandSmoothRecoil::AfterFullBody() {
  if (Time::Now() < endTime) {
    TurnToward(ik->Bone(Primary()), handRotation);
    // Follows the primary bone as just turned, so the order of these two lines matters.
    if (twoHanded) TurnToward(ik->Bone(Secondary()), ik->Bone(Primary()).Rotation() * secondaryHandRelativeRotation);
  }
  if (!aimIKSolvedLast && headIK) headIK->Solve();
}

void SecondaryHandSmoothRecoil::AfterAim() {
  if (!aimIKSolvedLast) return;
  RestoreAimAxis();
  if (headIK) headIK->Solve();
}

void SecondaryHandSmoothRecoil::RestoreAimAxis() {
  if (aimIKAxis) aimIK->axis = *std::exchange(aimIKAxis, std::nullopt);
}

}  // namespace Trevanik::Kestrum::Humans
