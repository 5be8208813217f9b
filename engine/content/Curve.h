#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

class Reader;
struct Node;

/// A smooth function through authored points that never overshoots them; level beyond the first and the last.
/// In content: `[[0, 0], [0.2, 1], [1, 0]]`, or one number for a constant.
struct Curve {
  /// 0 with no points.
  float Evaluate(float time) const;
  float Duration() const { return points.empty() ? 0 : points.back().x; }
  void Read(const Node& node, Reader& reader);

  std::vector<Vec2> points;  ///< (time, value), by rising time.

  RECORD(FIELDS(points))
};

}  // namespace Engine
