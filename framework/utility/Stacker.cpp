/*
 * Keeps two counts, stacked and reserved, under one shared maximum. The add and remove methods
 * work out how much can move, then write through the two setters, which check the bounds and raise
 * the events.
 */
#include "framework/utility/Stacker.h"

#include <limits>

namespace Trevanik::TKUtility {
namespace {

/// `a - b`, held between 0 and the largest int.
int Excess(int a, int b) { return std::max(0, TruncateToInt(static_cast<double>(a) - b)); }

}  // namespace

Stacker::Stacker(int maxStack, Action stackEmptied)
    : _maxStack(maxStack == 0 ? std::numeric_limits<int>::max() : maxStack) {
  if (stackEmptied) onStackEmpty.Add(this, std::move(stackEmptied));
}

int Stacker::GetUnstackableCount(int count) const { return Excess(count, AvailableStack()); }

void Stacker::SetMaxStack(int value) {
  if (value > 0) _maxStack = value;
}

void Stacker::SetStackValue(int value) {
  // An unchanged value raises nothing, so listeners hear of real changes only; onStackEmpty
  // follows onStackChange.
  if (value < 0 || value == _stackValue || value > _maxStack - _reservedValue) return;
  _stackValue = value;
  displayName = fmt::format("{0}_STACK", value);
  onStackChange.Raise(value);
  if (_stackValue == 0) onStackEmpty.Raise();
}

void Stacker::SetReservedValue(int value) {
  if (value < 0 || value > _maxStack - _stackValue) return;
  _reservedValue = value;
  onReserveChange.Raise(value);
}

int Stacker::AddToStack(int count) {
  if (AvailableStack() <= 0) return count;
  // With a maximum of 10, 6 stacked and 2 reserved, adding 5 finds room for 2: the stack becomes 8
  // and 3 is returned.
  const int overflow = GetUnstackableCount(count);
  SetStackValue(_stackValue + (count - overflow));
  return overflow;
}

int Stacker::AddToReserve(int count) {
  if (AvailableStack() <= 0) return count;
  const int overflow = GetUnstackableCount(count);
  SetReservedValue(_reservedValue + (count - overflow));
  return overflow;
}

int Stacker::RemoveFromStack(int count) {
  const int missing = Excess(count, _stackValue);
  SetStackValue(Excess(_stackValue, count));
  return missing;
}

int Stacker::RemoveFromReserve(int count) {
  SetReservedValue(Excess(_reservedValue, count));
  return 0;
}

}  // namespace Trevanik::TKUtility
