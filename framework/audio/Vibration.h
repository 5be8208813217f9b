#pragma once

#include "framework/utility/SceneSingleton.h"
#include "platform/Haptics.h"

namespace Trevanik::AudioVibrationSystem::Vibration {

/// Something to be felt.
class VibrationEvent : public Asset {};

/// A steady vibration.
class SimpleVibrationEvent : public VibrationEvent {
 public:
  float emphasisAmplitude = 0;  ///< 0 to 1.
  float emphasisFrequency = 0;  ///< 0 to 1.
  float duration = 0;

  REFLECT(SimpleVibrationEvent, VibrationEvent, FIELDS(emphasisAmplitude, emphasisFrequency, duration))
};

}  // namespace Trevanik::AudioVibrationSystem::Vibration

namespace Trevanik::AudioVibrationSystem::Manager {

/// Vibrates while the player has vibration switched on.
class VibrationManager : public SceneSingleton<VibrationManager> {
 public:
  void TriggerVibration(Platform::HapticPreset presetType);
  void TriggerVibration(const SimpleVibrationEvent* vibration);
};

/// Vibrates through the run's VibrationManager. A null event, or a run without a manager, does nothing.
void Vibrate(const SimpleVibrationEvent* vibration);

}  // namespace Trevanik::AudioVibrationSystem::Manager
