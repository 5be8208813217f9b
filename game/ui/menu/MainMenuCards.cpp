/*
 * Fades the main menu's cards in and out, and adds what particular cards do when they open.
 * Opening switches the canvas groups on before the fade starts, while closing leaves them on until
 * Update has finished the fade. The derived cards run the base behaviour first and then their own
 * calls.
 */
#include "game/ui/menu/MainMenuCards.h"

#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum::MainMenu {

void MainMenuCardABS::Activate() {
  // Cancels a pending hide, so a card reopened while it fades out is not switched off when the new
  // fade ends.
  _hidesWhenFaded = false;
  for (const auto& group : _canvasGroup) group->object().SetActive(true);
  OpenPanel();
}

void MainMenuCardABS::DeActivate() {
  ClosePanel();
  _hidesWhenFaded = true;
}

void MainMenuCardABS::FadeTo(float alpha) {
  // Starts from the alpha now on screen: a fade reversed at 0.4 goes on from 0.4 and does not
  // jump.
  if (!_canvasGroup.empty()) _currentAlpha = _canvasGroup.back()->alpha;
  _targetAlpha = alpha;
  _timer = 0;
  _active = true;
}

void MainMenuCardABS::Update() {
  if (!_active) return;
  // Counts in fractions of the fade: a frame of 0.03 s out of 0.15 s adds 0.2. A time of zero or
  // less finishes in one step and avoids the division.
  _timer = _alphaTime > 0 ? _timer + Time::Delta() / _alphaTime : 1;
  for (const auto& group : _canvasGroup) group->alpha = Lerp(_currentAlpha, _targetAlpha, _timer);
  if (_timer >= 1) AlphaCompleted();
}

void MainMenuCardABS::AlphaCompleted() {
  _active = false;
  if (!_hidesWhenFaded) return;
  for (const auto& group : _canvasGroup) group->object().SetActive(false);
}

void MainMenuRefreshingCard::Activate() {
  MainMenuCardABS::Activate();
  _onActivate.Raise();
}

void MainMenuSeasonCard::OpenRewardPanel() {
  // Goes straight to the base card, so _onActivate is not raised when the page opens on its
  // rewards.
  MainMenuCardABS::Activate();
  _onOpenRewardPanel.Raise();
}

void MainMenuStoreCard::Activate() {
  MainMenuCardABS::Activate();
  snapFocusController->AutoMoveZeroToUpper();
}

void ShopPanelOpenerCard::OnEnable() {
  Listen(_onShopSceneOpen, &ShopPanelOpenerCard::Activate);
  Listen(_onShopSceneClose, &ShopPanelOpenerCard::DeActivate);
}

void ShopPanelOpenerCard::Activate() {
  MainMenuCardABS::Activate();
  if (auto* events = EventHelpers::EventBusinessHandler::Instance()) events->shopEventBusiness->ShopVisit();
  _onPanelOpen.Raise();
}

void ShopPanelOpenerCard::DeActivate() {
  MainMenuCardABS::DeActivate();
  _onPanelClose.Raise();
}

}  // namespace Trevanik::Kestrum::MainMenu
