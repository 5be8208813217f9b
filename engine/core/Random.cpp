/*
 * Turns a 64-bit state into floats, integers and points, each draw advancing the state, so results
 * depend on the seed and the order of calls.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Range(float min, float max) {
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, and dividing by their largest value makes both ends
  // reachable.
  return LerpUnclamped(min, max, static_cast<float>(Next() >> 40) / kLargest);
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % (static_cast<int64_t>(maxExclusive) - min)));
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Braces fix the order of the three draws as x, y, z.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() {
  struct Gameplay {
    RandomStream stream{Runtime::Current().seed};
  };
  return PerRun<Gameplay>().stream;
}

}  // namespace Engine
