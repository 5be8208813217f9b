#pragma once

#include "framework/currency/WalletController.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Humans {

/// The player's money, behind its channels: announces every change, earning and spending.
class PlayerWallet : public Wallet::WalletController {
 public:
  /// Announces the earning even for a currency that the wallet does not hold.
  void OnAddToPlayerCurrency(CurrencyTypeSO* currencyType, int valueToAdd);
  /// Does nothing when too little is held.
  void OnRemoveFromPlayerCurrency(CurrencyTypeSO* currencyType, int valueToRemove);
  void OnAddPricingDataToPlayerWallet(PricingData pricingData);
  void OnAddPricingDataListToPlayerWallet(const std::vector<PricingData>& pricingDatas);

 private:
  void OnEnable() override;
  void OnCurrencyUpdated(CurrencyTypeSO* currency, int value) override;

  CurrencyValueReturnEventChannelSO* _onPlayerCurrencyValueRequested = nullptr;
  CurrencyValueEventChannelSO* _onAddToPlayerCurrency = nullptr;
  CurrencyValueEventChannelSO* _onRemoveFromPlayerCurrency = nullptr;
  BoolReturnCurrencyValueEventChannelSO* _isPlayerHasEnoughCurrency = nullptr;
  PricingDataListEventChannelSO* _onAddPricingDataListToPlayerWallet = nullptr;
  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;
  CurrencyValueEventChannelSO* _onPlayerCurrencyValueChanged = nullptr;
  CurrencyValueEventChannelSO* _onPlayerSpendMoney = nullptr;
  CurrencyValueEventChannelSO* _onPlayerEarnedMoney = nullptr;

  REFLECT(PlayerWallet, WalletController,
          FIELDS(_onPlayerCurrencyValueRequested, _onAddToPlayerCurrency, _onRemoveFromPlayerCurrency,
                 _isPlayerHasEnoughCurrency, _onAddPricingDataListToPlayerWallet, _onAddPricingDataToPlayerWallet,
                 _onPlayerCurrencyValueChanged, _onPlayerSpendMoney, _onPlayerEarnedMoney),
          METHODS(OnAddPricingDataToPlayerWallet))
};

}  // namespace Trevanik::Kestrum::Humans
