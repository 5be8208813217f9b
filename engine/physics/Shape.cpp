/*
 * Answers line, nearest-point, normal and size queries for boxes and capsules. Points and
 * directions are turned into the shape's own axes, solved there, and turned back where the result
 * is a vector. ClosestPoint and Extents treat both kinds as a core of `halfSize` swollen by
 * `radius`, so a box needs a radius of 0 and a capsule needs 0 in `halfSize.x` and `halfSize.z`.
 */
#include "engine/physics/Shape.h"

namespace Engine {
namespace {

using Crossing = CollisionShape::Crossing;
constexpr float kParallel = 1e-8f;

/// Narrows `span` to where a line is within `half` of zero on one axis; false when nothing is left.
bool ClipToSlab(Crossing& span, float origin, float direction, float half) {
  // A line parallel to the slab is inside for its whole length or not at all, and dividing would
  // blow up.
  if (std::abs(direction) < kParallel) return std::abs(origin) <= half;
  const float a = (-half - origin) / direction;
  const float b = (half - origin) / direction;
  // A negative direction swaps the two ends: origin 5, direction -1 and half 1 give a = 6 and b =
  // 4, so the span is 4 to 6.
  span.enter = std::max(span.enter, std::min(a, b));
  span.exit = std::min(span.exit, std::max(a, b));
  return span.enter <= span.exit;
}

std::optional<Crossing> CrossBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
  Crossing span{-INFINITY, INFINITY};
  for (int axis = 0; axis < 3; ++axis) {
    if (!ClipToSlab(span, origin[axis], direction[axis], halfSize[axis])) return std::nullopt;
  }
  return span;
}

/// Where a line is within `radius` of zero; `direction` may have any length.
std::optional<Crossing> CrossRound(Vec3 origin, Vec3 direction, float radius) {
  const float rate = glm::dot(direction, direction);
  const float nearest = rate < kParallel ? 0 : -glm::dot(origin, direction) / rate;
  const Vec3 miss = origin + direction * nearest;
  const float slack = radius * radius - glm::dot(miss, miss);
  if (slack < 0) return std::nullopt;
  // No direction means the line runs along the capsule's axis: it stays inside this round part for
  // ever, and ClipToSlab or the caps set the ends.
  const float half = rate < kParallel ? INFINITY : std::sqrt(slack / rate);
  return Crossing{nearest - half, nearest + half};
}

std::optional<Crossing> CrossCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
  std::optional<Crossing> span = CrossRound(Flattened(origin), Flattened(direction), radius);
  // The end caps lie within the endless cylinder, so a line that misses it misses them too.
  if (!span) return std::nullopt;
  // A line can pass beyond the straight side and still cross a cap, so this is not yet a miss.
  if (!ClipToSlab(*span, origin.y, direction.y, halfLength)) span.reset();
  for (const float end : {-halfLength, halfLength}) {
    const std::optional<Crossing> cap = CrossRound(origin - kUp * end, direction, radius);
    // A capsule is convex, so the parts join into one stretch from the earliest entry to the
    // latest exit.
    if (cap) span = span ? Crossing{std::min(span->enter, cap->enter), std::max(span->exit, cap->exit)} : cap;
  }
  return span;
}

}  // namespace

std::optional<Crossing> CollisionShape::Cross(const Ray& line) const {
  const Vec3 offset = line.origin - center;
  // The offset from the centre to the nearest point of the line, correct only for a unit
  // direction. It rejects far lines before any rotation.
  const Vec3 miss = offset - line.direction * glm::dot(offset, line.direction);
  if (glm::dot(miss, miss) > reach * reach) return std::nullopt;

  const Quat toLocal = glm::conjugate(rotation);
  if (kind == Kind::Box) return CrossBox(toLocal * offset, toLocal * line.direction, halfSize);
  return CrossCapsule(toLocal * offset, toLocal * line.direction, halfSize.y, radius);
}

Vec3 CollisionShape::ClosestPoint(Vec3 point) const {
  const Vec3 core = center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
  return MoveTowards(core, point, radius);
}

Vec3 CollisionShape::NormalAt(Vec3 surfacePoint) const {
  const Vec3 local = glm::conjugate(rotation) * (surfacePoint - center);
  if (kind == Kind::Capsule) return rotation * Normalized(local - glm::clamp(local, -halfSize, halfSize));

  const Vec3 depth = halfSize - glm::abs(local);
  // The face with the least depth is the one the point lies on. With halfSize (1, 2, 3) and local
  // (1, 0.5, 0) the depths are 0, 1.5 and 3, so the normal is +X.
  const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
  Vec3 normal{0};
  normal[axis] = local[axis] < 0 ? -1 : 1;
  return rotation * normal;
}

Vec3 CollisionShape::Extents() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

}  // namespace Engine
