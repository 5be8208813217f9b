/*
 * Aims in two ways that can work together: AimIK turns a chain of bones until a line carried by
 * the last one meets the target, and AimController turns the whole object when the target lies too
 * far to the side.
 */
#include "engine/animation/AimIK.h"

namespace Engine {

namespace {

float Pitch(Vec3 direction) { return std::atan2(-direction.y, glm::length(Flattened(direction))) * kRadToDeg; }

}  // namespace

void AimIK::Solve() {
  if (target) position = target->Position();
  if (weight > 0 && aimTransform && !_bones.empty() && aimTransform->IsWithin(*_bones.back().bone)) {
    // Each bone turns a share of what the bones before it left over: shares of 0.5 and 1 halve the
    // error and then close it.
    for (const auto& [bone, share] : _bones) Turn(*bone, share * Clamp01(weight));
  }
  // Raised even when no bone was turned.
  onSolved.Raise();
}

/// Swings the point of the line of fire that is as far from the bone as the target onto the target. Yaw and pitch are
/// turned apart, which leaves no roll.
void AimIK::Turn(Transform& bone, float share) const {
  const Vec3 pivot = bone.Position();
  const Vec3 wanted = position - pivot;
  const float distance = std::max(glm::length(wanted), _minDistance);
  const Vec3 origin = aimTransform->Position() - pivot;
  const Vec3 direction = aimTransform->TransformDirection(Normalized(axis));
  const float ahead = glm::dot(origin, direction);
  // For a line that starts 3 squarely to the side of the bone and a distance of 5, 25 - 9 = 16
  // puts the point 4 ahead. The clamp below avoids the root of a negative number.
  const float squaredRun = ahead * ahead - glm::dot(origin, origin) + distance * distance;
  const Vec3 actual = origin + direction * (std::sqrt(std::max(0.0f, squaredRun)) - ahead);

  const float yaw = Yaw(actual);
  const Quat pitch = AngleAxis((Pitch(wanted) - Pitch(actual)) * share, AngleAxis(yaw, kUp) * kRight);
  bone.SetRotation(AngleAxis(DeltaAngle(yaw, Yaw(wanted)) * share, kUp) * pitch * bone.Rotation());
}

void AimController::Step() {
  if (!target || weight <= 0 || std::exchange(_steppedFrame, Time::Frame()) == Time::Frame()) return;
  const Vec3 toTarget = Normalized(Flattened(target->Position() - transform().Position()));
  if (toTarget == Vec3(0)) return;

  const float angle = DeltaAngle(Yaw(transform().Forward()), Yaw(toTarget));
  // With maxRootAngle 45 and weight 1, a target 70 degrees aside leaves an excess of 25; at weight
  // 0.5 the limit widens to 112.5.
  const float limit = std::max(0.0f, Lerp(180.0f, maxRootAngle, weight));
  const float excess = angle - std::clamp(angle, -limit, limit);
  if (excess == 0) return;
  const float share = _turnTime > 0 ? 1 - std::exp(-Time::Delta() / _turnTime) : 1;
  transform().SetRotation(AngleAxis(excess * share, kUp) * transform().Rotation());
}

}  // namespace Engine
