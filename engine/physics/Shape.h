#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A box, sphere or capsule placed in the world.
struct CollisionShape {
  /// A sphere is a capsule with no length.
  enum class Kind { Box, Capsule };

  /// The stretch of a line that lies inside a shape, as distances along it; either may be negative.
  struct Crossing {
    float enter = 0;
    float exit = 0;
  };

  std::optional<Crossing> Cross(const Ray& line) const;
  /// The point itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  Vec3 NormalAt(Vec3 surfacePoint) const;
  /// Half the size of the upright box round the shape.
  Vec3 Extents() const;
  bool operator==(const CollisionShape&) const = default;

  Kind kind = Kind::Box;
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize{0};  ///< Of a box; a capsule's axis runs `halfSize.y` each way along its own Y.
  float radius = 0;  ///< Of a capsule.
  float reach = 0;   ///< No part is further from the centre.
};

}  // namespace Engine
