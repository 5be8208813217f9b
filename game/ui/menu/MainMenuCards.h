#pragma once

#include "engine/ui/Widgets.h"
#include "game/ui/scroll/SnapFocusController.h"

namespace Trevanik::Kestrum::MainMenu {

/// One page of the main menu, which fades in and out. It must sit outside the groups that it fades, because they end
/// up inactive.
class MainMenuCardABS : public Component {
 public:
  virtual void Activate();
  virtual void DeActivate();
  virtual void OpenPanel() { FadeTo(1); }
  virtual void ClosePanel() { FadeTo(0); }
  /// Stops the fade where it is, as though it had ended.
  void AlphaCompleted();

 private:
  void Update() override;
  void FadeTo(float alpha);

  std::vector<Handle<CanvasGroup>> _canvasGroup;
  float _alphaTime = 0.15f;

  bool _active = false;
  bool _hidesWhenFaded = false;
  float _timer = 0;  ///< 0 to 1.
  float _currentAlpha = 0;
  float _targetAlpha = 0;

  REFLECT(MainMenuCardABS, Component, FIELDS(_canvasGroup, _alphaTime), METHODS(Activate, DeActivate, AlphaCompleted))
};

class MainMenuPlayCard : public MainMenuCardABS {};
class MainMenuComingSoonCard : public MainMenuCardABS {};

/// A card that has its page bring itself up to date each time it is shown.
class MainMenuRefreshingCard : public MainMenuCardABS {
 public:
  void Activate() override;

 private:
  CallList _onActivate;

  REFLECT(MainMenuRefreshingCard, MainMenuCardABS, FIELDS(_onActivate))
};

class MainMenuBountyCard : public MainMenuRefreshingCard {};

/// The season's page, which can also be opened straight on its rewards.
class MainMenuSeasonCard : public MainMenuRefreshingCard {
 public:
  void OpenRewardPanel();

 private:
  CallList _onOpenRewardPanel;

  REFLECT(MainMenuSeasonCard, MainMenuRefreshingCard, FIELDS(_onOpenRewardPanel))
};

/// The store's page, which opens with a glide over its offers.
class MainMenuStoreCard : public MainMenuCardABS {
 public:
  void Activate() override;

 private:
  Handle<Snap::SnapFocusController> snapFocusController;

  REFLECT(MainMenuStoreCard, MainMenuCardABS, FIELDS(snapFocusController))
};

/// Stands in the menu for the shop's page, which is in another scene.
class MainMenuShopCard : public MainMenuCardABS {
 public:
  void Activate() override { _onShopSceneOpen->RaiseEvent(); }
  void DeActivate() override { _onShopSceneClose->RaiseEvent(); }

 private:
  VoidEventChannelSO* _onShopSceneOpen = nullptr;
  VoidEventChannelSO* _onShopSceneClose = nullptr;

  REFLECT(MainMenuShopCard, MainMenuCardABS, FIELDS(_onShopSceneOpen, _onShopSceneClose))
};

/// The shop's page. It only hears the menu's card while it is enabled, so the shop scene is loaded at start-up.
class ShopPanelOpenerCard : public MainMenuCardABS {
 public:
  void Activate() override;
  void DeActivate() override;

 private:
  void OnEnable() override;

  CallList _onPanelOpen;
  CallList _onPanelClose;
  VoidEventChannelSO* _onShopSceneOpen = nullptr;
  VoidEventChannelSO* _onShopSceneClose = nullptr;

  REFLECT(ShopPanelOpenerCard, MainMenuCardABS,
          FIELDS(_onPanelOpen, _onPanelClose, _onShopSceneOpen, _onShopSceneClose))
};

}  // namespace Trevanik::Kestrum::MainMenu
