/*
 * Interpolates a value over time with cubics through the points, and reads those points from
 * content with strictly rising times, on which the divisions by a time difference rely.
 */
#include "engine/content/Curve.h"

#include <algorithm>

#include "engine/content/Reader.h"

namespace Engine {
namespace {

float Secant(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

/// The harmonic mean of the slopes on both sides, and level at a turning point: this is what rules out overshoot.
float SlopeAt(const std::vector<Vec2>& points, size_t index) {
  if (index == 0) return Secant(points[0], points[1]);
  const float before = Secant(points[index - 1], points[index]);
  if (index + 1 == points.size()) return before;
  const float after = Secant(points[index], points[index + 1]);
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. A flat side makes the product 0, so the sum is not
  // divided by when both are 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (points.empty()) return 0;
  // Negated so that a NaN time also ends here.
  if (!(time > points.front().x)) return points.front().y;
  if (time >= points.back().x) return points.back().y;

  // Past the checks above there are at least two points and the last lies beyond `time`, so the
  // scan stays in range.
  size_t next = 1;
  while (points[next].x < time) ++next;
  const Vec2 from = points[next - 1];
  const Vec2 to = points[next];
  const float span = to.x - from.x;
  const float t = (time - from.x) / span;
  const float bend = SlopeAt(points, next - 1) * (1 - t) - SlopeAt(points, next) * t;
  return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void Curve::Read(const Node& node, Reader& reader) {
  if (node.IsScalar()) {
    points = {{0, reader.Read<float>(node)}};
    return;
  }
  reader.Read(points, node);
  const auto outOfOrder = [](Vec2 earlier, Vec2 later) { return earlier.x >= later.x; };
  if (std::adjacent_find(points.begin(), points.end(), outOfOrder) != points.end()) reader.Fail(node, "rising times");
}

}  // namespace Engine
