/*
 * Quads are gathered on the CPU between Begin and End, sorted into batches and sent to the GPU
 * together. SetObject comes before any piece, since it supplies the transform, alpha and mask that
 * the rest depends on. A Begin call or UseBatch then picks `_current`, and the Add calls write
 * four vertices to a list shared by the batches and six indices to that batch. A Begin that
 * returns false has chosen no batch, so nothing may be added after it. End joins the indices in
 * batch order and draws each batch as one range.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Glyphs.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

/// Above this many pixels, a plain rectangle is worth a draw call with the cheapest shader.
constexpr float kLargeArea = 60'000;

// Positions arrive already in clip space, which lets quads of differently placed objects share a
// draw call. Colours are multiplied by their alpha here, as the blend state in End expects.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBorderColor;
layout(location = 4) in vec4 aStyle;
layout(location = 5) in vec3 aCut;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vBorderColor;
flat out vec4 vStyle;
out vec3 vCut;
void main() {
  gl_Position = aPosition;
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
  vStyle = aStyle;
  vCut = aCut;
})";

// The body becomes the inside of main. Kept softens a cut edge over one pixel; the (1, 1, 1) that
// an uncut quad carries gives full cover.
Gl::Shader MakeShader(const std::string& body) {
  return {kVertexShader, R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vBorderColor;
flat in vec4 vStyle;
in vec3 vCut;
uniform sampler2D uTexture;
out vec4 result;
float Cover(float inside) { return clamp(inside + 0.5, 0.0, 1.0); }
float Kept() { return Cover(vCut.z * min(vCut.x, vCut.y)); }
void main() {)" + body + "}"};
}

// vUv is pixels from the centre; vStyle is the half size, the corners' radius and the border's width.
constexpr const char* kShapeBody = R"(
  vec2 corner = abs(vUv) - vStyle.xy + vStyle.z;
  float inside = vStyle.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  float fill = Cover(inside - vStyle.w);
  result = (vColor * fill + vBorderColor * (Cover(inside) - fill)) * Kept();)";

// vStyle turns the atlas's distances into pixels.
constexpr const char* kGlyphBody =
    "result = vColor * (Cover(texture(uTexture, vUv).r * vStyle.x + vStyle.y) * Kept());";

// The comparisons are strict, so rectangles that merely share an edge do not overlap, and
// neighbouring tiles do not keep each other out of a batch.
bool Overlap(Rect a, Rect b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::array<Vec2, 4> CornersOf(Rect rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

// Clamping comes before the cast, which could not hold a value out of range. A part of 0.5 gives
// 128.
std::array<uint8_t, 4> Bytes(Color color, float alpha) {
  const auto byte = [](float part) { return static_cast<uint8_t>(Clamp01(part) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

// The largest centred rectangle of that aspect: a box of 200 by 100 gives 200 by 50 for an aspect
// of 4, and 100 by 100 for 1.
Rect Fitted(Rect box, float aspect) {
  const float height = std::min(box.Size().y, box.Size().x / aspect);
  const Vec2 half = Vec2(height * aspect, height) * 0.5f;
  return {box.Center() - half, box.Center() + half};
}

}  // namespace

// The result is an upright bounding box, so for a turned rectangle it covers more than the
// rectangle does. It starts inside out, so that the first corner sets both ends.
Rect ProjectRect(const Mat4& localToClip, Rect local, Vec2 viewport) {
  Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : CornersOf(local)) {
    const Vec4 clip = localToClip * Vec4(corner, 0, 1);
    // Dividing by such a w would mirror the corner, so one corner behind the eye gives up the
    // whole rectangle.
    if (clip.w <= 0) return {};
    const Vec2 point = (Vec2(clip) / clip.w + 1.0f) * 0.5f * viewport;
    pixels = {glm::min(pixels.min, point), glm::max(pixels.max, point)};
  }
  return pixels;
}

// The shaders stand in the order of Kind, which indexes them; kStage is their count and has none
// of its own.
Painter::Painter()
    : _shaders{MakeShader("result = vColor;"), MakeShader(kShapeBody), MakeShader(kGlyphBody),
               MakeShader("result = vColor * texture(uTexture, vUv) * Kept();")},
      _geometry(sizeof(Vertex), {{Gl::Attribute::Float, 4, offsetof(Vertex, position)},
                                 {Gl::Attribute::Float, 2, offsetof(Vertex, uv)},
                                 {Gl::Attribute::UnitByte, 4, offsetof(Vertex, color)},
                                 {Gl::Attribute::UnitByte, 4, offsetof(Vertex, borderColor)},
                                 {Gl::Attribute::Float, 4, offsetof(Vertex, style)},
                                 {Gl::Attribute::Float, 3, offsetof(Vertex, cut)}}) {}

void Painter::Begin(Vec2 viewport) {
  _viewport = viewport;
  _vertices.clear();
  _batches.clear();
  PerRun<GlyphAtlas>().MakeRoom();
}

// Just the pointer is kept and the matrix waits for Prepare, so the transform must stay alive
// while its pieces are added. An earlier cut or placement ends here.
void Painter::SetObject(const Transform& transform, const CanvasState& state) {
  _transform = &transform;
  _state = state;
  _cut.reset();
  _isPrepared = false;
}

void Painter::Prepare() {
  if (std::exchange(_isPrepared, true)) return;
  _localToClip = _state.worldToClip * _transform->LocalToWorld();
  // The length in pixels of one unit along the local y axis, taken at the object's origin. The
  // lower bound keeps `1 / _pixelsPerUnit` finite for an object scaled to nothing.
  _pixelsPerUnit = std::max(glm::length(Vec2(_localToClip[1]) * _viewport * 0.5f) / _localToClip[3].w, 1e-3f);
}

// The matrix is rebuilt from the object first, so a second placement replaces the one before
// instead of adding to it.
void Painter::SetPlacement(Vec2 position, float degrees) {
  _isPrepared = false;
  Prepare();
  _localToClip = _localToClip * ComposeMatrix(Vec3(position, 0), AngleAxis(degrees, kForward), Vec3(1));
}

bool Painter::UseBatch(Kind kind, Rect bounds, const Gl::Texture* texture) {
  Prepare();
  Rect pixels = ProjectRect(_localToClip, bounds, _viewport);
  const Rect visible = _state.mask.value_or(Rect{Vec2(0), _viewport});
  if (!Overlap(pixels, visible)) return false;
  // What lies outside the mask cannot be seen, so it should not stop later pieces from joining
  // earlier batches.
  pixels = {glm::max(pixels.min, visible.min), glm::min(pixels.max, visible.max)};

  // The earliest batch that will do leaves the most room for the pieces that must come after this one.
  _current = _batches.size();
  // Walking back, the match is tested before the overlap: a piece may join a batch it lies over,
  // as quads within a batch draw in order, but may not pass beyond it. With shapes then text, a
  // new shape clear of the text joins the first batch; one over the text starts a third.
  for (size_t i = _batches.size(); i-- > 0;) {
    const Batch& batch = _batches[i];
    if (batch.kind == kind && batch.texture == texture && batch.mask == _state.mask) _current = i;
    if (std::any_of(batch.covered.begin(), batch.covered.end(), [&](Rect under) { return Overlap(under, pixels); }))
      break;
  }
  if (_current == _batches.size()) _batches.push_back({kind, texture, _state.mask});
  _batches[_current].covered.push_back(pixels);
  return true;
}

void Painter::AddQuad(Rect box, Rect uv, const Corners& colors, Vec4 style, Color borderColor) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  // Two triangles share the diagonal from corner 0 to corner 2. Indices count from the start of
  // the common vertex list, so a batch can gain quads after others have added theirs.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _batches[_current].indices.push_back(first + corner);

  const std::array<Vec2, 4> points = CornersOf(box);
  const std::array<Vec2, 4> uvs = CornersOf(uv);
  for (int i = 0; i < 4; ++i) {
    Vec3 cut{1};
    if (_cut) {
      // Negating both distances and the factor turns the shader's min into a max. Distances of 3
      // and -5 pixels give -5 and are dropped when both must hold, but -1 * min(-3, 5) = 3 is kept
      // for either.
      const float sign = _cut->keepsEither ? -1 : 1;
      const Vec3 point(points[i], 1);
      cut = Vec3(Vec2(glm::dot(_cut->first, point), glm::dot(_cut->second, point)) * _pixelsPerUnit, 1) * sign;
    }
    _vertices.push_back({_localToClip * Vec4(points[i], 0, 1), uvs[i], Bytes(colors[i], _state.alpha),
                         Bytes(borderColor, _state.alpha), style, cut});
  }
}

bool Painter::BeginShape(Rect bounds, const ShapeStyle& style) {
  if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return false;
  Prepare();
  const Vec2 pixels = bounds.Size() * _pixelsPerUnit;
  // The flat shader has no soft edge, border or cut, so it serves just upright, plain rectangles.
  // One of 300 by 200 pixels is exactly at the limit and still goes with the shapes.
  const bool isPlain = style.radius == 0 && style.border == 0 && !_cut && _localToClip[0].y == 0;
  return UseBatch(isPlain && pixels.x * pixels.y > kLargeArea ? kFlat : kShapes, bounds);
}

void Painter::AddShapePart(Rect box, Rect part, const ShapeStyle& style, const Corners& colors) {
  const Vec2 half = box.Size() * 0.5f;
  const Rect fromCentre{(part.min - box.Center()) * _pixelsPerUnit, (part.max - box.Center()) * _pixelsPerUnit};
  // The radius cannot pass half the shorter side: a box of 100 by 40 with a radius of 30 gets 20.
  // The uv is measured from the centre of the whole box, so parts drawn separately meet without a
  // seam.
  const Vec4 sizes(half, std::min({style.radius, half.x, half.y}), style.border);
  AddQuad(part, fromCentre, colors, sizes * _pixelsPerUnit, style.borderColor);
}

void Painter::AddShape(Rect box, const ShapeStyle& style, const Corners& colors) {
  if (!BeginShape(box, style)) return;
  // The soft edge reaches half a pixel past the outline, so the quad needs a rim to hold it. The
  // flat shader would fill that rim solid.
  const float softEdge = _batches[_current].kind == kFlat ? 0 : 1 / _pixelsPerUnit;
  AddShapePart(box, {box.min - softEdge, box.max + softEdge}, style, colors);
}

void Painter::AddGlyph(const Glyph& glyph, Vec2 origin, float size, Color color, float grow) {
  const GlyphAtlas::Cell& cell = PerRun<GlyphAtlas>().CellOf(glyph);
  if (cell.box.Size().x <= 0) return;
  const float reach = GlyphAtlas::kReach * size * _pixelsPerUnit;
  // The cap keeps the far end of the atlas's range transparent: a texture value of 0 becomes
  // `growth - reach`, at most -0.6, which Cover turns into 0. A value of 0.5 becomes `growth`, so
  // the outline moves out by just that much.
  const float growth = std::min(grow * _pixelsPerUnit, reach - 0.6f);

  // Most of the cell's rim is empty unless the glyph is thickened.
  const Vec2 trim(std::max(reach - growth - 1, 0.0f) / (size * _pixelsPerUnit));
  // The uv shrinks by the same share as the box, so the glyph keeps its size. With a reach of 8
  // pixels and no growth, 7 go from each side and one stays for the soft edge.
  const Vec2 uvTrim = trim * cell.uv.Size() / cell.box.Size();
  AddQuad({origin + (cell.box.min + trim) * size, origin + (cell.box.max - trim) * size},
          {cell.uv.min + uvTrim, cell.uv.max - uvTrim}, {color, color, color, color},
          {2 * reach, growth - reach, 0, 0});
}

// The result tells whether there was a picture to show, not whether it was visible: one outside
// the mask still returns true. A sprite's own icon replaces the one passed in.
bool Painter::AddPicture(Rect box, const Sprite* sprite, std::string_view icon, Color color, bool preserveAspect) {
  if (sprite) {
    icon = sprite->icon;
    color = {color.r * sprite->color.r, color.g * sprite->color.g, color.b * sprite->color.b,
             color.a * sprite->color.a};
  }
  if (!icon.empty()) {
    const Rect square = Fitted(box, 1);
    const Glyph glyph = Typeface::Icon(icon);
    const Vec2 origin = square.min + Vec2(0, Typeface::kIconDescent * square.Size().y);
    if (BeginGlyphs(square)) AddGlyph(glyph, origin, square.Size().y, color);
    return true;
  }
  if (!sprite) return false;

  if (preserveAspect) box = Fitted(box, sprite->Aspect());
  Prepare();
  // Tested ahead of UseBatch so that GetTexture is not called for a sprite out of view.
  if (!Overlap(ProjectRect(_localToClip, box, _viewport), _state.mask.value_or(Rect{Vec2(0), _viewport}))) return true;
  const Gl::Texture* texture = sprite->GetTexture();
  // The uv runs from 1 down to 0 vertically, giving the bottom corners the texture's v of 1.
  if (texture && UseBatch(kPicture, box, texture)) AddQuad(box, {{0, 1}, {1, 0}}, {color, color, color, color});
  return true;
}

void Painter::AddStage(const ModelStage& stage, const CanvasState& state) {
  // Covering the whole viewport keeps later pieces from slipping into a batch beneath the stage.
  // The stage is held by pointer and must live until End.
  _batches.push_back({kStage, nullptr, state.mask, {{Vec2(0), _viewport}}, {}, &stage, state});
}

void Painter::End(Gl::Depth depth) {
  std::vector<uint32_t> indices;
  for (const Batch& batch : _batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  if (!indices.empty()) _geometry.Upload(_vertices.data(), _vertices.size(), indices, true);

  const std::optional<Rect> outerScissor = Gl::Scissor();
  size_t first = 0;
  for (const Batch& batch : _batches) {
    Gl::SetScissor(batch.mask ? batch.mask : outerScissor);
    if (batch.stage) batch.stage->Draw(batch.stageState.worldToClip, batch.stageState.alpha);
    // This also keeps a stage away from `_shaders`, where its kind would be past the end.
    if (batch.indices.empty()) continue;
    Gl::SetState(Gl::Blend::Premultiplied, depth);
    _shaders[batch.kind].Use();
    if (batch.kind == kGlyphs) PerRun<GlyphAtlas>().Bind();
    if (batch.texture) batch.texture->Bind();
    _geometry.Draw(first, batch.indices.size());
    // Follows the order in which the indices were joined: after a batch of two quads, the next
    // starts at 12.
    first += batch.indices.size();
  }
  Gl::SetScissor(outerScissor);
}

}  // namespace Engine
