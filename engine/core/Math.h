#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space is left-handed with Y up and +Z forward, in metres. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each part 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From "#rrggbb" or "#rrggbbaa"; the "#" is optional.
  static std::optional<Color> Parse(std::string_view text);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle; Y grows upward.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Clamps to 0..1; NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

template <class T>
T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
Color LerpUnclamped(Color from, Color to, float t);
inline Quat LerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

/// `t` is clamped to 0..1. Rotations take the shortest arc.
template <class T>
T Lerp(T from, std::type_identity_t<T> to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates toward zero and saturates; NaN gives 0.
int TruncateToInt(double value);
/// Rounds halves to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
/// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Zero for a vector shorter than 1e-5.
Vec3 Normalized(Vec3 vector);
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
inline float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// Applied about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Each angle 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
