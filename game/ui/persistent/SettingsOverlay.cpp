/*
 * Runs the settings overlay, its switches and its aim speed sliders. Opening and closing toggle
 * the canvas and raise pause or continue, while menu and level events choose the group of buttons.
 * Switches and sliders read their state from the GeneralSettings singleton, whose change event
 * redraws the switches and requests a save.
 */
#include "game/ui/persistent/SettingsOverlay.h"

#include "framework/settings/GeneralSettings.h"
#include "game/level/analytics/EventBusiness.h"
#include "platform/Device.h"
#include "platform/Locale.h"

namespace Trevanik::Kestrum::UI {
namespace {

constexpr float kSliderDelaySeconds = 1;

void ShowSwitch(SceneObject& onImage, SceneObject& offImage, bool isOn) {
  onImage.SetActive(isOn);
  offImage.SetActive(!isOn);
}

/// With the decimal separator of the device's locale.
void ShowTwoDecimals(Text& text, float value) {
  text.SetText(Platform::WithDecimalSeparator(fmt::format("{:.2f}", value), TheDevice().info.numericLocale));
}

}  // namespace

void SettingsCanvasController::OnEnable() {
  Listen(_onSettingsOpen, &SettingsCanvasController::OpenSettings);
  Listen(_onMainMenuReady, &SettingsCanvasController::OnMainMenuReady);
  Listen(_onLevelLoad, [this] { ShowButtons(/*inLevel=*/true); });
  // Also takes down an overlay that a restart has left up.
  Listen(_onLevelSceneLoadCompleted, &SettingsCanvasController::CloseSettings);
  Listen(_onSettingsCanvasRefresh, &SettingsCanvasController::OpenInteraction);
  // Kept for OnRestartClick, which picks its channel by it.
  Listen(_onLevelTypeUpdated, [this](LevelType levelType) { _levelType = levelType; });
}

void SettingsCanvasController::OpenSettings() {
  _canvasGO->SetActive(true);
  _onGamePause->RaiseEvent();
}

void SettingsCanvasController::CloseSettings() {
  _canvasGO->SetActive(false);
  // Raised even if the overlay was not open, since the main menu and a finished level load come
  // through here too.
  _onGameContinue->RaiseEvent();
}

void SettingsCanvasController::OnMainMenuReady() {
  CloseSettings();
  CloseInteraction();
  ShowButtons(/*inLevel=*/false);
}

void SettingsCanvasController::ShowButtons(bool inLevel) { ShowSwitch(*_onInGameButtons, *_onMenuButtons, inLevel); }

void SettingsCanvasController::OnRestartClick() {
  if (!Interactible()) return;
  // Closed before the event goes out, so a second click stops at the check above until a refresh
  // opens it again.
  CloseInteraction();
  // Bounty levels restart through their own channel and return here, so they do not reach the
  // analytics call below.
  if (_levelType == LevelType::Bounty) return _onBountyLevelRestart->RaiseEvent();
  _onLevelRestart->RaiseEvent();
  if (auto* events = EventHelpers::EventBusinessHandler::Instance()) events->levelEventBusiness->LevelRestart();
}

void SettingsCanvasController::OnMainMenuLoadClick() {
  if (!Interactible()) return;
  CloseInteraction();
  _onMainMenuLoad->RaiseEvent();
}

void SettingsButtonUIController::OnEnable() {
  Listen(GeneralSettings::Instance()->onSettingsChanged, &SettingsButtonUIController::OnSettingsChanged);
  // The event reports only later changes, so the present state has to be drawn here.
  RefreshImages();
}

void SettingsButtonUIController::OnSettingsChanged() {
  RefreshImages();
  // Raised here and not in RefreshImages, so that merely enabling the buttons does not save.
  _onSave->RaiseEvent();
}

void SettingsButtonUIController::RefreshImages() {
  const GeneralSettings& settings = *GeneralSettings::Instance();
  ShowSwitch(*_soundOnImage, *_soundOffImage, settings.Sound());
  ShowSwitch(*_musicOnImage, *_musicOffImage, settings.Music());
  ShowSwitch(*_vibrationOnImage, *_vibrationOffImage, settings.Vibration());
  ShowSwitch(*_fpsOnImage, *_fpsOffImage, settings.HighFpsStatus());
}

void SettingsSensivityController::Awake() {
  _slider->minValue = _minValue;
  _slider->maxValue = _maxValue;
  // Locked until GetAndSetSensitivity has attached the listener; input before that would not reach
  // the settings.
  _slider->interactable = false;
  ShowTwoDecimals(*_minValueText, _minValue);
  ShowTwoDecimals(*_maxValueText, _maxValue);
}

void SettingsSensivityController::Start() {
  ShowSavedValue();
  // Real time, because the overlay has paused the game.
  After(RealSeconds(kSliderDelaySeconds), this, &SettingsSensivityController::GetAndSetSensitivity);
}

void SettingsSensivityController::GetAndSetSensitivity() {
  // Read again, because the setting may have changed during the delay.
  ShowSavedValue();
  // Attached after the slider has its value, so that placing the saved value is not taken for a
  // change by the player.
  ListenForLife(_slider->onValueChanged, &SettingsSensivityController::OnSliderValueChanged);
  _slider->interactable = true;
}

void SettingsSensivityController::ShowSavedValue() {
  const GeneralSettings& settings = *GeneralSettings::Instance();
  _currentValue = isItPistolAimSpeed ? settings.PistolAimSpeed() : settings.SniperAimSpeed();
  ShowTwoDecimals(*_currentValueText, _currentValue);
  _slider->SetValue(_currentValue);
}

void SettingsSensivityController::SetCurrentValue(float value) {
  // With the default range of 0.1 to 2, a value of 2.5 is stored and shown as 2.
  _currentValue = std::clamp(value, _minValue, _maxValue);
  ShowTwoDecimals(*_currentValueText, _currentValue);
  if (isItPistolAimSpeed) return GeneralSettings::Instance()->UpdatePistolAimSensivity(_currentValue);
  GeneralSettings::Instance()->UpdateSniperAimSensivity(_currentValue);
}

}  // namespace Trevanik::Kestrum::UI
