#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Painter;
class RectTransform;

/// What an object of a canvas inherits from those above it.
struct CanvasState {
  Mat4 worldToClip{1};
  float alpha = 1;
  std::optional<Rect> mask;  ///< Screen pixels.
  bool blocksTouches = true;
  bool interactable = true;
};

/// A digest of all that layout depends on; while it stays the same, a canvas is not laid out again.
struct LayoutDigest {
  template <class... Plain>
  void Add(const Plain&... parts) {
    (AddBytes({reinterpret_cast<const char*>(&parts), sizeof parts}), ...);
  }
  void AddBytes(std::string_view bytes) { value = value * 31 + std::hash<std::string_view>()(bytes); }

  uint64_t value = 0;
};

/// A component that takes part in a canvas. Its public fields may change at any time.
class UIComponent : public Component {
 public:
  /// The object's rectangle; one that fills the parent is added when it has none.
  RectTransform& rect() const;

  virtual void AddTo(LayoutDigest& /*digest*/) const {}
  /// The size that its content would like along an axis (0 is X, 1 is Y).
  virtual float PreferredSize(int /*axis*/) const { return 0; }
  /// Changes how this object and all below it are drawn and touched.
  virtual void Modify(CanvasState& /*state*/) const {}
  virtual void Draw(Painter& /*painter*/) const {}
  /// Whether a touch on its rectangle ends here.
  virtual bool CatchesTouches() const { return false; }

 private:
  mutable Handle<RectTransform> _rect;
};

/// A part of the parent's rectangle, in shares of it. In content: [x, y], [minX, minY, maxX, maxY], or a name: Center,
/// Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Stretch, TopStretch, MiddleStretch,
/// BottomStretch, LeftStretch, CenterStretch, RightStretch.
struct Anchors {
  Vec2 Middle() const { return (min + max) * 0.5f; }
  void Read(const Node& node, Reader& reader);

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// Left, top, right and bottom distances. In content also one number, or [horizontal, vertical].
struct Insets {
  /// The left or the top.
  float Leading(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
  Rect Shrink(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  void Read(const Node& node, Reader& reader);

  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A change to how an object and its children look that leaves layout and touches alone.
struct Flourish {
  void Apply(const Transform& transform, CanvasState& state) const;

  Vec2 offset{0};
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
};

/// A rectangle anchored to its parent's, in canvas units with Y up; `Rect` in content. The Transform stands at its
/// pivot, and may be moved, turned and scaled as any other. On a screen canvas, world positions are screen pixels.
class RectTransform final : public UIComponent {
 public:
  /// Unless set: the centre for a rectangle with a size, else the whole parent.
  Anchors GetAnchors() const;
  void SetAnchors(Vec2 min, Vec2 max);
  /// Unless set, the middle of the anchors.
  Vec2 Pivot() const;

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond that of the anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 size);
  /// From the anchors' corners to its own.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  Vec2 Size() const;
  /// About the pivot.
  Rect LocalRect() const;
  /// The pixels that it covers on a screen canvas.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 pixels) const { return transform().InverseTransformPoint(Vec3(pixels, 0)); }
  bool ContainsScreenPoint(Vec2 pixels) const { return LocalRect().Contains(ScreenToLocal(pixels)); }
  void SetScreenPosition(Vec2 pixels) { transform().SetPosition(Vec3(pixels, 0)); }

  /// Lays out this object and all below it now, rather than at the end of the frame.
  void Relayout();

  // For layout components.
  /// Its own size where it has one, else what its content would like.
  float WantedSize(int axis) const;
  float ContentSize(int axis) const;
  bool HasOwnSize(int axis) const { return _size[axis] > 0; }
  void DriveSize(int axis, float size) { _drivenSize[axis] = std::max(size, 0.0f); }
  /// Puts its left or top edge that far from the parent's.
  void DrivePlace(int axis, float distance, float size);
  /// Moves the Transform to where the anchors say, unless it has been moved by hand: then the anchored position
  /// follows.
  void Place();

  float flex = 0;  ///< Its share of the room left in a row or column.
  bool ignoreLayout = false;
  Flourish flourish;

 private:
  void AddTo(LayoutDigest& digest) const override;
  void Modify(CanvasState& state) const override { flourish.Apply(transform(), state); }
  Rect AnchorRect() const;
  Vec2 AnchorPoint() const;
  /// Stops the defaults from following later changes.
  void Pin();

  std::optional<Anchors> _anchor;
  std::optional<Vec2> _pivot;
  Vec2 _at{0};
  Vec2 _size{0};
  Insets _margin;        ///< Kept clear inside the parent.
  Vec2 _drivenSize{-1};  ///< Negative on an axis that no layout has set.
  Vec2 _placedAt{0};

  REFLECT(RectTransform, UIComponent, FIELDS(_anchor, _at, _size, _pivot, _margin, flex, ignoreLayout))
};

/// The rectangle of any object, which gets one if need be.
RectTransform& RectOf(SceneObject& object);

}  // namespace Engine
