/*
 * Runs offers that pay currency: plain, for a watched video, and for a video with a wait in
 * between. A finished video only opens the collect panel and marks the reward as owed; the panel's
 * callback, TransferCurrency, clears the debt, pays the wallet and saves. Awake restores the debt,
 * OnEnable makes the offer usable and Start reopens the panel for a debt left over, in that order.
 * The timed class adds the wait to the same steps by overriding them.
 */
#include "game/economy/shop/CurrencyOffers.h"

#include "engine/content/Reader.h"
#include "engine/ui/Widgets.h"
#include "game/level/util/InterfaceHelpers.h"
#include "platform/Device.h"
#include "sdk/ads/Zorrin.h"

namespace Trevanik::Kestrum::Shop {

void InGameCurrencySeller::OpenCurrencyCollectPanel() {
  // Works as a latch: the first call takes the flag, and further calls do nothing until Refresh
  // sets it again.
  if (!std::exchange(_interactible, false)) return;
  // The bound method is virtual, so for a video offer the panel runs the override that also clears
  // the debt.
  _onCurrencyCollectUIRequest->RaiseEvent(_currencyItem->pricingData, _currencyItem->previewImage,
                                          Bind(this, &InGameCurrencySeller::TransferCurrency));
}

void InGameCurrencySeller::TransferCurrency() {
  _onAddPricingDataToPlayerWallet->RaiseEvent(_currencyItem->pricingData);
  onSave->RaiseEvent();
  Refresh();
}

void InGameCurrencySeller::Refresh() {
  _interactible = true;
  if (_currencyText) _currencyText->text = std::to_string(_currencyItem->pricingData.price);
}

void InGameCurrencySellerWithRewarded::TriggerCurrencyBuyRewarded() {
  _onRewardedRequested->RaiseEvent(Bind(this, &InGameCurrencySellerWithRewarded::OnRewardedWatchComplete),
                                   Bind(this, &InGameCurrencySellerWithRewarded::Refresh), _currencyItem->Name());
}

// On waking, so that the menu's badge never sees the offer before its state has been restored. It answers for its
// state from then on, also while a level hides the menu.
void InGameCurrencySellerWithRewarded::Awake() {
  ListenForLife(_onSaveRequested, [this] { return CaptureState(); });
  const Value saved = _onLoadRequested->RaiseEvent();
  if (saved.IsNone()) return;
  try {
    RestoreState(saved);
  } catch (const ValueError& error) {
    Log::Warning("Skipped the saved state of the offer {}: {}", _currencyItem->Name(), error.what());
  }
}

// After OnEnable, whose refresh would let the offer be taken again while its panel is open.
void InGameCurrencySellerWithRewarded::Start() {
  if (_hasUnpaidReward) OpenCurrencyCollectPanel();
}

void InGameCurrencySellerWithRewarded::OnRewardedWatchComplete() {
  OweReward();
  onSave->RaiseEvent();
}

void InGameCurrencySellerWithRewarded::OweReward() {
  OpenCurrencyCollectPanel();
  _hasUnpaidReward = true;
}

void InGameCurrencySellerWithRewarded::TransferCurrency() {
  // Cleared first because the base method raises the save. In the other order the save would hold
  // both the money and the debt, and the next start would pay again.
  _hasUnpaidReward = false;
  InGameCurrencySeller::TransferCurrency();
}

Value InGameCurrencySellerWithRewarded::CaptureState() const { return ToValue(SavedReward{_hasUnpaidReward}); }

void InGameCurrencySellerWithRewarded::RestoreState(const Value& saved) {
  _hasUnpaidReward = FromValue<SavedReward>(saved).hasUnpaidReward;
}

void InGameCurrencySellerWithRewarded::Update() {
  using OrvalleGames::ZorrinModule::Zorrin;
  // Until the module is ready the flag keeps its last value, false at first, so the loading face
  // shows.
  if (Zorrin::Instance().Ready()) _isRewardedLoaded = Zorrin::RewardedVideo().IsLoaded();
  ShowFaces(true);
}

void InGameCurrencySellerWithRewarded::ShowFaces(bool isOffered) const {
  interactibleGO->SetActive(isOffered && _isRewardedLoaded);
  rewardedLoadingGO->SetActive(isOffered && !_isRewardedLoaded);
}

bool InGameCurrencySellerWithRewardedTimer::Available() const { return _nextAvailableToWatch.Left() <= TimeSpan(); }

Value InGameCurrencySellerWithRewardedTimer::CaptureState() const {
  return ToValue(SavedOffer{_nextAvailableToWatch.End(), _hasUnpaidReward});
}

void InGameCurrencySellerWithRewardedTimer::RestoreState(const Value& saved) {
  // A bare date gives no debt. The record is read in full before a field changes, so a ValueError
  // from reading it leaves the defaults in place.
  const SavedOffer offer = saved.If<DateTime>() ? SavedOffer{saved.AsDate()} : FromValue<SavedOffer>(saved);
  _hasUnpaidReward = offer.hasUnpaidReward;
  // The clock may have been set back while the game was closed.
  _nextAvailableToWatch.Load(offer.nextAvailableToWatch, TimeSpan::FromSeconds(_needToWaitForNext));
}

void InGameCurrencySellerWithRewardedTimer::Update() {
  const bool isAvailable = Available();
  _timerGO->SetActive(!isAvailable);
  if (isAvailable) return InGameCurrencySellerWithRewarded::Update();
  ShowFaces(false);
  const TimeSpan span = TimeSpan() - _nextAvailableToWatch.Left();
  _countdownUI->SetTimer(TruncateToInt(span.TotalSeconds() / 60), span.Seconds());
}

void InGameCurrencySellerWithRewardedTimer::TriggerCurrencyBuyRewarded() {
  if (!Available()) return _onWarningTextShow->RaiseEvent(_timeNotFinishedMessage);
  InGameCurrencySellerWithRewarded::TriggerCurrencyBuyRewarded();
}

void InGameCurrencySellerWithRewardedTimer::OnRewardedWatchComplete() {
  OweReward();
  // Saves the debt with the wait's new end.
  _nextAvailableToWatch.Start(TimeSpan::FromSeconds(_needToWaitForNext));
  // Raised last, when the wait is already running (30 minutes with the default of 1800 seconds),
  // so a listener that asks Available gets false.
  _onTaken.Raise();
}

}  // namespace Trevanik::Kestrum::Shop
