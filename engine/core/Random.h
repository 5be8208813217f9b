#pragma once

#include <cstdint>

#include "engine/core/Lists.h"
#include "engine/core/Math.h"

namespace Engine {

/// A seeded stream of numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

  uint64_t Next();
  /// Both ends included.
  float Range(float min, float max);
  /// The upper bound is excluded; `min` for an empty range.
  int Range(int min, int maxExclusive);
  Vec3 InsideUnitSphere();

 private:
  uint64_t _state;
};

namespace Random {

/// The run's gameplay stream. What only some runs do (drawing, sound) keeps a stream of its own.
RandomStream& Stream();

inline float Range(float min, float max) { return Stream().Range(min, max); }
inline int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

/// Throws on an empty list.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, Count(list)));
}

}  // namespace Random
}  // namespace Engine
