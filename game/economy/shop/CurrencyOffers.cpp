#include "game/economy/shop/CurrencyOffers.h"

#include "engine/ui/Widgets.h"
#include "game/level/util/InterfaceHelpers.h"
#include "platform/Device.h"
#include "sdk/ads/Zorrin.h"

namespace Trevanik::Kestrum::Shop {

void InGameCurrencySeller::OpenCurrencyCollectPanel() {
  if (!std::exchange(_interactible, false)) return;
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

void InGameCurrencySellerWithRewarded::Update() {
  using OrvalleGames::ZorrinModule::Zorrin;
  if (Zorrin::Instance().Ready()) _isRewardedLoaded = Zorrin::RewardedVideo().IsLoaded();
  ShowFaces(true);
}

void InGameCurrencySellerWithRewarded::ShowFaces(bool isOffered) const {
  interactibleGO->SetActive(isOffered && _isRewardedLoaded);
  rewardedLoadingGO->SetActive(isOffered && !_isRewardedLoaded);
}

bool InGameCurrencySellerWithRewardedTimer::Available() const { return TimeLeft() <= TimeSpan(); }

TimeSpan InGameCurrencySellerWithRewardedTimer::TimeLeft() const {
  return _nextAvailableToWatch - TheDevice().LocalNow();
}

// On waking, so that the menu's badge never sees the offer before its wait has been restored.
void InGameCurrencySellerWithRewardedTimer::Awake() {
  ListenForLife(Runtime::Current().onClockSetBack, &InGameCurrencySellerWithRewardedTimer::OnClockSetBack);
  const Value saved = _onLoadRequested->RaiseEvent();
  if (!saved.If<DateTime>()) return;
  // The clock may have been set back while the game was closed.
  const DateTime now = TheDevice().LocalNow();
  _nextAvailableToWatch = Platform::WithinWait(saved.AsDate(), now, TimeSpan::FromSeconds(_needToWaitForNext));
  _isTrimmedAtLoad = _nextAvailableToWatch != saved.AsDate();
}

// Not on waking: the save bridge would answer for this offer with what it holds, and the objects woken after it would
// be saved before they have been restored.
void InGameCurrencySellerWithRewardedTimer::Start() {
  if (std::exchange(_isTrimmedAtLoad, false)) onSave->RaiseEvent();
}

void InGameCurrencySellerWithRewardedTimer::OnClockSetBack(const Platform::ClockJump& jump) {
  KeepWaitingUntil(Platform::AcrossSetBack(_nextAvailableToWatch, TheDevice().LocalNow(), jump.local));
}

void InGameCurrencySellerWithRewardedTimer::KeepWaitingUntil(DateTime end) {
  if (std::exchange(_nextAvailableToWatch, end) != end) onSave->RaiseEvent();
}

void InGameCurrencySellerWithRewardedTimer::OnEnable() {
  InGameCurrencySellerWithRewarded::OnEnable();
  Listen(_onSaveRequested, [this] { return Value(_nextAvailableToWatch); });
}

void InGameCurrencySellerWithRewardedTimer::Update() {
  const bool isAvailable = Available();
  _timerGO->SetActive(!isAvailable);
  if (isAvailable) return InGameCurrencySellerWithRewarded::Update();
  ShowFaces(false);
  const TimeSpan span = TimeSpan() - TimeLeft();
  _countdownUI->SetTimer(TruncateToInt(span.TotalSeconds() / 60), span.Seconds());
}

void InGameCurrencySellerWithRewardedTimer::TriggerCurrencyBuyRewarded() {
  if (!Available()) return _onWarningTextShow->RaiseEvent(_timeNotFinishedMessage);
  InGameCurrencySellerWithRewarded::TriggerCurrencyBuyRewarded();
}

void InGameCurrencySellerWithRewardedTimer::OnRewardedWatchComplete() {
  OpenCurrencyCollectPanel();
  _nextAvailableToWatch = TheDevice().LocalNow() + TimeSpan::FromSeconds(_needToWaitForNext);
  _onTaken.Raise();
  onSave->RaiseEvent();
}

}  // namespace Trevanik::Kestrum::Shop
