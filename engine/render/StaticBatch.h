#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws the rigid models below its object as a few large meshes. One that moves, changes or is disabled afterwards
/// drops out and is drawn alone, so nothing below needs to know.
class StaticBatch : public Component {
 public:
  /// The merged meshes, in world space, brought up to date.
  std::vector<const Mesh*> Meshes();

 private:
  /// What was merged of one renderer.
  struct Piece {
    static Piece Of(const MeshRenderer& renderer);
    bool operator==(const Piece&) const = default;

    const Mesh* mesh;
    Mat4 matrix;
    Color tint;
    bool castsShadows;
  };
  /// The pieces in one square of the ground, which are culled together.
  struct Cell {
    std::vector<Handle<MeshRenderer>> renderers;
    std::vector<Piece> pieces;
    std::shared_ptr<Mesh> mesh;
  };
  /// The latest merged meshes, kept for a level that is played again.
  struct Cache {
    std::vector<std::pair<std::vector<Piece>, std::shared_ptr<Mesh>>> entries;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Gather();
  static void DropChanged(Cell& cell);
  static std::shared_ptr<Mesh> Merge(const std::vector<Piece>& pieces);

  float _cellSize = 24;  ///< Metres.
  OrderedMap<glm::ivec2, Cell> _cells;
  bool _hasGathered = false;

  REFLECT(StaticBatch, Component, FIELDS(_cellSize))
};

}  // namespace Engine
