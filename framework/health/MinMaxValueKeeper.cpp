/*
 * Clamps each new value and raises events in the same call, first for the change, then for a bound
 * that it reached.
 */
#include "framework/health/MinMaxValueKeeper.h"

namespace Trevanik::TKUtility {

MinMaxValueKeeper::MinMaxValueKeeper(float minValue, float maxValue, bool startFromMin)
    : _minValue(std::min(minValue, maxValue)),
      _maxValue(std::max(minValue, maxValue)),
      _currentValue(startFromMin ? _minValue : _maxValue) {}

void MinMaxValueKeeper::SetCurrentValue(float value) {
  const float clamped = std::max(_minValue, std::min(value, _maxValue));
  // A value already at a bound doesn't report it again, so further damage at the minimum causes no
  // second death.
  if (clamped == _currentValue) return;

  _currentValue = clamped;
  valueChanged.Raise(clamped);
  if (_currentValue >= _maxValue) {
    valueAtMax.Raise();
  } else if (_currentValue <= _minValue) {
    valueAtMin.Raise();
  }
}

void MinMaxValueKeeper::UpdateMaxValue(float newMax) {
  const float share = _maxValue == 0 ? 0 : _currentValue / _maxValue;
  // Set before the value, which is clamped to the new maximum: 30 of 60 becomes 50 of 100.
  _maxValue = newMax;
  SetCurrentValue(share * newMax);
}

}  // namespace Trevanik::TKUtility
