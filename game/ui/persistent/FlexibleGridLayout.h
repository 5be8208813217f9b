#pragma once

#include "engine/ui/Layout.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

enum class FitType { Uniform, Width, Height, FixedRow, FixedColumn };
ENUM_NAMES(FitType, Uniform, Width, Height, FixedRow, FixedColumn);

/// A grid that takes its shape from the number of its children, inactive ones included. Padding and alignment have no
/// effect.
class FlexibleGridLayout final : public LayoutGroup {
 public:
  FitType fitType = FitType::Uniform;
  int rows = 0;      ///< An input only for FixedRow.
  int columns = 0;   ///< An input only for FixedColumn.
  Vec2 cellSize{0};  ///< An input only on an axis that is not fitted.
  Vec2 spacing{0};   ///< Enlarges fitted cells; it leaves no gaps.
  bool fitX = false;
  bool fitY = false;

 private:
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }
  void AddTo(LayoutDigest& digest) const override;
  /// False when the grid would have no cells.
  bool ChooseShape();
  void Arrange(int axis);

  REFLECT(FlexibleGridLayout, LayoutGroup, FIELDS(fitType, rows, columns, cellSize, spacing, fitX, fitY))
};

}  // namespace Trevanik::Kestrum::UI
