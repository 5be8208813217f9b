/*
 * Tracks the enabled surfaces and bakes a surface's mesh when Mesh is first called after enabling.
 * Mesh gathers the colliders that reach into the box, sorts them and asks the per-run Surfaces for
 * a mesh with an equal source, so enabling a surface again over unchanged colliders can reuse an
 * earlier bake.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/content/ContentCheck.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

struct Surfaces {
  static constexpr int kMeshesKept = 4;

  std::shared_ptr<const NavMesh> MeshOf(NavMesh::Source source) {
    for (const auto& mesh : recentMeshes) {
      if (mesh->GetSource() == source) return mesh;
    }
    // Drops the mesh baked longest ago, even if it was used lately. A surface still holding it
    // keeps it alive.
    if (Count(recentMeshes) == kMeshesKept) recentMeshes.erase(recentMeshes.begin());
    return recentMeshes.emplace_back(std::make_shared<NavMesh>(std::move(source)));
  }

  std::vector<NavMeshSurface*> enabled;
  std::vector<std::shared_ptr<const NavMesh>> recentMeshes;
};

bool IsWithin(Vec3 offset, Vec3 extents) { return glm::all(glm::lessThanEqual(glm::abs(offset), extents)); }

}  // namespace

NavMeshSurface* NavMeshSurface::At(Vec3 point) {
  for (NavMeshSurface* surface : PerRun<Surfaces>().enabled) {
    // Where boxes overlap, the surface enabled first wins. The object's scale moves the centre but
    // does not change the size.
    if (IsWithin(point - surface->transform().TransformPoint(surface->center), surface->size * 0.5f)) return surface;
  }
  return nullptr;
}

bool NavMeshSurface::IsSettled() const { return Time::Frame() > _enabledInFrame; }

const NavMesh& NavMeshSurface::Mesh() {
  // Kept until the surface is disabled, so colliders that move later do not alter it.
  if (_mesh) return *_mesh;

  const Vec3 middle = transform().TransformPoint(center);
  const Vec3 half = size * 0.5f;
  NavMesh::Source source{{}, middle - half, middle + half, agentRadius, agentHeight, stepHeight, maxSlope, cellSize};
  for (const Collider* collider : Physics::Colliders()) {
    if (collider->isTrigger || !layers.Has(collider->object().layer) || collider->AttachedRigidbody()) continue;
    const CollisionShape& shape = collider->WorldShape();
    // Two upright boxes meet when their centres differ by no more than the sum of their half sizes
    // on each axis.
    if (IsWithin(shape.center - middle, half + shape.Extents())) source.solids.push_back(shape);
  }
  // The order in which colliders were enabled differs between the first visit to a level and the next.
  std::stable_sort(source.solids.begin(), source.solids.end(), [](const CollisionShape& a, const CollisionShape& b) {
    // Sources compare solid by solid, so another order would cause another bake. Equal centres
    // keep the order of the collider list.
    return std::tie(a.center.x, a.center.y, a.center.z) < std::tie(b.center.x, b.center.y, b.center.z);
  });
  _mesh = PerRun<Surfaces>().MeshOf(std::move(source));
  return *_mesh;
}

void NavMeshSurface::OnEnable() {
  _enabledInFrame = Time::Frame();
  PerRun<Surfaces>().enabled.push_back(this);
}

void NavMeshSurface::OnDisable() {
  _mesh.reset();
  std::erase(PerRun<Surfaces>().enabled, this);
}

void NavMeshSurface::Validate(ContentCheck& check) const {
  check.Require(cellSize >= 0.05f, "cellSize", "at least 0.05");
  check.Require(std::min({size.x, size.y, size.z}) >= 1 && std::max({size.x, size.y, size.z}) <= 500, "size",
                "1 to 500 metres each way");
}

}  // namespace Engine
