#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// An upright box; empty until it has been given a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Add(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The box round this one once it is moved by an affine matrix.
  Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// May answer true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace Engine
