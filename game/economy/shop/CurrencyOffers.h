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

/// Currency for a video, as often as one is loaded. A SaveAndLoadBridge keeps whether the reward of a video watched
/// to its end is still to be collected: from the video's end until Collect pays it, whatever closes the game between,
/// the collect panel opens again at the next start.
class InGameCurrencySellerWithRewarded : public InGameCurrencySeller {
 public:
  virtual void TriggerCurrencyBuyRewarded();
  virtual void AdIsNotReadyClicked() {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  /// Owes the reward, and saves the debt.
  virtual void OnRewardedWatchComplete();
  /// The payment and the end of the debt go into one save.
  void TransferCurrency() override;
  /// Opens the collect panel and owes its reward, to be saved by the caller.
  void OweReward();
  void ShowFaces(bool isOffered) const;

  /// The state that the bridge keeps, and reading it back; a state that cannot be read throws ValueError.
  virtual Value CaptureState() const;
  virtual void RestoreState(const Value& saved);

  bool _hasUnpaidReward = false;

 private:
  /// As the save keeps it.
  struct SavedReward {
    bool hasUnpaidReward = false;

    RECORD(FIELDS(hasUnpaidReward))
  };

  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  Handle<SceneObject> interactibleGO, rewardedLoadingGO;
  ObjectReturnEventChannelSO* _onLoadRequested = nullptr;
  ObjectReturnEventChannelSO* _onSaveRequested = nullptr;
  bool _isRewardedLoaded = false;

  REFLECT(InGameCurrencySellerWithRewarded, InGameCurrencySeller,
          FIELDS(_onRewardedRequested, interactibleGO, rewardedLoadingGO, _onLoadRequested, _onSaveRequested),
          METHODS(TriggerCurrencyBuyRewarded, AdIsNotReadyClicked))
};

/// The same with a wait between videos, on the device's local clock. Its bridge keeps the wait's end beside the debt,
/// in the same save.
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

  void Update() override;
  void OnRewardedWatchComplete() override;
  Value CaptureState() const override;
  void RestoreState(const Value& saved) override;

  StringEventChannelSO* _onWarningTextShow = nullptr;
  Handle<SceneObject> _timerGO;
  Handle<CountdownUI> _countdownUI;
  float _needToWaitForNext = 1800;
  std::string _timeNotFinishedMessage = "Wait For Finish";
  /// Local. No further than one wait ahead.
  SavedWait _nextAvailableToWatch{SavedWait::Zone::Local, [this] { onSave->RaiseEvent(); }};
  Event<> _onTaken;

  REFLECT(InGameCurrencySellerWithRewardedTimer, InGameCurrencySellerWithRewarded,
          FIELDS(_onWarningTextShow, _timerGO, _countdownUI, _needToWaitForNext, _timeNotFinishedMessage))
};

}  // namespace Trevanik::Kestrum::Shop
