/*
 * Animates the tabs of the main menu and keeps their badges up to date. Selecting a tab passes
 * through SelectedStatus to the animation controller, which sets a target that Update then
 * approaches frame by frame. Badges are both pulled and pushed: the menu's ready event calls the
 * RefreshBadge of the tab's own class, which asks a request channel, and some tabs also listen for
 * changes.
 */
#include "game/ui/tabs/MenuTabs.h"

#include "engine/core/Text.h"

namespace Trevanik::Kestrum::UI {

constexpr float kIconSeconds = 0.25f;
constexpr float kExpandedIconScale = 0.9f;
constexpr float kExpandedIconHeight = 25;

void GroupMenuAnimationController::AnimateUnlessThere(bool expanding) {
  const float width = expanding ? _expandedWidth : _shrinkedWidth;
  // While moving, the target counts and not the present width: a second ExpandWidth halfway to 240
  // changes nothing, but a ShrinkWidth then turns back at once.
  if (width == (_isAnimating ? _targetWidth : _rectTransform->SizeDelta().x)) return;

  // Starts from where the tab is now, so turning back at a width of 225 does not jump.
  _currentWidth = _rectTransform->SizeDelta().x;
  _currentTopValue = _childRect->OffsetMax().y;
  _targetWidth = width;
  _targetTopValue = expanding ? _expandedTopValue : _shrinkedTopValue;
  _timer = 0;
  _isAnimating = true;
  _text->SetActive(expanding);
  AnimateIcon(expanding);
}

void GroupMenuAnimationController::AnimateIcon(bool expanding) {
  // Otherwise two tweens would write the icon's scale and position in turn.
  _iconTween.Kill();
  _iconTween = Tweens::Run(this, kIconSeconds, [this, expanding](float t) {
    // Shrinking runs the same curve backwards. At 1 the icon has scale 0.9 and height 25; at 0 it
    // has scale 1 and height 0.
    const float expanded = Eased(Ease::OutCubic, expanding ? t : 1 - t);
    _icon->transform().SetLocalScale(Vec3(Lerp(1.0f, kExpandedIconScale, expanded)));
    _icon->SetAnchoredPosition({0, kExpandedIconHeight * expanded});
  });
  // The curve is applied in the callback, so the tween itself must hand over plain progress.
  _iconTween.SetEase(Ease::Linear);
}

void GroupMenuAnimationController::Update() {
  if (!_isAnimating) return;
  // A duration of zero or less ends the animation in this frame and avoids the division.
  _timer = _duration > 0 ? _timer + Time::Delta() / _duration : 1;
  _isAnimating = _timer < 1;
  // The last frame sets the exact target, on which the equality test in AnimateUnlessThere relies
  // once the tab is at rest.
  const float width = _isAnimating ? Lerp(_currentWidth, _targetWidth, _timer) : _targetWidth;
  _rectTransform->SetSizeDelta({width, _rectTransform->SizeDelta().y});
  _childRect->SetOffsetMax({_childRect->OffsetMax().x, Lerp(_currentTopValue, _targetTopValue, _timer)});
}

void MenuTabABS::OnEnable() { Listen(_onMainMenuReady, &MenuTabABS::RefreshBadge); }

void MenuTabABS::SelectedStatus(bool status) {
  GroupUINode::SelectedStatus(status);
  if (!groupMenuAnimationController) return;
  if (status) return groupMenuAnimationController->ExpandWidth();
  groupMenuAnimationController->ShrinkWidth();
}

void GroupMenuType::RefreshBadge() {
  // With no one wired to answer, the dot stays as it is.
  if (_requestHaveAnyNew->isWired) newIcon->SetActive(_requestHaveAnyNew->RaiseEvent());
}

void MarketMenuGroupType::OnEnable() {
  MenuTabABS::OnEnable();
  Listen(_onMenuNotificationUpdated, &MarketMenuGroupType::ShowBadge);
}

void MarketMenuGroupType::RefreshBadge() {
  if (!_onStoreNotificationRequested->isWired) return;
  const BoolStringData answer = _onStoreNotificationRequested->RaiseEvent();
  // The answer to a request and the pushed update end in the same method, so both show alike.
  ShowBadge(answer.check, answer.text);
}

void MarketMenuGroupType::ShowBadge(bool isShown, const std::string& text) {
  newIcon->SetActive(isShown);
  if (isShown) newText->text = text;
}

void ShopingMenuGroupType::OnEnable() {
  MenuTabABS::OnEnable();
  Listen(_onShopNoNewItem, &ShopingMenuGroupType::ResetUI);
}

void ShopingMenuGroupType::OnLeave() {
  // Does what the base class does on leaving, then asks again, as the notice may have changed
  // while the tab was open.
  SelectedStatus(false);
  RefreshBadge();
}

void ShopingMenuGroupType::RefreshBadge() {
  // Hides first, so that the early return below leaves no old notice on show.
  ResetUI();
  const auto notification = _shopNotificationRequest->RaiseEvent();
  if (!notification || notification->description.empty()) return;
  newIconBanner->SetActive(true);
  _newDescriptionText->text = notification->description;
}

void ShopingMenuGroupType::ResetUI() {
  newIconBanner->SetActive(false);
  if (newDot) newDot->SetActive(false);
}

void BattlePassMenuGroupType::OnEnable() {
  MenuTabABS::OnEnable();
  Listen(_reloadMissionPanel, &BattlePassMenuGroupType::RefreshBadge);
  Listen(_reloadRewardPanel, &BattlePassMenuGroupType::RefreshBadge);
  // A completed quest rechecks the missions alone; the two reload events recheck both dots.
  Listen(_onQuestComplete, &BattlePassMenuGroupType::CheckMissions);
}

void BattlePassMenuGroupType::RefreshBadge() {
  CheckMissions();
  CheckRewards();
}

void BattlePassMenuGroupType::CheckMissions() {
  const auto summary = _onBattlePassPeriodsAndQuestsSummaryDataRequested->RaiseEvent();
  // No summary counts as nothing new and hides the dot.
  missionNewIcon->SetActive(summary && summary->updated);
}

void BattlePassMenuGroupType::CheckRewards() {
  const bool hasAny = _hasAnyNotTakenRewardedNodeRequest->RaiseEvent();
  Log::Info("has any not taken control : {}", BoolText(hasAny));
  rewardNewIcon->SetActive(hasAny);
}

}  // namespace Trevanik::Kestrum::UI
