/*
 * Moves upright boxes by matrices and tests them against a projection's six planes, working from
 * centre and half size instead of eight corners.
 */
#include "engine/render/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has its limits reversed, so its size would be meaningless.
  if (IsEmpty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x and w - x are both at least 0 inside.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() * 0.5f;
  return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
    // Tests the corner furthest along the plane's normal; only the sign matters, so planes need no
    // unit length.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

}  // namespace Engine
