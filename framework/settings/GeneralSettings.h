/*
 * Holds the player's settings in one record and lets game code read, set and toggle them.
 * GeneralSettings is the shared instance: its readers return fields of settingsData, and its
 * changing methods pass through private setters that store the value and raise the events.
 * SettingsTriggerer forwards button calls to that instance, and FrameRateSetter follows one of its
 * events. The same record is what a save captures and restores.
 */
#pragma once

#include "framework/save/ISaveable.h"
#include "framework/utility/SceneSingleton.h"

namespace Trevanik::Settings {

// Saved and restored as a whole. The RECORD list names the fields, so a setting added here belongs
// in that list as well. By default everything is off and both speeds are 0.
struct GeneralSettingsSaveData {
  bool soundStatus = false;
  bool musicStatus = false;
  bool vibrationStatus = false;
  bool highFpsStatus = false;
  bool adStatus = false;
  float pistolAimSpeed = 0;
  float sniperAimSpeed = 0;

  RECORD(FIELDS(soundStatus, musicStatus, vibrationStatus, highFpsStatus, adStatus, pistolAimSpeed, sniperAimSpeed))
};

/// The player's preferences. Each change raises `onSettingsChanged`, then its own event. Restoring a save raises
/// nothing, so whatever reads a setting once must start after the save is loaded.
class GeneralSettings : public SceneSingleton<GeneralSettings>, public ISaveable {
 public:
  const GeneralSettingsSaveData& Data() const { return settingsData; }
  bool Sound() const { return settingsData.soundStatus; }
  bool Music() const { return settingsData.musicStatus; }
  bool Vibration() const { return settingsData.vibrationStatus; }
  bool HighFpsStatus() const { return settingsData.highFpsStatus; }
  bool Ad() const { return settingsData.adStatus; }
  float PistolAimSpeed() const { return settingsData.pistolAimSpeed; }
  float SniperAimSpeed() const { return settingsData.sniperAimSpeed; }

  // Open stores true, Close stores false, and Trigger inverts the present value: with the sound
  // on, TriggerSound() calls SetSound(false).
  void OpenSound() { SetSound(true); }
  void CloseSound() { SetSound(false); }
  void TriggerSound() { SetSound(!Sound()); }
  void OpenMusic() { SetMusic(true); }
  void CloseMusic() { SetMusic(false); }
  void TriggerMusic() { SetMusic(!Music()); }
  void OpenVibration() { SetVibration(true); }
  void CloseVibration() { SetVibration(false); }
  void TriggerVibration() { SetVibration(!Vibration()); }
  void OpenHighFPS() { SetHighFPS(true); }
  void CloseHighFPS() { SetHighFPS(false); }
  void TriggerHighFPS() { SetHighFPS(!HighFpsStatus()); }
  void OpenAd() { SetAd(true); }
  void CloseAd() { SetAd(false); }
  void TriggerAd() { SetAd(!Ad()); }
  // The speed is stored as given, without clamping.
  void UpdatePistolAimSensivity(float sensivity);
  void UpdateSniperAimSensivity(float sensivity);
  // Public, so other code can also announce the present settings without changing one.
  void TriggerSettingsChange() { onSettingsChanged.Raise(settingsData); }

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

  // Carries the whole record, while the events below carry just the new value of their own
  // setting.
  Event<GeneralSettingsSaveData> onSettingsChanged;
  Event<bool> onSoundUpdated;
  Event<bool> onMusicUpdated;
  Event<bool> onVibrationUpdated;
  Event<bool> onHighFPSUpdated;
  Event<bool> onAdUpdated;
  Event<float> onPistolAimSpeedUpdated;
  Event<float> onSniperAimSpeedUpdated;

 private:
  // Keeps the object across scene loads, so the settings outlive the scene that brought them.
  void OnBecameInstance() override;

  void SetSound(bool on);
  void SetMusic(bool on);
  void SetVibration(bool on);
  void SetHighFPS(bool on);
  void SetAd(bool on);
  // Defined in GeneralSettings.cpp, so only code in that file can instantiate it.
  template <class T>
  void Change(T& setting, T value, const Event<T>& onUpdated);

  GeneralSettingsSaveData settingsData;

  REFLECT(GeneralSettings, Component, FIELDS(settingsData))
};

/// Lets a button in any scene toggle a setting.
class SettingsTriggerer : public Component {
 public:
  // The instance is looked up at each call and used without a null test, so a GeneralSettings must
  // exist by the time a button is pressed.
  void TriggerSound() { GeneralSettings::Instance()->TriggerSound(); }
  void TriggerMusic() { GeneralSettings::Instance()->TriggerMusic(); }
  void TriggerVibration() { GeneralSettings::Instance()->TriggerVibration(); }
  void TriggerAd() { GeneralSettings::Instance()->TriggerAd(); }
  void TriggerHighFPS() { GeneralSettings::Instance()->TriggerHighFPS(); }

  REFLECT(SettingsTriggerer, Component,
          METHODS(TriggerSound, TriggerMusic, TriggerVibration, TriggerAd, TriggerHighFPS))
};

/// Keeps the target frame rate at 60 or 30, as the high-frame-rate setting says.
class FrameRateSetter : public Component {
  void Start() override;
  void SetFrameRate(bool high);
};

}  // namespace Trevanik::Settings
