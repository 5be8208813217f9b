#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ModelStage;
class Sprite;
struct Glyph;

/// The pixels that a rectangle covers in a viewport of that size.
Rect ProjectRect(const Mat4& localToClip, Rect local, Vec2 viewport);

/// Collects the quads of some canvases and draws them in few calls: a piece joins the latest batch of its kind unless
/// something between lies over it. Rectangles are in the present object's own units.
class Painter {
 public:
  /// Bottom left, bottom right, top right, top left.
  using Corners = std::array<Color, 4>;
  struct ShapeStyle {
    float radius = 0;
    float border = 0;
    Color borderColor;
  };
  /// Keeps what is inside both half-planes (normal x, normal y, offset), or either.
  struct Cut {
    Vec3 first;
    Vec3 second;
    bool keepsEither = false;
  };

  Painter();

  void Begin(Vec2 viewport);
  void End(Gl::Depth depth);
  void SetObject(const Transform& transform, const CanvasState& state);
  /// Moves and turns what follows, relative to the object.
  void SetPlacement(Vec2 position, float degrees);
  void SetCut(const Cut& cut) { _cut = cut; }

  /// These choose the batch for the pieces that follow; false when nothing within the bounds can be seen.
  bool BeginShape(Rect bounds, const ShapeStyle& style);
  bool BeginGlyphs(Rect bounds) { return UseBatch(kGlyphs, bounds); }
  /// The part of a shape that lies within `part`.
  void AddShapePart(Rect box, Rect part, const ShapeStyle& style, const Corners& colors);
  /// `grow` thickens it by that many units.
  void AddGlyph(const Glyph& glyph, Vec2 origin, float size, Color color, float grow = 0);

  void AddShape(Rect box, const ShapeStyle& style, const Corners& colors);
  /// A sprite or, without one, an icon. False when there is neither.
  bool AddPicture(Rect box, const Sprite* sprite, std::string_view icon, Color color, bool preserveAspect = true);
  void AddStage(const ModelStage& stage, const CanvasState& state);

 private:
  enum Kind { kFlat, kShapes, kGlyphs, kPicture, kStage };
  struct Vertex {
    Vec4 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    std::array<uint8_t, 4> borderColor;
    Vec4 style;
    Vec3 cut;
  };
  struct Batch {
    Kind kind;
    const Gl::Texture* texture;
    std::optional<Rect> mask;
    std::vector<Rect> covered;
    std::vector<uint32_t> indices;
    const ModelStage* stage = nullptr;
    CanvasState stageState;
  };

  bool UseBatch(Kind kind, Rect bounds, const Gl::Texture* texture = nullptr);
  void AddQuad(Rect box, Rect uv, const Corners& colors, Vec4 style = {}, Color borderColor = {});
  void Prepare();

  std::array<Gl::Shader, kStage> _shaders;
  Gl::Geometry _geometry;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  size_t _current = 0;
  Vec2 _viewport{1};

  const Transform* _transform = nullptr;
  CanvasState _state;
  std::optional<Cut> _cut;
  bool _isPrepared = false;
  Mat4 _localToClip{1};
  float _pixelsPerUnit = 1;
};

}  // namespace Engine
