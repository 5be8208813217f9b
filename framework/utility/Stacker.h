#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// A bounded counter, part of whose room can be reserved. A write that would break the bounds is ignored.
class Stacker {
 public:
  /// A maximum of 0 means no limit.
  explicit Stacker(int maxStack, Action stackEmptied = {});

  int MaxStack() const { return _maxStack; }
  int StackValue() const { return _stackValue; }
  int ReservedValue() const { return _reservedValue; }
  int TotalStack() const { return _stackValue + _reservedValue; }
  int AvailableStack() const { return _maxStack - TotalStack(); }
  bool IsStackFull() const { return AvailableStack() == 0; }
  bool IsEmpty() const { return TotalStack() == 0; }
  /// How much of `count` there is no room for.
  int GetUnstackableCount(int count) const;

  /// Never takes anything out, even when the content is then over the maximum.
  void SetMaxStack(int value);
  void SetStackValue(int value);
  void SetReservedValue(int value);

  /// Answers what did not fit.
  int AddToStack(int count);
  int AddToReserve(int count);
  /// Answers what was not there to take.
  int RemoveFromStack(int count);
  /// Always answers 0.
  int RemoveFromReserve(int count);

  std::string displayName;
  Event<> onStackEmpty;
  Event<int> onStackChange;
  Event<int> onReserveChange;

 private:
  int _maxStack;
  int _stackValue = 0;
  int _reservedValue = 0;
};

}  // namespace Trevanik::TKUtility
