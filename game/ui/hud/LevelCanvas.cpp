/*
 * Turns level events into the one panel that should be open. The start of a level clears any
 * earlier end and opens the HUD; completion or failure goes through EndWith, which waits and then
 * swaps panels by way of OpenOnly. Cinematics hide the canvas for a time, and a revive takes back
 * the failure and makes the level ready again.
 */
#include "game/ui/hud/LevelCanvas.h"

#include "framework/camera/TrevCameraSwitcher.h"
#include "game/ui/hud/HealthHud.h"
#include "game/ui/hud/LevelTexts.h"
#include "game/ui/hud/WeaponHud.h"
#include "game/ui/panels/FailPanel.h"
#include "game/ui/popups/Notices.h"
#include "game/ui/popups/UnitMarkers.h"

namespace Trevanik::Kestrum::UI {

void LevelCanvasCameraController::OnLevelReady() {
  const TrevCameraSwitcher* switcher = TrevCameraSwitcher::Instance();
  for (Canvas* canvas : _canvas) {
    // With no switcher the canvases get no camera.
    canvas->worldCamera = switcher ? switcher->MainCameraCompenent() : nullptr;
    canvas->planeDistance = 1;
  }
}

void LevelCanvasController::OnEnable() {
  Listen(_onLevelCanvasRefresh, &LevelCanvasController::Refresh);
  Listen(_onLevelReady, &LevelCanvasController::OnLevelReady);
  Listen(_onLevelComplete, [this] { EndWith(_completePanelController, _waitAndCompleteInSec); });
  Listen(_onBountyLevelComplete, [this] { EndWith(_bountyCompletePanelController, _waitAndCompleteInSec); });
  Listen(_onLevelFail, &LevelCanvasController::OnLevelFail);
  Listen(_onCinematicStart, &LevelCanvasController::OnCinematicStart);
  Listen(_onCinematicEnd, &LevelCanvasController::OnCinematicEnd);
  Listen(_onPlayerReviveStarted, &LevelCanvasController::OnPlayerReviveStarted);
  Listen(_onLevelTypeUpdated, &LevelCanvasController::SetLevelType);
}

void LevelCanvasController::SetLevelType(LevelType levelType) {
  LevelTypeListener::SetLevelType(levelType);
  // The fail panel is told directly, as it needs the type as well.
  _failPanelController->SetLevelType(levelType);
}

void LevelCanvasController::Refresh() {
  ForgetEnd();
  _healthBarPool->Refresh();
  _bountyTargetIconPool->Refresh();
}

void LevelCanvasController::OnLevelReady() {
  OpenOnly(_inGamePanelController);
  _alertUIController->Hide();
  _playerBulletUIController->OnLevelReady();
  _playerHealthUIController->OnLevelReady();
  _levelCanvasCameraController->OnLevelReady();
  _ingameBonusEarnPool->ReleaseAllObjectsFromPool();
}

void LevelCanvasController::OnLevelFail() { EndWith(_failPanelController, _waitAndFailInSec); }

void LevelCanvasController::OnCinematicStart() {
  _canvasGO->SetActive(false);
  _inGamePanelController->ClosePanel();
}

void LevelCanvasController::OnCinematicEnd() {
  _canvasGO->SetActive(true);
  // Triggered with no routine running means that the end panel is already up. With a delay of 2
  // seconds, a cinematic that finishes 1 second after the end reopens the HUD until the panel
  // replaces it; one that finishes after 3 leaves the end panel alone.
  const bool hasEndPanelOpened = _triggered && !_levelBusinessRoutine.IsRunning();
  if (!hasEndPanelOpened) _inGamePanelController->OpenPanel();
}

void LevelCanvasController::OnPlayerReviveStarted() {
  // The failure left _triggered set, and EndWith would ignore every later end if it stayed so.
  ForgetEnd();
  OnLevelReady();
}

void LevelCanvasController::ForgetEnd() {
  _triggered = false;
  // Otherwise an end still waiting would open its panel over the new start.
  _levelBusinessRoutine.Stop();
  _canvasGO->SetActive(true);
  // Null matches no panel, so all of them close.
  OpenOnly(nullptr);
  _alertUIController->Hide();
  _introductionUIController->Close();
}

void LevelCanvasController::EndWith(CanvasPanelControllerABS* panel, float delay) {
  if (_triggered) return;
  // The alert system is reset and its sign hidden at once, without waiting for the delay.
  _onRefreshAlertSystem->RaiseEvent();
  _alertUIController->Hide();
  _triggered = true;
  _levelBusinessRoutine = StartRoutine(CallAfter(Seconds(delay), [this, panel] { OpenOnly(panel); }));
}

void LevelCanvasController::OpenOnly(CanvasPanelControllerABS* panel) {
  const std::initializer_list<CanvasPanelControllerABS*> all = {
      _inGamePanelController, _failPanelController, _completePanelController, _bountyCompletePanelController};
  // The others close before the chosen panel opens, so two are not open together.
  for (CanvasPanelControllerABS* other : all) {
    if (other != panel) other->ClosePanel();
  }
  if (panel) panel->OpenPanel();
}

}  // namespace Trevanik::Kestrum::UI
