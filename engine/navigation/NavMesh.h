#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

namespace Engine {

/// The walkable area over a set of solids, and the ways across it.
class NavMesh {
 public:
  /// All that decides the result of a bake.
  struct Source {
    bool operator==(const Source&) const = default;

    std::vector<CollisionShape> solids;
    Vec3 min{0}, max{0};
    float agentRadius = 0, agentHeight = 0, stepHeight = 0, maxSlope = 0, cellSize = 0;
  };

  struct Path {
    std::vector<Vec3> corners;  ///< Without the start.
    bool isComplete = false;    ///< Otherwise it ends as near as it can get.
  };

  explicit NavMesh(Source source);
  ~NavMesh();

  const Source& GetSource() const { return _source; }
  /// None when nothing walkable is within a couple of metres.
  std::optional<Vec3> Nearest(Vec3 point) const;
  Path FindPath(Vec3 from, Vec3 to) const;
  /// The point moved up or down, by a step or so, onto the solid under it.
  Vec3 Grounded(Vec3 point) const;

 private:
  struct Baked;

  Source _source;
  std::unique_ptr<Baked> _baked;  ///< Null when nothing is walkable.
};

}  // namespace Engine
