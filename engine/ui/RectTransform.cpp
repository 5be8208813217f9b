/*
 * Works out a rectangle from its parent's by anchors, pivot, margin and size, and writes the
 * resulting position to the transform. Size and position are computed on demand up the chain of
 * parents, while Place does the writing. Two others may step in: layout, through `_drivenSize` and
 * DrivePlace, and code that moves the transform directly, noticed by comparing it with
 * `_placedAt`. Setters that change anchors or size call Pin first.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Reader.h"

namespace Engine {
namespace {

/// An object with no rectangle of its own passes its parent's on.
Rect ParentRect(const Transform& transform) {
  const RectTransform* parent =
      transform.Parent() ? transform.Parent()->object().GetComponentInParent<RectTransform>() : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

}  // namespace

RectTransform& RectOf(SceneObject& object) {
  RectTransform* rect = object.GetComponent<RectTransform>();
  return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform& UIComponent::rect() const {
  // Looked up on first use and then kept; that first call may add a RectTransform to the object.
  if (!_rect) _rect = &RectOf(object());
  return *_rect;
}

void Anchors::Read(const Node& node, Reader& reader) {
  if (node.IsList() && node.children.size() == 2) {
    min = max = reader.Read<Vec2>(node);
  } else if (node.IsList()) {
    const Rect rect = reader.Read<Rect>(node);
    *this = {rect.min, rect.max};
  } else {
    // Four columns by four rows, the last of each stretching.
    const size_t index = reader.Choice(node,
                                       "BottomLeft, Bottom, BottomRight, BottomStretch, Left, Center, Right, "
                                       "MiddleStretch, TopLeft, Top, TopRight, TopStretch, LeftStretch, CenterStretch, "
                                       "RightStretch, Stretch");
    // The index splits into a column and a row, so the names must keep their order. TopStretch is
    // 11: column 3 spans 0 to 1 across, and row 2 puts both ends at 1.
    constexpr float kMin[] = {0, 0.5f, 1, 0};
    constexpr float kMax[] = {0, 0.5f, 1, 1};
    *this = {{kMin[index % 4], kMin[index / 4]}, {kMax[index % 4], kMax[index / 4]}};
  }
}

void Insets::Read(const Node& node, Reader& reader) {
  const bool isPair = node.children.size() == 2;
  // A pair is repeated, so 10 and 4 are read as 10, 4, 10, 4.
  const Vec4 sides = isPair ? Vec4(reader.Read<Vec2>(node), reader.Read<Vec2>(node)) : reader.Read<Vec4>(node);
  *this = {sides.x, sides.y, sides.z, sides.w};
}

void Flourish::Apply(const Transform& transform, CanvasState& state) const {
  state.alpha *= Clamp01(alpha);
  if (offset == Vec2(0) && scale == 1 && rotation == 0) return;
  const Vec3 pivot = transform.Position();
  const Mat4 change =
      ComposeMatrix(transform.TransformPoint(Vec3(offset, 0)), AngleAxis(rotation, transform.Forward()), Vec3(scale));
  // The pivot is moved to the origin, turned and scaled there, then set down at its offset place.
  // Multiplying on the right applies this in world space, before the projection.
  state.worldToClip = state.worldToClip * glm::translate(change, -pivot);
}

Anchors RectTransform::GetAnchors() const {
  // With neither anchors nor a size given, the rectangle fills its parent.
  return _anchor.value_or(_size == Vec2(0) ? Anchors{Vec2(0), Vec2(1)} : Anchors{});
}

Vec2 RectTransform::Pivot() const { return _pivot.value_or(GetAnchors().Middle()); }

// Fixes the values that are otherwise derived, since default anchors depend on `_size` and the
// default pivot on the anchors. `_placedAt` comes last because AnchoredPosition compares against
// the old one.
void RectTransform::Pin() {
  _anchor = GetAnchors();
  _pivot = Pivot();
  _at = AnchoredPosition();
  _placedAt = transform().LocalPosition();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Pin();
  _anchor = {min, max};
  // -1 marks an axis as not driven by layout.
  _drivenSize = Vec2(-1);
  Place();
}

Rect RectTransform::AnchorRect() const {
  const Rect parent = _margin.Shrink(ParentRect(transform()));
  const Anchors anchors = GetAnchors();
  return {parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect anchored = AnchorRect();
  return anchored.min + anchored.Size() * Pivot();
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = transform().LocalPosition();
  // While the transform is where Place left it, the stored offset holds even if the parent has
  // changed size; after an outside move it is derived anew.
  return local == _placedAt ? _at : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _at = position;
  // Accepts the present position as known; otherwise Place could take it for an outside move and
  // overwrite the new `_at`.
  _placedAt = transform().LocalPosition();
  Place();
}

void RectTransform::Place() {
  const Vec3 local = transform().LocalPosition();
  // An outside move wins: its offset is adopted and the transform is left alone.
  if (Vec2(local) != _placedAt) {
    _at = AnchoredPosition();
    _placedAt = local;
    return;
  }
  _placedAt = AnchorPoint() + _at;
  transform().SetLocalPosition(Vec3(_placedAt, local.z));
}

Vec2 RectTransform::SizeDelta() const { return _drivenSize == Vec2(-1) ? _size : Size() - AnchorRect().Size(); }

void RectTransform::SetSizeDelta(Vec2 size) {
  Pin();
  // What is handed back as layout set it stays layout's to set.
  const Vec2 before = SizeDelta();
  for (int axis = 0; axis < 2; ++axis) {
    if (size[axis] == before[axis]) continue;
    _size[axis] = size[axis];
    _drivenSize[axis] = -1;
  }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Offsets of 10 and -10 with a central pivot give a size delta of -20 and a position of 0.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

Vec2 RectTransform::Size() const {
  if (_drivenSize.x >= 0 && _drivenSize.y >= 0) return _drivenSize;
  const Anchors anchors = GetAnchors();
  // Between separate anchors `_size` is added to the span: -20 in a span of 300 gives 280. At a
  // single point it is the size itself.
  const Vec2 size = anchors.min == anchors.max ? _size : AnchorRect().Size() + _size;
  return {_drivenSize.x >= 0 ? _drivenSize.x : size.x, _drivenSize.y >= 0 ? _drivenSize.y : size.y};
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * Pivot(), size * (1.0f - Pivot())};
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  Rect screen{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 pixels = transform().TransformPoint(Vec3(corner, 0));
    screen = {glm::min(screen.min, pixels), glm::max(screen.max, pixels)};
  }
  return screen;
}

float RectTransform::WantedSize(int axis) const { return HasOwnSize(axis) ? _size[axis] : ContentSize(axis); }

float RectTransform::ContentSize(int axis) const {
  float size = 0;
  for (const UIComponent* part : object().GetComponents<UIComponent>()) {
    // The parts share one rectangle, so the largest wish counts, not the sum.
    if (part->IsEnabled()) size = std::max(size, part->PreferredSize(axis));
  }
  return size;
}

void RectTransform::DrivePlace(int axis, float distance, float size) {
  // Also ensures that `_anchor` and `_pivot` hold values, which the lines below dereference.
  Pin();
  DriveSize(axis, size);
  _margin = {};
  // Anchors to the left edge (0) across and the top edge (1) down. Since y points up, a distance
  // of 10 and a size of 40 with a central pivot give -10 - 20 = -30.
  _anchor->min[axis] = _anchor->max[axis] = static_cast<float>(axis);
  _at[axis] = axis == 0 ? distance + size * _pivot->x : -distance - size * (1 - _pivot->y);
  Place();
}

void RectTransform::AddTo(LayoutDigest& digest) const {
  // The anchored position is left out, so a move alone does not change what is added here.
  digest.Add(std::array{GetAnchors().min, GetAnchors().max, Pivot(), _size, _drivenSize, Vec2(flex, ignoreLayout)});
}

}  // namespace Engine
