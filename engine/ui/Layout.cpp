/*
 * Lays out a tree of interface objects, all widths before any heights. On each axis Measure climbs
 * from the leaves, so that a group can add up what its children want, and Arrange then descends
 * from the root, so that a group's own size is settled before it divides it. That order lets
 * heights depend on widths, as the number of rows in a grid does when its columns follow from its
 * width.
 */
#include "engine/ui/Layout.h"

#include "engine/render/ModelStage.h"

namespace Engine {
namespace {

template <class T>
T* Enabled(const SceneObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

std::vector<SceneObject*> ShownChildren(const SceneObject& object) {
  std::vector<SceneObject*> children;
  // What stands under a model stage takes no part in the layout, and neither do inactive children.
  if (object.GetComponent<ModelStage>()) return children;
  for (const Transform* child : object.transform().Children()) {
    if (child->object().IsActiveSelf()) children.push_back(&child->object());
  }
  return children;
}

void Measure(SceneObject& object, int axis) {
  for (SceneObject* child : ShownChildren(object)) Measure(*child, axis);
  if (auto* group = Enabled<LayoutGroup>(object)) {
    axis == 0 ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
  }
}

void Arrange(SceneObject& object, int axis) {
  if (object.GetComponent<UIComponent>()) {
    RectTransform& rect = RectOf(object);
    const auto* fitter = Enabled<ContentSizeFitter>(object);
    // The fitted size must be set before the group below arranges, since the group shares out the
    // room inside it.
    if (fitter && (axis == 0 ? fitter->width : fitter->height)) rect.DriveSize(axis, rect.ContentSize(axis));
    rect.Place();
    if (auto* group = Enabled<LayoutGroup>(object))
      axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
  }
  for (SceneObject* child : ShownChildren(object)) Arrange(*child, axis);
}

/// Each child's size along a line, before spare room is shared.
float BaseSize(const RectTransform& child, int axis, bool expand) {
  // Children that share room start from nothing, so their sizes follow their weights and not what
  // they want.
  return child.flex > 0 || expand ? 0 : child.WantedSize(axis);
}

}  // namespace

void RectTransform::Relayout() {
  for (int axis = 0; axis < 2; ++axis) {
    Measure(object(), axis);
    Arrange(object(), axis);
  }
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> children;
  for (SceneObject* child : ShownChildren(object())) {
    if (child->GetComponent<UIComponent>() && !RectOf(*child).ignoreLayout) children.push_back(&RectOf(*child));
  }
  return children;
}

float LayoutGroup::StartOffset(int axis, float size) const {
  // Positions run from the left or the top, while the alignment's y runs upwards, hence the 1 - y.
  // With padding 10 and 100 inside, a centred 60 starts at 30.
  return padding.Leading(axis) + (InnerSize(axis) - size) * (axis == 0 ? align.Middle().x : 1 - align.Middle().y);
}

void LinearLayoutGroup::AddTo(LayoutDigest& digest) const {
  LayoutGroup::AddTo(digest);
  digest.Add(spacing, expand);
}

void LinearLayoutGroup::Measure(int axis) {
  // Starting one gap short leaves gaps only between children: three of 50 with spacing 10 make
  // 170. With no children the sum is negative, and is raised to 0 below.
  float size = axis == _mainAxis ? -spacing : 0;
  for (const RectTransform* child : RectChildren()) {
    size = axis == _mainAxis ? size + spacing + child->WantedSize(axis) : std::max(size, child->WantedSize(axis));
  }
  preferredSize[axis] = std::max(size, 0.0f) + padding.Total(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
  if (axis != _mainAxis) return ArrangeAcross(axis);

  const std::vector<RectTransform*> children = RectChildren();
  const auto shareOf = [&](const RectTransform* child) { return child->flex > 0 ? child->flex : float(expand); };
  float used = -spacing;
  float shares = 0;
  for (const RectTransform* child : children) {
    used += spacing + BaseSize(*child, axis, expand);
    shares += shareOf(child);
  }
  // With 300 inside, spacing 10, a fixed child of 100 and two of flex 1 and 2, used is 120 and a
  // share 60, so they get 60 and 120. When the fixed sizes overflow, shares are 0.
  const float perShare = shares > 0 ? std::max(InnerSize(axis) - used, 0.0f) / shares : 0;

  float position = StartOffset(axis, used + perShare * shares);
  for (RectTransform* child : children) {
    const float size = BaseSize(*child, axis, expand) + perShare * shareOf(child);
    SetChildAlongAxis(*child, axis, position, size);
    position += size + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  for (RectTransform* child : RectChildren()) {
    const auto* fitter = Enabled<ContentSizeFitter>(child->object());
    // Across the line a child is stretched to the full inner size unless it has a size of its own
    // or is fitted to its content.
    const bool keepsSize = child->HasOwnSize(axis) || (fitter && (axis == 0 ? fitter->width : fitter->height));
    const float size = keepsSize ? child->WantedSize(axis) : InnerSize(axis);
    SetChildAlongAxis(*child, axis, StartOffset(axis, size), size);
  }
}

void GridLayoutGroup::AddTo(LayoutDigest& digest) const {
  LayoutGroup::AddTo(digest);
  digest.Add(cellSize, spacing, columns);
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  // The last column needs no gap, so one spacing is added first: 320 inside with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column that just fits,
  // and the least of 1 keeps the divisions by this count valid.
  return std::max(TruncateToInt((InnerSize(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)), 1);
}

float GridLayoutGroup::Extent(int axis, float cell) const {
  // Rows are rounded up: 7 children in 3 columns make 3 rows, and none make 0.
  const int cells = axis == 0 ? ColumnCount() : (Count(RectChildren()) - 1 + ColumnCount()) / ColumnCount();
  return std::max(static_cast<float>(cells) * (cell + spacing[axis]) - spacing[axis], 0.0f);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() { preferredSize.x = Extent(0, cellSize.x) + padding.Total(0); }
void GridLayoutGroup::CalculateLayoutInputVertical() { preferredSize.y = Extent(1, cellSize.y) + padding.Total(1); }

void GridLayoutGroup::Arrange(int axis) {
  const int across = ColumnCount();
  float cell = cellSize[axis];
  // A cell width of 0 or less means that the columns divide the inner width: 320 in 3 columns with
  // spacing 10 gives 100 each.
  if (axis == 0 && cell <= 0) cell = (InnerSize(0) + spacing.x) / static_cast<float>(across) - spacing.x;
  const float start = StartOffset(axis, Extent(axis, cell));
  int index = 0;
  for (RectTransform* child : RectChildren()) {
    const int place = axis == 0 ? index % across : index / across;
    SetChildAlongAxis(*child, axis, start + static_cast<float>(place) * (cell + spacing[axis]), cell);
    ++index;
  }
}

}  // namespace Engine
