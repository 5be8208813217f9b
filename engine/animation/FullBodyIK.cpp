/*
 * Adjusts an already animated pose in three ways: a solver shifts the chest and hands by summed
 * offsets, recoils add to those offsets, and hit reactions turn bones directly. Offsets last for
 * one solve, so whatever contributes must add them again each time, as modifiers do when
 * onModifyOffsets is raised. Hit reactions bypass the solver and run from their own late-update
 * listener.
 */
#include "engine/animation/FullBodyIK.h"

#include "engine/content/ContentCheck.h"

namespace Engine {

namespace {

constexpr float kNegligibleOffset = 1e-4f;

// Reach() turns the two arm bones and would carry the hand round with them, so the hand's world
// rotation is saved and put back. The present bend direction keeps the elbow on its side.
void MoveHand(const Limb& arm, Vec3 point) {
  if (Distance(arm.end->Position(), point) < kNegligibleOffset) return;
  const Quat rotation = arm.end->Rotation();
  arm.Reach(point, arm.BendDirection());
  arm.end->SetRotation(rotation);
}

}  // namespace

Transform& FullBodyIK::Bone(Effector effector) const {
  if (effector == Effector::Body) return *_chest;
  return *(effector == Effector::LeftHand ? _leftArm : _rightArm).end;
}

void FullBodyIK::Solve() {
  onModifyOffsets.Raise();
  onPreRead.Raise();
  // Both targets are taken before the body leans. Leaning moves the arms too, so reading the hands
  // afterwards would add the lean to their offsets.
  const Vec3 left = _leftArm.end->Position() + Offset(Effector::LeftHand);
  const Vec3 right = _rightArm.end->Position() + Offset(Effector::RightHand);
  LeanBody();
  MoveHand(_leftArm, left);
  MoveHand(_rightArm, right);
  _offsets = {};
  onSolved.Raise();
}

void FullBodyIK::LeanBody() {
  const Vec3 offset = Offset(Effector::Body);
  if (glm::length(offset) < kNegligibleOffset) return;
  const Vec3 toChest = _chest->Position() - _spine->Position();
  // The spine turns by the angle between the old and the wanted chest direction. The chest
  // therefore swings on an arc, and its distance from the spine does not change.
  _spine->SetRotation(FromToRotation(toChest, toChest + offset) * _spine->Rotation());
}

void FullBodyIK::Validate(ContentCheck& check) const {
  check.Require(_spine && _chest, "_spine", "a spine and a chest");
  check.Require(_leftArm.upper && _leftArm.lower && _leftArm.end, "_leftArm", "three bones");
  check.Require(_rightArm.upper && _rightArm.lower && _rightArm.end, "_rightArm", "three bones");
}

// The solver is looked up only here, so one assigned later is not heard until the next enabling.
// The weight is read at each solve.
void OffsetModifier::OnEnable() {
  if (!ik) return;
  Listen(ik->onModifyOffsets, [this] {
    if (weight > 0) OnModifyOffset();
  });
}

void RecoilOffset::Start() {
  const Vec3 carried = _latest * carryOver;
  // The length is capped and the direction kept: a last push of 0.3 with a carry-over of 0.5
  // leaves 0.15, cut to 0.1 by the default limit.
  _carried = Normalized(carried) * std::min(glm::length(carried), maxCarriedOffset);
}

void RecoilOffset::Apply(FullBodyIK& ik, Quat rotation, float weight, float length, float timeLeft) {
  // The carried part fades in step with the time left: with 0.1 of 0.4 seconds to go, a quarter of
  // it remains. The sum is stored before it is shared out, because Start() carries over from it.
  _latest = rotation * offset * weight + _carried * InverseLerp(0, length, timeLeft);
  for (const auto& [effector, share] : effectors) ik.Offset(effector) += _latest * share;
}

void HitReaction::OnEnable() {
  // An infinite time is past the end of any finite curve, so nothing reacts until Hit() sets it to
  // 0.
  _time = INFINITY;
  Listen(Runtime::Current().On(Phase::LateUpdates), &HitReaction::Apply);
}

void HitReaction::Hit(const Transform& struck, Vec3 force, Vec3 point) {
  // Flinches are cleared only when the last reaction is over. During one, `shown` survives and
  // becomes `carried`, so a second blow starts from the present pose without a jump.
  if (!IsReacting()) _flinches.assign(_bones.size(), {});
  for (size_t i = 0; i < _bones.size(); ++i) {
    const auto& [bone, degrees] = _bones[i];
    // The blow tips the bone over, and twists it when it lands off the middle.
    const Vec3 lever = Normalized(kUp * 0.25f + Flattened(point - bone->Position()));
    _flinches[i].turn = glm::cross(lever, force) * (bone == &struck ? 2 * degrees : degrees);
    _flinches[i].carried = _flinches[i].shown;
  }
  _time = 0;
}

void HitReaction::Apply() {
  if (!IsReacting()) return;
  _time += Time::Delta();
  if (weight <= 0) return;
  const float strength = _strength.Evaluate(_time);
  // What was carried fades over the first quarter of the curve: 0.2 seconds of a 0.8-second one.
  const float carried = 1 - InverseLerp(0, _strength.Duration() / 4, _time);
  for (size_t i = 0; i < _bones.size(); ++i) {
    Flinch& flinch = _flinches[i];
    flinch.shown = flinch.turn * strength + flinch.carried * carried;
    const float degrees = glm::length(flinch.shown);
    Transform& bone = *_bones[i].bone;
    // The threshold also keeps the division for the axis away from a zero length.
    if (degrees > 0.01f) bone.SetRotation(AngleAxis(degrees * weight, flinch.shown / degrees) * bone.Rotation());
  }
}

}  // namespace Engine
