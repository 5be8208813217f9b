#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places the rectangles of its active children. Widths are measured from the leaves up and set from the root down,
/// and then heights likewise.
class LayoutGroup : public UIComponent {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void SetLayoutHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutVertical() {}

  /// A subclass adds its own settings.
  void AddTo(LayoutDigest& digest) const override { digest.Add(padding, align); }
  float PreferredSize(int axis) const final { return preferredSize[axis]; }

  Insets padding;
  Anchors align;  ///< Where the children gather when there is room to spare.

 protected:
  std::vector<RectTransform*> RectChildren() const;
  /// `position` runs from the left or the top edge.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.DrivePlace(axis, position, size);
  }
  float InnerSize(int axis) const { return rect().Size()[axis] - padding.Total(axis); }
  /// Where something of that size begins, by the padding and the alignment.
  float StartOffset(int axis, float size) const;

  Vec2 preferredSize{0};  ///< For the two calculating passes to set.

 private:
  REFLECT(LayoutGroup, UIComponent, FIELDS(padding, align))
};

/// A line of children. Along it each has its own size, or its content's, or by `flex` a share of what is left; across
/// it, its own size or else the line's.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool expand = false;  ///< Shares the line equally among children that have no `flex`.

 protected:
  explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

 private:
  void CalculateLayoutInputHorizontal() override { Measure(0); }
  void SetLayoutHorizontal() override { Arrange(0); }
  void CalculateLayoutInputVertical() override { Measure(1); }
  void SetLayoutVertical() override { Arrange(1); }
  void AddTo(LayoutDigest& digest) const override;
  void Measure(int axis);
  void Arrange(int axis);
  void ArrangeAcross(int axis);

  int _mainAxis;

  REFLECT(LinearLayoutGroup, LayoutGroup, FIELDS(spacing, expand))
};

/// `Row` in content.
struct HorizontalLayoutGroup final : LinearLayoutGroup {
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// `Column` in content.
struct VerticalLayoutGroup final : LinearLayoutGroup {
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, row by row; `Grid` in content.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize{100};  ///< A width of 0 shares the grid's among the columns.
  Vec2 spacing{0};
  int columns = 0;  ///< As many as fit when 0.

 private:
  void CalculateLayoutInputHorizontal() override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void CalculateLayoutInputVertical() override;
  void SetLayoutVertical() override { Arrange(1); }
  void AddTo(LayoutDigest& digest) const override;
  int ColumnCount() const;
  float Extent(int axis, float cell) const;
  void Arrange(int axis);

  REFLECT(GridLayoutGroup, LayoutGroup, FIELDS(cellSize, spacing, columns))
};

/// Sizes its rectangle to its text or its layout group; `Fit` in content.
class ContentSizeFitter final : public UIComponent {
 public:
  bool width = false;
  bool height = false;

 private:
  void AddTo(LayoutDigest& digest) const override { digest.Add(width, height); }

  REFLECT(ContentSizeFitter, UIComponent, FIELDS(width, height))
};

}  // namespace Engine
