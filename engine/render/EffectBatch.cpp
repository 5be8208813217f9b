/*
 * Gathers the triangles of the enabled effects and draws them with one shader and one texture.
 * Draw stores the camera's position and rotation, then has each effect call back through AddTo
 * into the Add methods, which read that stored view to turn shapes toward the eye. Quads and
 * ribbons alike pass through AddVertex, whose colour format the blend state in Draw relies on.
 */
#include "engine/render/EffectBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Holds only while Square is the last shape; one listed after it would get no place in the
// texture.
constexpr int kShapeCount = static_cast<int>(EffectShape::Square) + 1;
constexpr int kShapePixels = 64;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = worldToClip * vec4(position, 1);
  vUv = uv;
  vColor = color;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D shapes;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = vColor * texture(shapes, vUv).r; })";

/// How much of a point, from -1 to 1 each way, a shape covers.
float Coverage(EffectShape shape, Vec2 point) {
  const float radius = glm::length(point);
  const float angle = std::atan2(point.y, point.x);
  // Gives 1 well inside the edge and 0 from the edge outward, with the ramp lying inside. For
  // Disc, radius 0.85 gives 1, 0.9 gives 0.5 and 0.95 gives 0.
  const auto within = [](float distance, float edge, float blur) { return Clamp01((edge - distance) / blur); };
  switch (shape) {
    case EffectShape::Glow:
      return std::pow(within(radius, 0.95f, 0.95f), 1.6f);
    case EffectShape::Disc:
      return within(radius, 0.95f, 0.1f);
    case EffectShape::Puff:
      // The absolute sine makes five lobes and has the same value at pi and -pi, so the outline
      // has no break where the angle jumps.
      return within(radius, 0.78f + 0.13f * std::abs(std::sin(angle * 2.5f)) + 0.04f * std::sin(angle * 3), 0.25f);
    case EffectShape::Star:
      return within(radius, 0.96f - 0.66f * std::sqrt(std::abs(std::sin(angle * 2.5f))), 0.12f);
    case EffectShape::Ring:
      return within(std::abs(radius - 0.8f), 0.15f, 0.13f);
    case EffectShape::Chip:
      return within(std::abs(point.x) * 1.4f + std::abs(point.y + 0.3f * point.x), 0.95f, 0.08f);
    case EffectShape::Hole:
      return std::max(within(radius, 0.4f, 0.1f), 0.5f * within(radius, 0.8f + 0.14f * std::sin(angle * 7), 0.4f));
    case EffectShape::Square:
      break;
  }
  return within(std::max(std::abs(point.x), std::abs(point.y)), 0.97f, 0.05f);
}

/// The shapes one above the other.
std::vector<uint8_t> PaintShapes() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kShapePixels * kShapeCount; ++y) {
    for (int x = 0; x < kShapePixels; ++x) {
      // Samples pixel centres, from -0.984 to 0.984. Every shape has reached zero there, so linear
      // filtering across the border of two stacked shapes mixes only zeros.
      const Vec2 point = (Vec2(x, y % kShapePixels) + 0.5f) * (2.0f / kShapePixels) - 1.0f;
      pixels.push_back(static_cast<uint8_t>(255 * Coverage(static_cast<EffectShape>(y / kShapePixels), point)));
    }
  }
  return pixels;
}

}  // namespace

EffectBatch::EffectBatch()
    : _shader(kVertexShader, kFragmentShader),
      _geometry(sizeof(Vertex), {{Gl::Attribute::Float, 3, offsetof(Vertex, position)},
                                 {Gl::Attribute::Float, 2, offsetof(Vertex, uv)},
                                 {Gl::Attribute::UnitByte, 4, offsetof(Vertex, color)}}) {}

void EffectBatch::Draw(const Camera& camera) {
  _eye = camera.transform().Position();
  _facing = camera.transform().Rotation();
  _vertices.clear();
  _indices.clear();
  // Any additive above zero puts an effect in the second pass. Within a pass the order is that of
  // enabling, not of distance.
  for (const bool glows : {false, true}) {
    for (const Effect* effect : Enabled<Effect>::All()) {
      if ((effect->additive > 0) == glows) effect->AddTo(*this);
    }
  }
  if (_indices.empty()) return;

  if (!_shapes.IsUploaded()) {
    _shapes.Upload(kShapePixels, kShapePixels * kShapeCount, Gl::Format::Red, PaintShapes().data());
  }
  _shapes.Bind();
  _shader.Use();
  _shader.Set("worldToClip", camera.WorldToClip());
  // Depth is tested but not written, so models hide effects while effects do not cut into one
  // another.
  Gl::SetState(Gl::Blend::Premultiplied, Gl::Depth::Test);
  _geometry.Upload(_vertices.data(), _vertices.size(), _indices, true);
  _geometry.Draw();
}

void EffectBatch::AddVertex(Vec3 position, Vec2 corner, const Ink& ink) {
  const Vec2 uv = corner * 0.5f + 0.5f;
  const Color& c = ink.color;
  // Scaling only alpha by additive lets both kinds share one draw call. Red at alpha 0.5 and
  // additive 0.5 becomes (0.5, 0, 0, 0.25), which keeps 75% of the background; additive 1 keeps
  // all of it.
  _vertices.push_back({position,
                       {uv.x, (uv.y + static_cast<float>(ink.shape)) / kShapeCount},
                       PackColor({c.r * c.a, c.g * c.a, c.b * c.a, c.a * (1 - ink.additive)})});
}

// Needs two pairs of vertices, left before right. A ribbon reuses its last pair, so six vertices
// give two joined quads.
void EffectBatch::JoinLastFour() {
  const auto first = static_cast<uint32_t>(_vertices.size() - 4);
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void EffectBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, const Ink& ink) {
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    AddVertex(center + right * corner.x + up * corner.y, corner, ink);
  }
  JoinLastFour();
}

void EffectBatch::AddSprite(Vec3 center, float size, float degrees, const Ink& ink) {
  // The roll is applied first, about the sprite's own axis, and then the camera's rotation.
  const Quat rotation = _facing * AngleAxis(degrees, kForward);
  AddQuad(center, rotation * kRight * (size / 2), rotation * kUp * (size / 2), ink);
}

void EffectBatch::AddStreak(Vec3 center, Vec3 reach, float width, const Ink& ink) {
  AddQuad(center, Across(center, reach) * (width / 2), reach, ink);
}

void EffectBatch::AddRibbon(std::span<const Vec3> points, float width, bool tapers, const Effect& effect) {
  const int last = Count(points) - 1;
  for (int i = 0; last > 0 && i <= last; ++i) {
    const float strength = tapers ? static_cast<float>(i) / static_cast<float>(last) : 1;
    // The direction runs between both neighbours, which smooths bends; the end points use their
    // single neighbour.
    const Vec3 along = Normalized(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
    const Vec3 side = Across(points[i], along) * (width / 2 * Lerp(0.3f, 1.0f, strength));
    const Ink ink{EffectShape::Disc, effect.color.WithAlpha(effect.color.a * strength), effect.additive};
    AddVertex(points[i] - side, {-1, 0}, ink);
    AddVertex(points[i] + side, {1, 0}, ink);
    if (i > 0) JoinLastFour();
  }
}

}  // namespace Engine
