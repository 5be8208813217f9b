/*
 * Keeps an integer total that changes through Add until Refresh returns it to zero.
 */
#pragma once

namespace Trevanik::Kestrum::Util {

/// A running total.
class Counter {
 public:
  int Value() const { return _value; }
  void Add(int amount) { _value += amount; }
  void Refresh() { _value = 0; }

 private:
  int _value = 0;
};

}  // namespace Trevanik::Kestrum::Util
