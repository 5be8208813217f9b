/*
 * Switches between the menu's cards, and opens the menu by selecting a card, announcing that the
 * menu is ready and cutting to its camera. A selection first leaves the old card and updates the
 * chapter map, then activates the new one. An index heard on the channel is only stored, and takes
 * effect at the next move to the default card.
 */
#include "game/ui/menu/MainMenuController.h"

#include "engine/content/ContentCheck.h"
#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik::Kestrum::MainMenu {

void MainMenuController::OnEnable() {
  // Keeps the index within the cards: 7 becomes 4 and -1 becomes 0.
  Listen(_onMainMenuTypeIndexUpdated,
         [this](int index) { _currentMenuTypeIndex = std::clamp(index, 0, kCardCount - 1); });
}

bool MainMenuController::LeaveFor(int cardIndex) {
  // An index outside the list makes at() throw here, before the unchecked access in
  // MenuCardSelected.
  if (_currentCard == menuCards.at(cardIndex)) return false;
  if (_currentCard) _currentCard->DeActivate();
  _mainMenuChapterManager->SetChapterStatus(cardIndex == kHomeCard);
  return true;
}

void MainMenuController::MenuCardSelected(int cardIndex) {
  if (!LeaveFor(cardIndex)) return;
  _currentCard = menuCards[cardIndex];
  _currentCard->Activate();
}

void MainMenuController::ShowSeasonReward(int cardIndex) {
  if (!LeaveFor(cardIndex)) return;
  _currentCard = mainMenuSeasonCard;
  mainMenuSeasonCard->OpenRewardPanel();
}

void MainMenuController::MoveToDefaultMenuType() {
  layoutClickController->ClickWithIndex(_currentMenuTypeIndex);
  MenuCardSelected(_currentMenuTypeIndex);
}

void MainMenuController::OnPlayButtonClicked() {
  if (!Interactible()) return;
  // With no current card, the next move to the default card activates it even if it was the one
  // showing; otherwise LeaveFor would return false.
  _currentCard = nullptr;
  CloseInteraction();
  _currentMenuTypeIndex = kHomeCard;
  _onPlayCurrentLevel->RaiseEvent();
}

void MainMenuController::Validate(ContentCheck& check) const {
  check.Require(Count(menuCards) == kCardCount, "menuCards", "five cards");
}

void MainMenuInitializer::Initialize(bool /*firstTime*/) {
  _mainMenuController->MoveToDefaultMenuType();
  MainMenuSceneReady();
}

void MainMenuCameraController::OnEnable() { Listen(_onMainMenuReady, &MainMenuCameraController::OnMainMenuReady); }

void MainMenuCameraController::OnMainMenuReady() {
  TrevCameraSwitcher& switcher = *TrevCameraSwitcher::Instance();
  switcher.SwitchCamera(_virtualCam, 0);
  for (const auto& canvas : _canvas) canvas->worldCamera = switcher.MainCameraCompenent();
}

}  // namespace Trevanik::Kestrum::MainMenu
