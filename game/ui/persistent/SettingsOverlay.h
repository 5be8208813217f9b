#pragma once

#include "engine/ui/Widgets.h"
#include "framework/scenes/LevelSceneSO.h"
#include "framework/utility/CanvasSceneControllerABS.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// The settings overlay, which pauses the game. Its `_buttons` are restart and main menu, which work only in a level.
class SettingsCanvasController : public CanvasSceneControllerABS {
 public:
  void OpenSettings();
  void CloseSettings();
  /// The overlay stays up until the level has loaded again.
  void OnRestartClick();
  void OnMainMenuLoadClick();

 private:
  void OnEnable() override;
  void OnMainMenuReady();
  void ShowButtons(bool inLevel);

  Handle<SceneObject> _canvasGO;
  Handle<SceneObject> _onMenuButtons;
  Handle<SceneObject> _onInGameButtons;
  VoidEventChannelSO* _onSettingsCanvasRefresh = nullptr;
  VoidEventChannelSO* _onLevelSceneLoadCompleted = nullptr;
  VoidEventChannelSO* _onMainMenuReady = nullptr;
  VoidEventChannelSO* _onSettingsOpen = nullptr;
  LevelTypeEventChannelSO* _onLevelTypeUpdated = nullptr;
  VoidEventChannelSO* _onBountyLevelRestart = nullptr;
  VoidEventChannelSO* _onLevelRestart = nullptr;
  VoidEventChannelSO* _onLevelLoad = nullptr;
  VoidEventChannelSO* _onMainMenuLoad = nullptr;
  VoidEventChannelSO* _onGamePause = nullptr;
  VoidEventChannelSO* _onGameContinue = nullptr;
  LevelType _levelType = LevelType::Simple;

  REFLECT(SettingsCanvasController, CanvasSceneControllerABS,
          FIELDS(_canvasGO, _onMenuButtons, _onInGameButtons, _onSettingsCanvasRefresh, _onLevelSceneLoadCompleted,
                 _onMainMenuReady, _onSettingsOpen, _onLevelTypeUpdated, _onBountyLevelRestart, _onLevelRestart,
                 _onLevelLoad, _onMainMenuLoad, _onGamePause, _onGameContinue),
          METHODS(OpenSettings, CloseSettings, OnRestartClick, OnMainMenuLoadClick))
};

/// Shows each switch as on or off, and saves the game at every change of a setting.
class SettingsButtonUIController : public Component {
  void OnEnable() override;
  void OnSettingsChanged();
  void RefreshImages();

  Handle<SceneObject> _soundOnImage, _soundOffImage;
  Handle<SceneObject> _musicOnImage, _musicOffImage;
  Handle<SceneObject> _vibrationOnImage, _vibrationOffImage;
  Handle<SceneObject> _fpsOnImage, _fpsOffImage;
  VoidEventChannelSO* _onSave = nullptr;

  REFLECT(SettingsButtonUIController, Component,
          FIELDS(_soundOnImage, _soundOffImage, _musicOnImage, _musicOffImage, _vibrationOnImage, _vibrationOffImage,
                 _fpsOnImage, _fpsOffImage, _onSave))
};

/// Ties a slider to one of the aim speeds, a second after it starts.
class SettingsSensivityController : public Component {
 public:
  float CurrentValue() const { return _currentValue; }
  void SetCurrentValue(float value);
  void OnSliderValueChanged(float value) { SetCurrentValue(value); }

 private:
  void Awake() override;
  void Start() override;
  void GetAndSetSensitivity();
  void ShowSavedValue();

  bool isItPistolAimSpeed = false;
  Handle<Slider> _slider;
  Handle<Text> _minValueText;
  Handle<Text> _maxValueText;
  Handle<Text> _currentValueText;
  float _minValue = 0.1f;
  float _maxValue = 2;
  float _currentValue = 1;

  REFLECT(SettingsSensivityController, Component,
          FIELDS(isItPistolAimSpeed, _slider, _minValueText, _maxValueText, _currentValueText, _minValue, _maxValue,
                 _currentValue))
};

}  // namespace Trevanik::Kestrum::UI
