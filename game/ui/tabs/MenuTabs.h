#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/economy/missions/Quest.h"
#include "game/ui/tabs/ShopNotification.h"
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum::UI {

/// Widens a tab of the menu's bar, lifts its icon and shows its label; or the reverse.
class GroupMenuAnimationController : public Component {
 public:
  void ExpandWidth() { AnimateUnlessThere(true); }
  void ShrinkWidth() { AnimateUnlessThere(false); }

 private:
  void Update() override;
  void AnimateUnlessThere(bool expanding);
  void AnimateIcon(bool expanding);

  Handle<RectTransform> _icon;
  Handle<SceneObject> _text;
  Handle<RectTransform> _rectTransform;
  Handle<RectTransform> _childRect;
  float _duration = 0.25f;
  float _expandedWidth = 240;
  float _shrinkedWidth = 210;
  float _expandedTopValue = -20;
  float _shrinkedTopValue = 0;

  float _currentWidth = 0, _targetWidth = 0;
  float _currentTopValue = 0, _targetTopValue = 0;
  float _timer = 0;  ///< 0 to 1.
  bool _isAnimating = false;
  Tween _iconTween;

  REFLECT(GroupMenuAnimationController, Component,
          FIELDS(_icon, _text, _rectTransform, _childRect, _duration, _expandedWidth, _shrinkedWidth, _expandedTopValue,
                 _shrinkedTopValue))
};

/// A tab of the main menu: it expands while selected, and brings its badge up to date when the menu is ready.
class MenuTabABS : public GroupUINode {
 public:
  void SelectedStatus(bool status) override;

 protected:
  void OnEnable() override;
  virtual void RefreshBadge() = 0;

 private:
  Handle<GroupMenuAnimationController> groupMenuAnimationController;
  VoidEventChannelSO* _onMainMenuReady = nullptr;

  REFLECT(MenuTabABS, GroupUINode, FIELDS(groupMenuAnimationController, _onMainMenuReady))
};

/// A tab whose dot shows while its request answers true.
class GroupMenuType : public MenuTabABS {
  void RefreshBadge() override;

  Handle<SceneObject> newIcon;
  BoolReturnEventChannelSO* _requestHaveAnyNew = nullptr;

  REFLECT(GroupMenuType, MenuTabABS, FIELDS(newIcon, _requestHaveAnyNew))
};

class MainMenuGroupType : public GroupMenuType {};

/// The store's tab, which says when there is something free.
class MarketMenuGroupType : public MenuTabABS {
  void OnEnable() override;
  void RefreshBadge() override;
  void ShowBadge(bool isShown, const std::string& text);

  Handle<SceneObject> newIcon;
  Handle<Text> newText;
  BoolStringEventChannelSO* _onMenuNotificationUpdated = nullptr;
  BoolStringReturnEventChannelSO* _onStoreNotificationRequested = nullptr;

  REFLECT(MarketMenuGroupType, MenuTabABS,
          FIELDS(newIcon, newText, _onMenuNotificationUpdated, _onStoreNotificationRequested))
};

/// The shop's tab, which carries the shop's notice of a new item.
class ShopingMenuGroupType : public MenuTabABS {
 public:
  void OnLeave() override;

 private:
  void OnEnable() override;
  void RefreshBadge() override;
  void ResetUI();

  Handle<SceneObject> newIconBanner;
  Handle<SceneObject> newDot;
  Handle<Text> _newDescriptionText;
  VoidEventChannelSO* _onShopNoNewItem = nullptr;
  Notification::RequestShopNotificationInfo* _shopNotificationRequest = nullptr;

  REFLECT(ShopingMenuGroupType, MenuTabABS,
          FIELDS(newIconBanner, newDot, _newDescriptionText, _onShopNoNewItem, _shopNotificationRequest))
};

/// The season's tab: one dot for missions to claim, and one for rewards of the pass.
class BattlePassMenuGroupType : public MenuTabABS {
  void OnEnable() override;
  void RefreshBadge() override;
  void CheckMissions();
  void CheckRewards();

  Handle<SceneObject> missionNewIcon;
  Handle<SceneObject> rewardNewIcon;
  VoidEventChannelSO* _reloadMissionPanel = nullptr;
  VoidEventChannelSO* _reloadRewardPanel = nullptr;
  VoidEventChannelSO* _onQuestComplete = nullptr;
  BoolReturnEventChannelSO* _hasAnyNotTakenRewardedNodeRequest = nullptr;
  Quests::AllPeriodsAndQuestsSummaryDataReturnEventChannelSO* _onBattlePassPeriodsAndQuestsSummaryDataRequested =
      nullptr;

  REFLECT(BattlePassMenuGroupType, MenuTabABS,
          FIELDS(missionNewIcon, rewardNewIcon, _reloadMissionPanel, _reloadRewardPanel, _onQuestComplete,
                 _hasAnyNotTakenRewardedNodeRequest, _onBattlePassPeriodsAndQuestsSummaryDataRequested))
};

}  // namespace Trevanik::Kestrum::UI
