#pragma once

#include "framework/camera/Fade.h"
#include "framework/scenes/Initializers.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::Level {

/// Real seconds from level-ready until the screen fades in and the script starts.
inline constexpr float kSecondsBeforePlay = 0.5f;

/// Readies a freshly loaded level of any type: places the player, refreshes the screens and the alert, and fades in.
/// A level left for another or for the menu before its play begins never begins: it neither fades in nor says so.
class LevelInitializer : public Component, public ILevelInitializer {
 public:
  void Initialize(bool firstTime) override;
  virtual LevelType GetLevelType() const = 0;

 protected:
  void OnEnable() override;
  /// As the fade-in begins.
  virtual void OnPlayBegins() {}

 private:
  Routine AnnounceLevel();

  RoutineHandle _announcement;

  Handle<UnitLoader> _playerLoader;
  bool _cinematicCanWork = false;
  BoolReturnEventChannelSO* _canCinematicWorkOnLevel = nullptr;
  LevelTypeReturnEventChannelSO* _onCurrentLevelTypeRequested = nullptr;
  VoidEventChannelSO* _onLevelReady = nullptr;
  VoidEventChannelSO* _onLevelCanvasRefresh = nullptr;
  VoidEventChannelSO* _onSettingsCanvasRefresh = nullptr;
  FadeChannelSO* _fadeChannel = nullptr;
  VoidEventChannelSO* _onRefreshAlertSystem = nullptr;
  LevelTypeEventChannelSO* _onLevelTypeUpdated = nullptr;
  LevelLoadEventChannelSO* _onLevelLoad = nullptr;
  VoidEventChannelSO* _onMainMenuLoad = nullptr;

  REFLECT(LevelInitializer, Component,
          FIELDS(_playerLoader, _cinematicCanWork, _canCinematicWorkOnLevel, _onCurrentLevelTypeRequested,
                 _onLevelReady, _onLevelCanvasRefresh, _onSettingsCanvasRefresh, _fadeChannel, _onRefreshAlertSystem,
                 _onLevelTypeUpdated, _onLevelLoad, _onMainMenuLoad))
};

/// The initializer of a level of the campaign.
class SimpleLevelInitializer : public LevelInitializer {
 public:
  LevelType GetLevelType() const override { return LevelType::Simple; }

 private:
  void OnPlayBegins() override;
};

}  // namespace Trevanik::Kestrum::Level
