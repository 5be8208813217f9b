#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// A closed range to draw from. In content: `[0.9, 1.1]`.
struct RangedFloat {
  float Draw() const { return Random::Range(minValue, maxValue); }

  float minValue = 0;
  float maxValue = 0;

  RECORD(FIELDS(minValue, maxValue))
};

}  // namespace Trevanik::TKUtility
