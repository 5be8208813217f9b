#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Gl.h"

namespace Engine {

/// A corner of a flat-shaded face.
struct MeshVertex {
  Vec3 position{0};
  glm::i8vec4 normal{0};
  glm::u8vec4 color{0};  ///< sRGB; alpha is how much it glows.
  glm::u8vec4 bones{0};  ///< Follows the first two evenly.
};

/// Coloured triangles, sent to the graphics card when first drawn. Seen from outside, their corners run clockwise.
class Mesh {
 public:
  Mesh();

  /// Adds a moved and tinted copy of another mesh.
  void Append(const Mesh& other, const Mat4& matrix, Color tint, bool castsShadows);

  void Draw() const;
  void DrawCasters() const;
  /// The same surface with normals shared at its corners, so that it can swell without cracking.
  const Mesh& Hull() const;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> casters;  ///< Indices of the triangles that cast shadows,
  std::vector<uint32_t> details;  ///< and of those that do not.
  Bounds bounds;

 private:
  const Gl::Geometry& Uploaded() const;

  mutable Gl::Geometry _geometry;
  mutable std::unique_ptr<Mesh> _hull;
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
glm::i8vec4 PackNormal(Vec3 normal);
glm::u8vec4 PackColor(Color color);

}  // namespace Engine
