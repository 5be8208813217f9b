#pragma once

#include "engine/camera/VirtualCamera.h"
#include "framework/map/MainMenuChapterManager.h"
#include "framework/scenes/Initializers.h"
#include "framework/utility/CanvasSceneControllerABS.h"
#include "game/ui/menu/MainMenuCards.h"
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum::MainMenu {

/// Shows one of the menu's five cards at a time, and owns the play and settings buttons.
class MainMenuController : public CanvasSceneControllerABS {
 public:
  static constexpr int kCardCount = 5;
  static constexpr int kHomeCard = 2;

  void MenuCardSelected(int cardIndex);
  /// Opens the season card, which stands at that index, on its rewards.
  void ShowSeasonReward(int cardIndex);
  /// Selects the tab and the card that the menu is to open on.
  void MoveToDefaultMenuType();
  void Refresh() { MoveToDefaultMenuType(); }

  void OnPlayButtonClicked();
  void OpenSettings() { _onSettingsOpen->RaiseEvent(); }
  /// The only thing that brings the buttons back after Play.
  void OnMapChapterDrawComplete() { OpenInteraction(); }

  void Validate(ContentCheck& check) const override;

 private:
  void OnEnable() override;
  /// False, with nothing done, when the current card is the one at that index.
  bool LeaveFor(int cardIndex);

  Handle<ChapterMap::MainMenuChapterManager> _mainMenuChapterManager;
  Handle<UI::LayoutClickController> layoutClickController;
  Handle<MainMenuSeasonCard> mainMenuSeasonCard;
  std::vector<Handle<MainMenuCardABS>> menuCards;
  IntEventChannelSO* _onMainMenuTypeIndexUpdated = nullptr;
  VoidEventChannelSO* _onPlayCurrentLevel = nullptr;
  VoidEventChannelSO* _onSettingsOpen = nullptr;
  int _currentMenuTypeIndex = kHomeCard;
  Handle<MainMenuCardABS> _currentCard;

  REFLECT(MainMenuController, CanvasSceneControllerABS,
          FIELDS(_mainMenuChapterManager, layoutClickController, mainMenuSeasonCard, menuCards,
                 _onMainMenuTypeIndexUpdated, _onPlayCurrentLevel, _onSettingsOpen, _currentMenuTypeIndex),
          METHODS(MenuCardSelected, ShowSeasonReward, MoveToDefaultMenuType, Refresh, OnPlayButtonClicked, OpenSettings,
                  OnMapChapterDrawComplete))
};

/// Selects the menu's card at each opening, then announces that the menu is ready.
class MainMenuInitializer : public Component, public IMainMenuInitializer {
 public:
  void Initialize(bool firstTime) override;
  void MainMenuSceneReady() { _onMainMenuReady->RaiseEvent(); }

 private:
  Handle<MainMenuController> _mainMenuController;
  VoidEventChannelSO* _onMainMenuReady = nullptr;

  REFLECT(MainMenuInitializer, Component, FIELDS(_mainMenuController, _onMainMenuReady), METHODS(MainMenuSceneReady))
};

/// Cuts to the menu's camera when the menu is ready, and binds the menu's canvases to the main camera.
class MainMenuCameraController : public Component {
  void OnEnable() override;
  void OnMainMenuReady();

  std::vector<Handle<Canvas>> _canvas;
  Handle<VirtualCamera> _virtualCam;
  VoidEventChannelSO* _onMainMenuReady = nullptr;

  REFLECT(MainMenuCameraController, Component, FIELDS(_canvas, _virtualCam, _onMainMenuReady))
};

}  // namespace Trevanik::Kestrum::MainMenu
