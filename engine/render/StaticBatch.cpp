/*
 * Sorts still models into square cells of ground and merges each cell into one mesh. The first
 * call of Meshes gathers them; each call then compares the pieces with their renderers, drops
 * those that differ and merges the cell anew. A renderer's _isMerged flag tells the world pass
 * whether to draw it alone. What has dropped out is not gathered again until the batch is disabled
 * and enabled.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/Enabled.h"

namespace Engine {
namespace {

constexpr size_t kCachedMeshes = 48;

// See-through models must be sorted by distance, and a Piece records neither flash nor bones, so
// these are left out.
bool CanMerge(const MeshRenderer& renderer) {
  return renderer.IsActiveAndEnabled() && renderer.model && renderer.tint.a >= 1 && renderer.flash.a <= 0 &&
         renderer.Skin().empty();
}

}  // namespace

StaticBatch::Piece StaticBatch::Piece::Of(const MeshRenderer& renderer) {
  return {renderer.GetMesh(), renderer.transform().LocalToWorld(), renderer.tint, renderer.castShadows};
}

void StaticBatch::OnEnable() { Enabled<StaticBatch>::Add(this); }

void StaticBatch::OnDisable() {
  Enabled<StaticBatch>::Remove(this);
  for (const auto& [place, cell] : _cells) {
    for (MeshRenderer* renderer : cell.renderers) {
      if (renderer) renderer->_isMerged = false;
    }
  }
  _cells.clear();
  _hasGathered = false;
}

std::vector<const Mesh*> StaticBatch::Meshes() {
  if (!std::exchange(_hasGathered, true)) Gather();
  std::vector<const Mesh*> meshes;
  for (auto& [place, cell] : _cells) {
    DropChanged(cell);
    if (!cell.mesh) cell.mesh = Merge(cell.pieces);
    meshes.push_back(cell.mesh.get());
  }
  return meshes;
}

void StaticBatch::Gather() {
  for (MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>()) {
    // A renderer that another batch has already taken stays there.
    if (renderer->_isMerged || !CanMerge(*renderer)) continue;
    const Bounds bounds = renderer->WorldBounds();
    // Something as large as the ground would keep its whole cell from ever being culled.
    if (bounds.IsEmpty() || std::max(bounds.Size().x, bounds.Size().z) > 2 * _cellSize) continue;
    // With cells of 24, a centre at x 30, z -5 falls in cell (1, -1). Rounding down keeps the
    // cells on both sides of zero equally large.
    Cell& cell = _cells[glm::ivec2(glm::floor(Vec2(bounds.Center().x, bounds.Center().z) / _cellSize))];
    cell.renderers.push_back(renderer);
    cell.pieces.push_back(Piece::Of(*renderer));
    renderer->_isMerged = true;
  }
}

void StaticBatch::DropChanged(Cell& cell) {
  // Renderers and pieces match by index, so both are erased together, and from the back so that
  // the indices still to come stay right.
  for (int i = Count(cell.pieces) - 1; i >= 0; --i) {
    MeshRenderer* renderer = cell.renderers[i];
    if (renderer && CanMerge(*renderer) && Piece::Of(*renderer) == cell.pieces[i]) continue;
    if (renderer) renderer->_isMerged = false;
    cell.renderers.erase(cell.renderers.begin() + i);
    cell.pieces.erase(cell.pieces.begin() + i);
    cell.mesh = nullptr;
  }
}

std::shared_ptr<Mesh> StaticBatch::Merge(const std::vector<Piece>& pieces) {
  auto& entries = PerRun<Cache>().entries;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.first == pieces; });
  if (found != entries.end()) {
    // A mesh that is used again moves to the end: A, B, C becomes B, C, A. The front is therefore
    // the one unused for longest, and goes first when the cache is full. Cells that share a
    // dropped mesh keep it alive.
    std::rotate(found, found + 1, entries.end());
    return entries.back().second;
  }
  auto mesh = std::make_shared<Mesh>();
  for (const Piece& piece : pieces) mesh->Append(*piece.mesh, piece.matrix, piece.tint, piece.castsShadows);
  if (entries.size() == kCachedMeshes) entries.erase(entries.begin());
  return entries.emplace_back(pieces, std::move(mesh)).second;
}

}  // namespace Engine
