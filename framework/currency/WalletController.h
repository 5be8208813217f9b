#pragma once

#include "framework/currency/Currency.h"
#include "framework/save/ISaveable.h"

namespace Trevanik::Wallet {

/// Holds an amount of each available currency, matched by GUID. No change asks for a save.
class WalletController : public Component, public ISaveable {
 public:
  /// Ignores a currency that is not available.
  virtual void Add(CurrencyTypeSO* currency, int value);
  /// Takes all of the value or none of it.
  virtual bool Remove(CurrencyTypeSO* currency, int value);
  virtual bool HaveEnough(CurrencyTypeSO* currency, int value) const;
  virtual bool IsCurrencyAvailable(CurrencyTypeSO* currency) const { return FindMatchType(currency); }
  /// The wallet's own asset for this currency, or null.
  CurrencyTypeSO* FindMatchType(const CurrencyTypeSO* currency) const;

  SavedState CaptureState() override;
  /// Announces nothing.
  void RestoreState(const Value& state) override;

 protected:
  int GetCurrencyValue(CurrencyTypeSO* currency) const { return _wallet.GetOr(FindMatchType(currency)); }
  virtual void OnCurrencyUpdated(CurrencyTypeSO* currency, int value) = 0;

 private:
  void Change(CurrencyTypeSO* currency, double difference);

  /// Saves know a currency by its position here: only ever append.
  std::vector<CurrencyTypeSO*> _availableCurrencies;
  CurrencyAmounts _wallet;  ///< A currency without an entry stands at 0.

  REFLECT(WalletController, Component, FIELDS(_availableCurrencies))
};

}  // namespace Trevanik::Wallet
