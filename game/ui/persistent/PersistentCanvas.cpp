/*
 * Switches the currency bar on and off as menu and level events arrive, and separately hands the
 * main camera to a canvas.
 */
#include "game/ui/persistent/PersistentCanvas.h"

#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik::Kestrum::UI {

void PersistentCanvasUIController::OnEnable() {
  const auto show = [this] { SetIngameCurrenciesVisibility(true); };
  const auto hide = [this] { SetIngameCurrenciesVisibility(false); };
  Listen(_onMainMenuReady, show);
  Listen(_onLevelCompeltePanelOpen, show);
  Listen(_onLevelFailPanelOpen, show);
  Listen(_onLevelReady, hide);
  // The fail panel has shown the bar, so a revive must hide it again.
  Listen(_onPlayerRevived, hide);
}

}  // namespace Trevanik::Kestrum::UI

namespace Trevanik::Kestrum::MainMenu {

void PersistentCanvasCameraController::SetCameraToCanvas() {
  _canvas->worldCamera = TrevCameraSwitcher::Instance()->MainCameraCompenent();
  _canvas->planeDistance = 1;
}

}  // namespace Trevanik::Kestrum::MainMenu
