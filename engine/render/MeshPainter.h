#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshRenderer;

/// One mesh as it is to be drawn in this frame.
struct MeshDraw {
  /// The renderer must have a model.
  static MeshDraw Of(const MeshRenderer& renderer);

  const Mesh* mesh = nullptr;
  Bounds bounds;
  Mat4 matrix{1};
  std::span<const Mat4> skin;  ///< Replaces the matrix when it is not empty.
  Color tint;
  Color flash{1, 1, 1, 0};
  bool castsShadows = true;
};

/// From where, and in what light, meshes are seen.
struct MeshView {
  Mat4 worldToClip{1};
  const Atmosphere* atmosphere = nullptr;
  Gl::Cull cull = Gl::Cull::Back;
  const Gl::Texture* shadowMap = nullptr;  ///< Without one there is no fog either.
  Mat4 worldToShadow{1};
  float shadowTexel = 0;  ///< Metres.
};

/// Owns the shaders that draw meshes: lit, as shadows, and as outlines.
class MeshPainter {
 public:
  MeshPainter();

  /// In the order given; see-through meshes are blended.
  void DrawLit(std::span<const MeshDraw> draws, const MeshView& view);
  void DrawDepth(std::span<const MeshDraw> draws, const Mat4& worldToClip);
  /// `width` is in clip units along each axis of the screen.
  void DrawOutline(const MeshDraw& draw, const Mat4& worldToClip, Color color, Vec2 width);

 private:
  /// One program for rigid meshes and one for skinned ones.
  struct Variants {
    Variants(const std::string& defines, const char* vertex, const char* fragment);
    /// Uses the right one, and places the mesh.
    Gl::Shader& Use(const MeshDraw& draw, const Mat4& worldToClip);

    Gl::Shader rigid;
    Gl::Shader skinned;
  };

  Variants _outdoor;
  Variants _studio;
  Variants _depth;
  Variants _outline;
};

}  // namespace Engine
