#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// A number held between two bounds, which reports each change and each arrival at a bound.
class MinMaxValueKeeper {
 public:
  /// The bounds may come in either order.
  MinMaxValueKeeper(float minValue, float maxValue, bool startFromMin);

  float MaxValue() const { return _maxValue; }
  float CurrentValue() const { return _currentValue; }
  void SetCurrentValue(float value);
  void AddToValue(float amount) { SetCurrentValue(_currentValue + amount); }
  void ReduceFromValue(float amount) { SetCurrentValue(_currentValue - amount); }
  /// Keeps the value's share of the maximum.
  void UpdateMaxValue(float newMax);

  Event<float> valueChanged;
  Event<> valueAtMin;
  Event<> valueAtMax;

 private:
  float _minValue;
  float _maxValue;
  float _currentValue;
};

}  // namespace Trevanik::TKUtility
