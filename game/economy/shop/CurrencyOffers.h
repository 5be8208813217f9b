#pragma once

#include "engine/core/SavedWait.h"
#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "game/ui/tabs/StoreNotificationController.h"

namespace Engine {
class Text;
}

namespace Trevanik::Kestrum::Util {
class CountdownUI;
}

namespace Trevanik::Kestrum::Shop {

/// A sum of money as an item. Its name is the placement of the video that earns it.
class CurrencyItemSO : public ItemSO {
 public:
  PricingData pricingData;

  REFLECT(CurrencyItemSO, ItemSO, FIELDS(pricingData))
};

/// An offer of currency, which is handed over on the collect panel.
class InGameCurrencySeller : public Component {
 protected:
  void OnEnable() override { Refresh(); }
  void OpenCurrencyCollectPanel();
  void Refresh();

  /// The collect panel's callback: pays, and saves.
  virtual void TransferCurrency();

  CurrencyItemSO* _currencyItem = nullptr;
  VoidEventChannelSO* onSave = nullptr;

 private:
  Handle<Text> _currencyText;
  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;
  PricingDataImageActionEventChannelSO* _onCurrencyCollectUIRequest = nullptr;
  bool _interactible = true;

  REFLECT(InGameCurrencySeller, Component,
          FIELDS(_currencyText, _currencyItem, _onAddPricingDataToPlayerWallet, _onCurrencyCollectUIRequest, onSave))
};

/// Currency for a video, as often as one is loaded.
class InGameCurrencySellerWithRewarded : public InGameCurrencySeller {
 public:
  virtual void TriggerCurrencyBuyRewarded();
  virtual void AdIsNotReadyClicked() {}

 protected:
  void Update() override;
  virtual void OnRewardedWatchComplete() { OpenCurrencyCollectPanel(); }
  void ShowFaces(bool isOffered) const;

 private:
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  Handle<SceneObject> interactibleGO, rewardedLoadingGO;
  bool _isRewardedLoaded = false;

  REFLECT(InGameCurrencySellerWithRewarded, InGameCurrencySeller,
          FIELDS(_onRewardedRequested, interactibleGO, rewardedLoadingGO),
          METHODS(TriggerCurrencyBuyRewarded, AdIsNotReadyClicked))
};

/// The same with a wait between videos, on the device's local clock. A SaveAndLoadBridge keeps the wait's end, and
/// beside it, in the same save, whether the reward of the video that started it is still to be collected: the collect
/// panel opens again at the next start until it is, whatever closed the game before.
class InGameCurrencySellerWithRewardedTimer : public InGameCurrencySellerWithRewarded, public UI::ITimedOffer {
 public:
  bool Available() const override;
  Event<>& OnTaken() override { return _onTaken; }
  void TriggerCurrencyBuyRewarded() override;
  void AdIsNotReadyClicked() override { _onWarningTextShow->RaiseEvent("Ad Is Not Ready"); }

 private:
  /// As the save keeps it. A save from before rewards were kept holds the end alone.
  struct SavedOffer {
    DateTime nextAvailableToWatch;
    bool hasUnpaidReward = false;

    RECORD(FIELDS(nextAvailableToWatch, hasUnpaidReward))
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnRewardedWatchComplete() override;
  void TransferCurrency() override;
  void Restore(const Value& saved);

  StringEventChannelSO* _onWarningTextShow = nullptr;
  ObjectReturnEventChannelSO* _onLoadRequested = nullptr;
  ObjectReturnEventChannelSO* _onSaveRequested = nullptr;
  Handle<SceneObject> _timerGO;
  Handle<CountdownUI> _countdownUI;
  float _needToWaitForNext = 1800;
  std::string _timeNotFinishedMessage = "Wait For Finish";
  /// Local. No further than one wait ahead.
  SavedWait _nextAvailableToWatch{SavedWait::Zone::Local, [this] { onSave->RaiseEvent(); }};
  bool _hasUnpaidReward = false;
  Event<> _onTaken;

  REFLECT(InGameCurrencySellerWithRewardedTimer, InGameCurrencySellerWithRewarded,
          FIELDS(_onWarningTextShow, _onLoadRequested, _onSaveRequested, _timerGO, _countdownUI, _needToWaitForNext,
                 _timeNotFinishedMessage))
};

}  // namespace Trevanik::Kestrum::Shop
