#pragma once

#include "engine/Engine.h"

namespace Engine {

/// An arm or a leg: two bones and a hinge, placed by where the hand or foot should be.
struct Limb {
  /// Brings `end` as near to `point` as it reaches, with the hinge pointing toward `bendDirection`.
  void Reach(Vec3 point, Vec3 bendDirection) const;
  /// Where the hinge points now.
  Vec3 BendDirection() const { return upper->TransformDirection(bend); }

  Handle<Transform> upper, lower, end;
  Vec3 bend{0, 0, 1};  ///< Where the knee or elbow points, in the bones' own space.
  RECORD(FIELDS(upper, lower, end, bend))
};

}  // namespace Engine
