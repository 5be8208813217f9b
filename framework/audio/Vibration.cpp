/*
 * Passes vibration requests on to the device's haptics if the player's setting allows it, either
 * as a preset or as a constant vibration with the strength, frequency and duration of an asset.
 */
#include "framework/audio/Vibration.h"

#include "framework/settings/GeneralSettings.h"
#include "platform/Device.h"

namespace Trevanik::AudioVibrationSystem::Manager {

void VibrationManager::TriggerVibration(Platform::HapticPreset presetType) {
  if (GeneralSettings::Instance()->Vibration()) TheDevice().haptics.PlayPreset(presetType);
}

void VibrationManager::TriggerVibration(const SimpleVibrationEvent* vibration) {
  if (!vibration || !GeneralSettings::Instance()->Vibration()) return;
  Platform::Haptics& haptics = TheDevice().haptics;
  // The haptics object belongs to the device and is shared, so the fallback is set anew before
  // each constant vibration.
  haptics.fallbackPreset = Platform::HapticPreset::LightImpact;
  haptics.PlayConstant(vibration->emphasisAmplitude, vibration->emphasisFrequency, vibration->duration);
}

void Vibrate(const SimpleVibrationEvent* vibration) {
  if (VibrationManager* manager = VibrationManager::Instance()) manager->TriggerVibration(vibration);
}

}  // namespace Trevanik::AudioVibrationSystem::Manager
