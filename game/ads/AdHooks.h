#pragma once

#include "game/Game.h"

namespace OrvalleGames::OstrelModule {
class Item;
}

// The game asks for ads through channels, which these answer from the persistent scene.
namespace Trevanik::Kestrum::AdManagement {

/// Says whether the banner's strip is taken. It is from the end of start-up, before any banner has loaded.
class BannerViewportController : public Component {
  void OnEnable() override;
  void OnInitialLoadCommandExecuterFinished();

  Handle<OrvalleGames::OstrelModule::Item> _noAdsItem;
  VoidEventChannelSO* _onInitialLoadCommandExecuterFinished = nullptr;
  BoolEventChannelSO* _onBannerShownStatusChanged = nullptr;

  REFLECT(BannerViewportController, Component,
          FIELDS(_noAdsItem, _onInitialLoadCommandExecuterFinished, _onBannerShownStatusChanged))
};

/// Shows an interstitial if one is loaded.
class InterstitialAdController : public Component {
  void OnEnable() override { Listen(_triggerInterstitial, &InterstitialAdController::TriggerInterstitial); }
  void TriggerInterstitial();

  StringEventChannelSO* _triggerInterstitial = nullptr;

  REFLECT(InterstitialAdController, Component, FIELDS(_triggerInterstitial))
};

/// Shows a rewarded video, or fails the request at once when none is loaded.
class RewardedAdController : public Component {
  void OnEnable() override { Listen(_onRewardedRequested, &RewardedAdController::OnRewardedCalled); }
  void OnRewardedCalled(const Action& onSuccesAction, const Action& onFailAction, const std::string& tag);

  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;

  REFLECT(RewardedAdController, Component, FIELDS(_onRewardedRequested))
};

/// Swaps a video button for a stand-by one while no video is loaded. It acts on changes only, so author the first
/// inactive and the second active, both below this object.
class RewardedButtonHandler : public Component {
 public:
  void SetButtonStatus(bool isRewardedLoaded);
  virtual void ClickOnAdIsNotReady() = 0;

 protected:
  virtual void OnRewardedAdLoadStatusChanged(bool isRewardedLoaded) = 0;

 private:
  void Update() override;

  Handle<SceneObject> _interactibleButtonGO;
  Handle<SceneObject> _rewardedLoadingButtonGO;
  bool _isRewardedLoaded = false;

  REFLECT(RewardedButtonHandler, Component, FIELDS(_interactibleButtonGO, _rewardedLoadingButtonGO),
          METHODS(ClickOnAdIsNotReady))
};

/// Its stand-by button shows a warning.
class SimpleRewardedAdButtonHandler : public RewardedButtonHandler {
 public:
  void ClickOnAdIsNotReady() override { _onWarningTextShow->RaiseEvent(_rewardedNotLoadedWarningText); }

 private:
  void OnRewardedAdLoadStatusChanged(bool) override {}

  std::string _rewardedNotLoadedWarningText;
  StringEventChannelSO* _onWarningTextShow = nullptr;

  REFLECT(SimpleRewardedAdButtonHandler, RewardedButtonHandler,
          FIELDS(_rewardedNotLoadedWarningText, _onWarningTextShow))
};

}  // namespace Trevanik::Kestrum::AdManagement
