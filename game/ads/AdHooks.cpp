/*
 * Connects the game's event channels to the ad module. Banner events become a shown or hidden
 * status, requests for full-screen ads are passed on only when one is loaded, and the rewarded
 * button polls for a video each frame.
 */
#include "game/ads/AdHooks.h"

#include "sdk/ads/Zorrin.h"

namespace Trevanik::Kestrum::AdManagement {

using OrvalleGames::OstrelModule::Ostrel;
using OrvalleGames::ZorrinModule::Zorrin;

void BannerViewportController::OnEnable() {
  Listen(_onInitialLoadCommandExecuterFinished, &BannerViewportController::OnInitialLoadCommandExecuterFinished);
}

void BannerViewportController::OnInitialLoadCommandExecuterFinished() {
  ListenForLife(Zorrin::Banner().Hidden, [this] { _onBannerShownStatusChanged->RaiseEvent(false); });
  ListenForLife(Zorrin::Banner().Shown, [this] { _onBannerShownStatusChanged->RaiseEvent(true); });
  ListenForLife(Ostrel::ItemAdded(), [this](const std::string& itemId, int /*quantity*/) {
    // Gaining the item reports the banner as gone at once, without waiting for the module's Hidden
    // event.
    if (_noAdsItem && itemId == _noAdsItem->id) _onBannerShownStatusChanged->RaiseEvent(false);
  });
  // After an offline start the ad module does not know of the item.
  const bool isAdFree = Zorrin::NoAds() || (_noAdsItem && Ostrel::HasItem(_noAdsItem->id));
  _onBannerShownStatusChanged->RaiseEvent(!isAdFree);
}

void InterstitialAdController::TriggerInterstitial() {
  using namespace OrvalleGames::Backends;
  // A request that comes too early is dropped; nothing is queued or reported back.
  if (Zorrin::Interstitial().IsLoaded() && Backend<IMax>().IsInitialized()) Zorrin::Interstitial().Show({});
}

void RewardedAdController::OnRewardedCalled(const Action& onSuccesAction, const Action& onFailAction,
                                            const std::string& tag) {
  if (Zorrin::RewardedVideo().IsLoaded()) return Zorrin::RewardedVideo().Show(onSuccesAction, onFailAction, tag);
  if (onFailAction) onFailAction();
}

void RewardedButtonHandler::Update() {
  // Until the module is ready the buttons keep their authored state.
  if (Zorrin::Instance().Ready()) SetButtonStatus(Zorrin::RewardedVideo().IsLoaded());
}

void RewardedButtonHandler::SetButtonStatus(bool isRewardedLoaded) {
  // The exchange stores the new value and compares the old one, so the per-frame call from Update
  // costs nothing while the status stays the same.
  if (std::exchange(_isRewardedLoaded, isRewardedLoaded) == isRewardedLoaded) return;
  _interactibleButtonGO->SetActive(isRewardedLoaded);
  _rewardedLoadingButtonGO->SetActive(!isRewardedLoaded);
  OnRewardedAdLoadStatusChanged(isRewardedLoaded);
}

}  // namespace Trevanik::Kestrum::AdManagement
