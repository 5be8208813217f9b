/*
 * Solves a two-bone limb in closed form: it finds where the middle joint must lie for the end to
 * meet the point, then turns both bones to pass through it. Lengths come from the local positions
 * of the children, so the bones are never stretched.
 */
#include "engine/animation/Limb.h"

namespace Engine {

namespace {

/// The rotation of a bone that runs along `localAxis` when it points along `direction` with its hinge on `hinge`.
Quat Oriented(Vec3 localAxis, Vec3 localBend, Vec3 direction, Vec3 hinge) {
  // Both matrices are orthonormal bases made the same way, so the transpose undoes the local one.
  // `direction` and `hinge` must be perpendicular unit vectors.
  const Vec3 localHinge = glm::normalize(glm::cross(localAxis, localBend));
  const glm::mat3 local(localAxis, localHinge, glm::cross(localAxis, localHinge));
  const glm::mat3 world(direction, hinge, glm::cross(direction, hinge));
  return glm::quat_cast(world * glm::transpose(local));
}

}  // namespace

void Limb::Reach(Vec3 point, Vec3 bendDirection) const {
  const float upperLength = glm::length(lower->LocalPosition());
  const float lowerLength = glm::length(end->LocalPosition());
  const Vec3 toPoint = (point - upper->Position()) / upper->WorldScale().y;
  const Vec3 along = Normalized(toPoint);
  const Vec3 hinge = Normalized(glm::cross(along, bendDirection));
  // There is no plane to bend in when the point lies on the upper joint or straight along the bend
  // direction, and the pose is left as it is.
  if (hinge == Vec3(0) || upperLength * lowerLength == 0) return;

  const float reach =
      std::clamp(glm::length(toPoint), std::abs(upperLength - lowerLength) + 1e-4f, upperLength + lowerLength);
  // The law of cosines places the joint. With bones of 3 and 4 and a reach of 5, it lies 1.8 ahead
  // and 2.4 aside. The clamp above keeps the triangle possible and the divisor above zero.
  const float ahead = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
  const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - ahead * ahead));
  const Vec3 joint = along * ahead + glm::cross(hinge, along) * aside;

  const Quat upperRotation = Oriented(lower->LocalPosition() / upperLength, bend, joint / upperLength, hinge);
  const Quat lowerRotation =
      Oriented(end->LocalPosition() / lowerLength, bend, glm::normalize(along * reach - joint), hinge);
  upper->SetRotation(upperRotation);
  // Both rotations were found in world space, so the upper one is taken out for the lower bone,
  // its child.
  lower->SetLocalRotation(glm::conjugate(upperRotation) * lowerRotation);
}

}  // namespace Engine
