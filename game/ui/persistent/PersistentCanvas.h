#pragma once

#include "engine/ui/Widgets.h"
#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::UI {

/// Shows the currency bar in the menu and on the end-of-level panels, and hides it during play.
class PersistentCanvasUIController : public Component {
 public:
  void SetIngameCurrenciesVisibility(bool status) { _ingameCurrencies->SetActive(status); }

 private:
  void OnEnable() override;

  Handle<SceneObject> _ingameCurrencies;
  VoidEventChannelSO* _onMainMenuReady = nullptr;
  VoidEventChannelSO* _onLevelCompeltePanelOpen = nullptr;
  VoidEventChannelSO* _onLevelFailPanelOpen = nullptr;
  VoidEventChannelSO* _onLevelReady = nullptr;
  UnitEventChannelSO* _onPlayerRevived = nullptr;

  REFLECT(PersistentCanvasUIController, Component,
          FIELDS(_ingameCurrencies, _onMainMenuReady, _onLevelCompeltePanelOpen, _onLevelFailPanelOpen, _onLevelReady,
                 _onPlayerRevived),
          METHODS(SetIngameCurrenciesVisibility))
};

}  // namespace Trevanik::Kestrum::UI

namespace Trevanik::Kestrum::MainMenu {

/// Binds a canvas to the main camera when it starts.
class PersistentCanvasCameraController : public Component {
 public:
  void SetCameraToCanvas();

 private:
  void Start() override { SetCameraToCanvas(); }

  Handle<Canvas> _canvas;

  REFLECT(PersistentCanvasCameraController, Component, FIELDS(_canvas))
};

}  // namespace Trevanik::Kestrum::MainMenu
