/*
 * Keeps currency amounts that Add and Remove change and OnCurrencyUpdated announces. Callers may
 * pass another asset with the same GUID, as amounts are stored under the wallet's own asset.
 */
#include "framework/currency/WalletController.h"

#include "engine/content/Reader.h"

namespace Trevanik::Wallet {

using AmountsByIndex = OrderedMap<int, int>;

void WalletController::Add(CurrencyTypeSO* currency, int value) {
  if (IsCurrencyAvailable(currency)) Change(currency, value);
}

bool WalletController::Remove(CurrencyTypeSO* currency, int value) {
  if (!HaveEnough(currency, value)) return false;
  Change(currency, -static_cast<double>(value));
  return true;
}

// The availability test matters at a value of 0, which an unknown currency, read as 0, would
// otherwise pass.
bool WalletController::HaveEnough(CurrencyTypeSO* currency, int value) const {
  return IsCurrencyAvailable(currency) && GetCurrencyValue(currency) >= value;
}

CurrencyTypeSO* WalletController::FindMatchType(const CurrencyTypeSO* currency) const {
  for (CurrencyTypeSO* available : _availableCurrencies) {
    if (SameGuid(available, currency)) return available;
  }
  return nullptr;
}

SavedState WalletController::CaptureState() {
  AmountsByIndex amounts;
  for (int i = 0; i < Count(_availableCurrencies); ++i) amounts[i] = GetCurrencyValue(_availableCurrencies[i]);
  return amounts;
}

void WalletController::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const auto& [index, amount] : FromValue<AmountsByIndex>(state)) {
    // Positions beyond the present list are skipped and a saved -5 becomes 0; a currency the save
    // lacks keeps its amount.
    if (IsIndexOf(_availableCurrencies, index)) _wallet[_availableCurrencies[index]] = std::max(amount, 0);
  }
}

void WalletController::Change(CurrencyTypeSO* currency, double difference) {
  CurrencyTypeSO* held = FindMatchType(currency);
  // Summed as double, because 2,000,000,000 + 2,000,000,000 would overflow an int.
  const int amount = TruncateToInt(_wallet.GetOr(held) + difference);
  // Stored before it is announced, so a listener that asks gets the new amount.
  _wallet[held] = amount;
  OnCurrencyUpdated(held, amount);
}

}  // namespace Trevanik::Wallet
