/*
 * Stores changes to the player's settings, tells listeners about them, and applies one setting,
 * the frame rate. The setters all go through Change, while RestoreState replaces the whole record
 * directly.
 */
#include "framework/settings/GeneralSettings.h"

#include "engine/content/Reader.h"
#include "engine/core/Scene.h"

namespace Trevanik::Settings {

void GeneralSettings::OnBecameInstance() { Scenes::KeepAcrossLoads(object()); }

// `setting` refers to a field of settingsData, so the general event already carries the new value.
// Both events are raised even when the value equals the old one.
template <class T>
void GeneralSettings::Change(T& setting, T value, const Event<T>& onUpdated) {
  setting = value;
  TriggerSettingsChange();
  onUpdated.Raise(setting);
}

void GeneralSettings::SetSound(bool on) { Change(settingsData.soundStatus, on, onSoundUpdated); }
void GeneralSettings::SetMusic(bool on) { Change(settingsData.musicStatus, on, onMusicUpdated); }
void GeneralSettings::SetVibration(bool on) { Change(settingsData.vibrationStatus, on, onVibrationUpdated); }
void GeneralSettings::SetHighFPS(bool on) { Change(settingsData.highFpsStatus, on, onHighFPSUpdated); }
void GeneralSettings::SetAd(bool on) { Change(settingsData.adStatus, on, onAdUpdated); }

void GeneralSettings::UpdatePistolAimSensivity(float sensivity) {
  Change(settingsData.pistolAimSpeed, sensivity, onPistolAimSpeedUpdated);
}

void GeneralSettings::UpdateSniperAimSensivity(float sensivity) {
  Change(settingsData.sniperAimSpeed, sensivity, onSniperAimSpeedUpdated);
}

SavedState GeneralSettings::CaptureState() { return settingsData; }

void GeneralSettings::RestoreState(const Value& state) {
  // A state of none keeps the present settings.
  if (!state.IsNone()) settingsData = FromValue<GeneralSettingsSaveData>(state);
}

void FrameRateSetter::Start() {
  GeneralSettings& settings = *GeneralSettings::Instance();
  // The event reports only later changes, so the present value is applied here first.
  SetFrameRate(settings.HighFpsStatus());
  ListenForLife(settings.onHighFPSUpdated, &FrameRateSetter::SetFrameRate);
}

void FrameRateSetter::SetFrameRate(bool high) { Runtime::Current().targetFrameRate = high ? 60 : 30; }

}  // namespace Trevanik::Settings
