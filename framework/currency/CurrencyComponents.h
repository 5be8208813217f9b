#pragma once

#include "framework/currency/Currency.h"

namespace Engine {
class Text;
}

namespace Trevanik::Currency {

/// An amount of money carried by an object.
class CurrencyHolder : public Component {
 public:
  void Setup(CurrencyTypeSO* currency, int amount);

  Handle<CurrencyTypeSO> currencyType;
  int value = 0;

  REFLECT(CurrencyHolder, Component, FIELDS(currencyType, value))
};

/// Lets content pay the player.
class PricingDataAdder : public Component {
 public:
  void OnAddPricingData() { _onAddPricingDataToPlayerWallet->RaiseEvent(_pricingData); }

 private:
  PricingData _pricingData;
  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;

  REFLECT(PricingDataAdder, Component, FIELDS(_pricingData, _onAddPricingDataToPlayerWallet), METHODS(OnAddPricingData))
};

/// Shows how much of one currency is held. It must start after the save has been restored.
class CurrencyUIController : public Component {
  void OnEnable() override;
  void Start() override;
  void OnCurrencyChanged(CurrencyTypeSO* currency, int value);

  Handle<Text> _currencyText;
  CurrencyTypeSO* _currencyType = nullptr;
  CurrencyValueEventChannelSO* _onCurrencyChanged = nullptr;
  CurrencyValueReturnEventChannelSO* _onCurrencyValueRequested = nullptr;

  REFLECT(CurrencyUIController, Component,
          FIELDS(_currencyText, _currencyType, _onCurrencyChanged, _onCurrencyValueRequested))
};

}  // namespace Trevanik::Currency
