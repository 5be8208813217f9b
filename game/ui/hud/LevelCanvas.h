/*
 * Declares the controller that rules over a level's panels, with the HUD panel and the camera
 * binding it uses. LevelCanvasController listens to the level's channels, passes readiness on to
 * the parts of the HUD, and keeps a flag and a routine that together tell how far the end of the
 * level has come.
 */
#pragma once

#include "framework/scenes/LevelSceneSO.h"
#include "game/ui/panels/CanvasPanel.h"

namespace Engine {
class Canvas;
}

namespace Trevanik::Kestrum::UI {

class AlertUIController;
class BountyTargetIconPool;
class FailPanelController;
class HealthBarPool;
class IngameBonusEarnPool;
class PlayerBulletUIController;
class PlayerHealthUIController;
class UnitIntroductionUIController;

/// The panel that holds the HUD.
class InGamePanelController : public CanvasPanelControllerABS {
 public:
  void OpenSettings() { _onSettingsOpen->RaiseEvent(); }

 private:
  VoidEventChannelSO* _onSettingsOpen = nullptr;

  REFLECT(InGamePanelController, CanvasPanelControllerABS, FIELDS(_onSettingsOpen), METHODS(OpenSettings))
};

/// Binds the level's canvases to the game camera.
class LevelCanvasCameraController : public Component {
 public:
  // Sets the camera anew each time a level is ready, and puts every canvas at a plane distance of
  // 1.
  void OnLevelReady();

 private:
  std::vector<Handle<Canvas>> _canvas;

  REFLECT(LevelCanvasCameraController, Component, FIELDS(_canvas))
};

/// Decides which panel is open. A level ends only once: the first end wins, and its panel opens after a delay.
class LevelCanvasController : public LevelTypeListener {
 public:
  void SetLevelType(LevelType levelType) override;
  // A lost bounty level takes the same path as any other failure, with the same panel and delay.
  void OnBountyLevelFail() { OnLevelFail(); }

 private:
  void OnEnable() override;
  void Refresh();
  // Also run after a revive, so whatever is done here must bear repeating within one level.
  void OnLevelReady();
  void OnLevelFail();
  void OnCinematicStart();
  void OnCinematicEnd();
  void OnPlayerReviveStarted();
  // Takes back an end whether its panel is still waiting or already open, and leaves the canvas
  // active with every panel closed.
  void ForgetEnd();
  // Does nothing if an end is already under way; the delay is in seconds.
  void EndWith(CanvasPanelControllerABS* panel, float delay);
  // Null closes all four panels and opens none.
  void OpenOnly(CanvasPanelControllerABS* panel);

  Handle<SceneObject> _canvasGO;
  Handle<LevelCanvasCameraController> _levelCanvasCameraController;
  // The two completion panels differ only in the channel that leads to them; both wait for
  // _waitAndCompleteInSec.
  Handle<CanvasPanelControllerABS> _completePanelController;
  Handle<CanvasPanelControllerABS> _bountyCompletePanelController;
  Handle<FailPanelController> _failPanelController;
  Handle<InGamePanelController> _inGamePanelController;
  Handle<HealthBarPool> _healthBarPool;
  Handle<BountyTargetIconPool> _bountyTargetIconPool;
  Handle<IngameBonusEarnPool> _ingameBonusEarnPool;
  Handle<AlertUIController> _alertUIController;
  Handle<UnitIntroductionUIController> _introductionUIController;
  Handle<PlayerBulletUIController> _playerBulletUIController;
  Handle<PlayerHealthUIController> _playerHealthUIController;
  float _waitAndFailInSec = 2;
  float _waitAndCompleteInSec = 2;
  VoidEventChannelSO* _onLevelCanvasRefresh = nullptr;
  VoidEventChannelSO* _onLevelReady = nullptr;
  VoidEventChannelSO* _onLevelComplete = nullptr;
  VoidEventChannelSO* _onLevelFail = nullptr;
  VoidEventChannelSO* _onCinematicStart = nullptr;
  VoidEventChannelSO* _onCinematicEnd = nullptr;
  VoidEventChannelSO* _onPlayerReviveStarted = nullptr;
  VoidEventChannelSO* _onBountyLevelComplete = nullptr;
  LevelTypeEventChannelSO* _onLevelTypeUpdated = nullptr;
  // Raised by EndWith, where the other channels here are listened to.
  VoidEventChannelSO* _onRefreshAlertSystem = nullptr;
  // Read together with _triggered. Not triggered means that the level goes on; triggered and
  // running, that the panel is waiting; triggered and no longer running, that it has opened.
  // OnCinematicEnd relies on this.
  RoutineHandle _levelBusinessRoutine;
  // Set by EndWith and cleared only by ForgetEnd.
  bool _triggered = false;

  REFLECT(LevelCanvasController, LevelTypeListener,
          FIELDS(_canvasGO, _levelCanvasCameraController, _completePanelController, _bountyCompletePanelController,
                 _failPanelController, _inGamePanelController, _healthBarPool, _bountyTargetIconPool,
                 _ingameBonusEarnPool, _alertUIController, _introductionUIController, _playerBulletUIController,
                 _playerHealthUIController, _waitAndFailInSec, _waitAndCompleteInSec, _onLevelCanvasRefresh,
                 _onLevelReady, _onLevelComplete, _onLevelFail, _onCinematicStart, _onCinematicEnd,
                 _onPlayerReviveStarted, _onBountyLevelComplete, _onLevelTypeUpdated, _onRefreshAlertSystem,
                 _triggered))
};

}  // namespace Trevanik::Kestrum::UI
