/*
 * Ties the player's wallet to event channels: requests come in on six of them and go to the
 * handlers below or, for reading a balance or testing a price, straight to inherited methods. Both
 * pricing handlers end in OnAddToPlayerCurrency, so money from them is announced as earned too.
 */
#include "game/economy/player/PlayerWallet.h"

namespace Trevanik::Kestrum::Humans {

void PlayerWallet::OnEnable() {
  Listen(_onPlayerCurrencyValueRequested, &PlayerWallet::GetCurrencyValue);
  Listen(_onAddToPlayerCurrency, &PlayerWallet::OnAddToPlayerCurrency);
  Listen(_onRemoveFromPlayerCurrency, &PlayerWallet::OnRemoveFromPlayerCurrency);
  Listen(_isPlayerHasEnoughCurrency, &PlayerWallet::HaveEnough);
  Listen(_onAddPricingDataListToPlayerWallet, &PlayerWallet::OnAddPricingDataListToPlayerWallet);
  Listen(_onAddPricingDataToPlayerWallet, &PlayerWallet::OnAddPricingDataToPlayerWallet);
}

void PlayerWallet::OnAddToPlayerCurrency(CurrencyTypeSO* currencyType, int valueToAdd) {
  Add(currencyType, valueToAdd);
  // Raised after Add, so a listener that asks for the balance gets the new one.
  _onPlayerEarnedMoney->RaiseEvent(currencyType, valueToAdd);
}

void PlayerWallet::OnRemoveFromPlayerCurrency(CurrencyTypeSO* currencyType, int valueToRemove) {
  if (Remove(currencyType, valueToRemove)) _onPlayerSpendMoney->RaiseEvent(currencyType, valueToRemove);
}

void PlayerWallet::OnAddPricingDataToPlayerWallet(PricingData pricingData) {
  // An entry without a currency is skipped, and the rest of a list is still added.
  if (pricingData.currencyType) OnAddToPlayerCurrency(pricingData.currencyType, pricingData.price);
}

void PlayerWallet::OnAddPricingDataListToPlayerWallet(const std::vector<PricingData>& pricingDatas) {
  for (const PricingData& pricingData : pricingDatas) OnAddPricingDataToPlayerWallet(pricingData);
}

void PlayerWallet::OnCurrencyUpdated(CurrencyTypeSO* currency, int value) {
  _onPlayerCurrencyValueChanged->RaiseEvent(currency, value);
}

}  // namespace Trevanik::Kestrum::Humans
