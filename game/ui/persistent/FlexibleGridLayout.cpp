/*
 * Arranges children in a grid whose rows and columns follow from their number. Each axis pass
 * works out the shape again, then sizes and places the children along that axis.
 */
#include "game/ui/persistent/FlexibleGridLayout.h"

namespace Trevanik::Kestrum::UI {
namespace {

// Division rounded up: 7 cells at 3 per line give 6 / 3 + 1 = 3 lines. A result of 0 makes
// ChooseShape fail.
int LinesFor(int cells, int perLine) { return perLine > 0 ? (cells - 1) / perLine + 1 : 0; }

}  // namespace

void FlexibleGridLayout::AddTo(LayoutDigest& digest) const {
  digest.Add(fitType, rows, columns, cellSize, spacing, fitX, fitY, transform().Children().size());
}

bool FlexibleGridLayout::ChooseShape() {
  using enum FitType;
  const int count = Count(transform().Children());
  if (count == 0) return false;

  // Five children start as 3 by 3; Width then cuts the rows to 2, and Height the columns.
  if (fitType != FixedRow && fitType != FixedColumn) rows = columns = TruncateToInt(std::ceil(std::sqrt(count)));
  if (fitType == Width || fitType == FixedColumn) rows = LinesFor(count, columns);
  if (fitType == Height || fitType == FixedRow) columns = LinesFor(count, rows);
  return rows > 0 && columns > 0;
}

void FlexibleGridLayout::Arrange(int axis) {
  if (!ChooseShape()) return;

  const auto lines = static_cast<float>(axis == 0 ? columns : rows);
  if (axis == 0 ? fitX : fitY) cellSize[axis] = rect().Size()[axis] / lines + 2 * spacing[axis] * lines;

  const std::vector<RectTransform*> children = RectChildren();
  for (int i = 0; i < Count(children); ++i) {
    // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1, counted from 0.
    const auto line = static_cast<float>(axis == 0 ? i % columns : i / columns);
    SetChildAlongAxis(*children[i], axis, cellSize[axis] * line, cellSize[axis]);
  }
}

}  // namespace Trevanik::Kestrum::UI
