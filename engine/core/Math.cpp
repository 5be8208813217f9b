/*
 * Implements colour parsing, saturating conversion, bounded steps and the building and measuring
 * of rotations. Angles come in and go out in degrees, with radians used only around the
 * trigonometry. Normalized turns a near-zero vector into exactly zero, and the rotation builders
 * test for that exact zero to choose a fallback.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <limits>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Parsing stops without an error at the first character that is not a hex digit, so "12345g" is
  // rejected only by the end check.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Opaque alpha is shifted in, so "ff8000" becomes 0xff8000ff and the same shifts serve both
  // lengths.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{part(24), part(16), part(8), part(0)};
}

Color LerpUnclamped(Color from, Color to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is tested first because clamping lets it through and casting it is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Lerp(from, to, maxDegrees / angle);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

// Both atan2 arguments scale with the two lengths, so the vectors need not be unit length.
float Angle(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negation are the same turn; the absolute value picks the shorter one, at
  // most 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  // With forward almost vertical, yaw and roll turn about the same axis, so roll stays 0 and yaw
  // takes it all.
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding noise just under zero must not read as a full turn.
  const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
  return {wrap(radians.x * kRadToDeg), wrap(radians.y * kRadToDeg), wrap(radians.z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to forward here, which leaves no sideways axis.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions would give a quaternion of almost zero length below, so this takes a half
  // turn about a perpendicular axis.
  if (cosine < -0.999999f) return AngleAxis(180, glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight));
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
