#pragma once

#include <memory>

namespace Platform {

enum class HapticPreset {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// The vibration motor. Where the device has none, nothing happens.
class Haptics {
 public:
  struct Pulse {
    float amplitude = 0;  ///< 0 to 1.
    float frequency = 0;  ///< 0 to 1.
    float seconds = 0;
    HapticPreset preset = HapticPreset::None;
  };

  explicit Haptics(bool simulated);
  ~Haptics();

  void PlayPreset(HapticPreset preset);
  /// A motor that cannot hold a steady vibration plays `fallbackPreset` in its place.
  void PlayConstant(float amplitude, float frequency, float seconds);

  HapticPreset fallbackPreset = HapticPreset::None;
  int playCount = 0;
  Pulse lastPulse;

 private:
  class Motor;

  bool Play(Pulse pulse);

  bool _isSimulated;
  std::unique_ptr<Motor> _motor;
};

}  // namespace Platform
