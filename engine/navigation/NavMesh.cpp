/*
 * Bakes the solids inside a box into a Detour mesh and answers nearest-point and path queries on
 * it. BakePolygons samples the solids into Recast columns and reduces these to polygons, which
 * Baked packs into a mesh with its query and filter. When no polygon comes out, _baked stays null
 * and both queries answer empty. Mesh heights are only about as fine as the cells, so Nearest
 * finishes with Grounded, which casts a ray onto the solids themselves, while FindPath returns its
 * corners as the mesh has them.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kMaxPathLength = 256;
constexpr int kMinRegionCells = 8;
// Half sizes of the search box: 2 to each side, 1.5 up and down.
constexpr Vec3 kSearchExtents{2, 1.5f, 2};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked.");
}

// Rounds up, but forgives a thousandth of a cell so that float noise adds none: 0.4 / 0.1 gives 4,
// and 0.26 / 0.25 gives 2.
int Cells(float length, float cellSize) { return static_cast<int>(std::ceil(length / cellSize - 1e-3f)); }

/// Columns are sampled at their centres, which a thin wall or pole would slip between.
CollisionShape Thickened(CollisionShape solid, float cellSize) {
  if (solid.kind == CollisionShape::Kind::Capsule) {
    // A column's centre is at most 0.71 cells from any point of its square, so a radius of 0.75
    // always covers one.
    solid.radius = std::max(solid.radius, cellSize * 0.75f);
  } else {
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    for (int axis = 0; axis < 3; ++axis) {
      // How far the axis leans into the horizontal. An upright box has 0 for its vertical axis, so
      // a thin floor keeps its thickness, while a thin wall grows to half a cell on each side.
      const float level = std::abs(axes[axis].x) + std::abs(axes[axis].z);
      solid.halfSize[axis] = std::max(solid.halfSize[axis], cellSize * 0.5f * level);
    }
  }
  solid.reach = glm::length(solid.halfSize) + solid.radius;
  return solid;
}

/// Fills the columns that a solid stands in, so that nothing is walkable inside it.
void Rasterize(rcContext& context, const CollisionShape& solid, const NavMesh::Source& source, rcHeightfield& field) {
  const glm::ivec3 last{field.width - 1, 0, field.height - 1};
  const auto cellOf = [&](Vec3 point) { return glm::clamp(glm::ivec3((point - source.min) / field.cs), {}, last); };
  const glm::ivec3 from = cellOf(solid.center - solid.Extents()), to = cellOf(solid.center + solid.Extents());
  const float height = source.max.y - source.min.y;
  const float minUpness = std::cos(source.maxSlope * kDegToRad);

  for (int z = from.z; z <= to.z; ++z) {
    for (int x = from.x; x <= to.x; ++x) {
      // The ray starts on the floor of the box, so enter and exit are heights above source.min.y.
      const Ray column{source.min + Vec3(x + 0.5f, 0, z + 0.5f) * field.cs, kUp};
      const std::optional<CollisionShape::Crossing> span = solid.Cross(column);
      if (!span || span->exit <= 0 || span->enter >= height) continue;
      // A solid cut off by the top of the box has no surface to stand on there. A maxSlope of 46
      // degrees asks for a normal with y of at least 0.69.
      const bool isWalkable = span->exit < height && solid.NormalAt(column.At(span->exit)).y >= minUpness;
      const int bottom = static_cast<int>(std::max(span->enter, 0.0f) / kCellHeight);
      // Bottom rounds down and top rounds up, and a sheet with both at 0.5 still fills cell 5 to
      // 6.
      const int top = std::max(Cells(std::min(span->exit, height), kCellHeight), bottom + 1);
      // The closing 1 lets the walkable mark win when merged spans have tops within one cell of
      // each other.
      Require(rcAddSpan(&context, field, x, z, bottom, top, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
    }
  }
}

Owned<rcPolyMesh> BakePolygons(const NavMesh::Source& source) {
  rcContext context(false);
  const Vec3 size = source.max - source.min;
  const int headroom = Cells(source.agentHeight, kCellHeight);
  const int climb = Cells(source.stepHeight, kCellHeight);

  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, Cells(size.x, source.cellSize), Cells(size.z, source.cellSize),
                              &source.min.x, &source.max.x, source.cellSize, kCellHeight));
  for (const CollisionShape& solid : source.solids)
    Rasterize(context, Thickened(solid, source.cellSize), source, field);
  // Unmarks surfaces with too little room above for the agent. The compact field copies the marks,
  // so this comes first.
  rcFilterWalkableLowHeightSpans(&context, headroom, field);

  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, headroom, climb, field, *open));
  // Takes the agent's radius off the borders, so that a path can then be searched as if for a
  // point.
  Require(rcErodeWalkableArea(&context, Cells(source.agentRadius, source.cellSize), *open));
  Require(rcBuildDistanceField(&context, *open));
  // The watershed reads the distance field built just before. Islands under 8 cells are dropped,
  // and regions under 400 are merged into neighbours where possible.
  Require(rcBuildRegions(&context, *open, 0, kMinRegionCells, 400));

  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, 1.0f, Cells(6, source.cellSize), *contours));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Without contours the mesh keeps npolys at 0, which the constructor takes as nothing walkable.
  if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

}  // namespace

struct NavMesh::Baked {
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
  };

  Baked(rcPolyMesh& polygons, const Source& source) {
    // The default filter passes only polygons with some flag bit set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = source.agentHeight;
    params.walkableRadius = source.agentRadius;
    params.walkableClimb = source.stepHeight;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // DT_TILE_FREE_DATA hands the data to the mesh, which frees it.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(query.init(&mesh, 2048)));
  }

  // When no polygon is in reach, polygon stays 0 and the point means nothing.
  Spot Locate(Vec3 point, Vec3 extents = kSearchExtents) const {
    Spot spot;
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    return spot;
  }

  /// Whether the straight line between the two stays on the mesh.
  bool IsClear(Vec3 from, Vec3 to) const {
    std::array<dtPolyRef, kMaxPathLength> crossed{};
    float reached = 0;
    int count = 0;
    Vec3 normal;
    // Corners lie on polygon borders, where the nearest polygon is ambiguous, so both ends are
    // drawn in a little.
    const Spot start = Locate(MoveTowards(from, to, 0.02f));
    const Vec3 end = MoveTowards(to, from, 0.02f);
    query.raycast(start.polygon, &start.point.x, &end.x, &filter, &reached, &normal.x, crossed.data(), &count,
                  kMaxPathLength);
    // Detour reports a huge value when no wall is hit. The ray ignores height, so the last polygon
    // is compared too, which rules out arriving on another storey.
    return reached > 1 && count > 0 && crossed[count - 1] == Locate(end).polygon;
  }

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMesh::NavMesh(Source source) : _source(std::move(source)) {
  // Reads _source because the parameter has been moved from.
  const Owned<rcPolyMesh> polygons = BakePolygons(_source);
  if (polygons->npolys > 0) _baked = std::make_unique<Baked>(*polygons, _source);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
  const Baked::Spot spot = _baked ? _baked->Locate(point) : Baked::Spot{};
  if (!spot.polygon) return std::nullopt;
  // Directly over the mesh, the point keeps its own place and the higher of the two heights, so
  // that the cast in Grounded starts from above.
  const bool isOver = Flattened(spot.point) == Flattened(point) && std::abs(spot.point.y - point.y) < 1;
  return Grounded(isOver ? Vec3(point.x, std::max(point.y, spot.point.y), point.z) : spot.point);
}

NavMesh::Path NavMesh::FindPath(Vec3 from, Vec3 to) const {
  if (!_baked) return {};
  const Baked::Spot start = _baked->Locate(from);
  Baked::Spot end = _baked->Locate(to);
  const bool isEndWalkable = end.polygon != 0;
  // Off the mesh, the goal becomes the nearest walkable point in a search as wide as the whole
  // box, and the path counts as incomplete.
  if (!isEndWalkable) end = _baked->Locate(to, _source.max - _source.min);
  if (!start.polygon || !end.polygon) return {};

  std::array<dtPolyRef, kMaxPathLength> polygons{};
  int polygonCount = 0;
  // If the goal is cut off, Detour returns the way to the polygon nearest to it, so the last
  // polygon differs from end.polygon.
  _baked->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_baked->filter, polygons.data(),
                         &polygonCount, kMaxPathLength);
  if (polygonCount == 0) return {};
  std::vector<Vec3> points(kMaxPathLength);
  int count = 0;
  _baked->query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &points[0].x, nullptr,
                                 nullptr, &count, kMaxPathLength);

  // The search runs between the middles of polygon edges, which leaves needless corners on open ground.
  Path path{.isComplete = isEndWalkable && polygons[polygonCount - 1] == end.polygon};
  // Jumps from each kept corner to the farthest one in clear sight. If 0 sees 3 but not 4, the
  // corners are 3 and 4. The adjacent corner is taken untested, so the loop always advances.
  for (int at = 0; at < count - 1;) {
    int next = count - 1;
    while (next > at + 1 && !_baked->IsClear(points[at], points[next])) --next;
    path.corners.push_back(points[next]);
    at = next;
  }
  return path;
}

Vec3 NavMesh::Grounded(Vec3 point) const {
  const float lift = _source.stepHeight + kCellHeight;
  const Ray down{point + kUp * lift, -kUp};
  std::optional<float> drop;
  for (const CollisionShape& solid : _source.solids) {
    const std::optional<CollisionShape::Crossing> span = solid.Cross(down);
    // With a stepHeight of 0.4 the cast starts 0.5 above the point and accepts solids down to 1.5
    // below it. A negative enter means the ray starts inside or beyond the solid, which is passed
    // over.
    if (span && span->enter >= 0 && span->enter < drop.value_or(lift + kSearchExtents.y)) drop = span->enter;
  }
  return drop ? down.At(*drop) : point;
}

}  // namespace Engine
