#pragma once

#include "engine/render/Effects.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;

/// Collects the quads of all effects and draws them in one call.
class EffectBatch {
 public:
  /// How a quad is coloured.
  struct Ink {
    EffectShape shape;
    Color color;
    float additive;
  };

  EffectBatch();

  /// Draws every enabled effect: those that cover first, then those that glow.
  void Draw(const Camera& camera);

  /// `right` and `up` reach from the middle to the edges.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, const Ink& ink);
  /// Faces the camera.
  void AddSprite(Vec3 center, float size, float degrees, const Ink& ink);
  /// Runs along `reach` to both sides of the middle, and turns its face to the camera.
  void AddStreak(Vec3 center, Vec3 reach, float width, const Ink& ink);
  /// With `tapers`, it thins and fades toward the first point.
  void AddRibbon(std::span<const Vec3> points, float width, bool tapers, const Effect& effect);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
  };

  /// `corner` runs from -1 to 1 across the shape.
  void AddVertex(Vec3 position, Vec2 corner, const Ink& ink);
  void JoinLastFour();
  Vec3 Across(Vec3 point, Vec3 along) const { return Normalized(glm::cross(along, _eye - point)); }

  Gl::Shader _shader;
  Gl::Geometry _geometry;
  Gl::Texture _shapes;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Vec3 _eye{0};
  Quat _facing = kNoRotation;
};

}  // namespace Engine
