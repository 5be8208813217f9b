#pragma once

#include "framework/identity/Identity.h"

namespace Trevanik::Currency {

/// A kind of money.
class CurrencyTypeSO : public IDSO {
 public:
  Handle<Sprite> icon;

  REFLECT(CurrencyTypeSO, IDSO, FIELDS(icon))
};

struct PricingSaveData;

/// A price or a reward. In content: `[cash, 250]`.
struct PricingData {
  /// Nothing, of no currency.
  static PricingData Empty() { return {}; }
  PricingSaveData GetSaveData() const;
  bool operator==(const PricingData&) const = default;

  CurrencyTypeSO* currencyType = nullptr;
  int price = 0;

  RECORD(FIELDS(currencyType, price))
};

/// A price or a reward as it is saved.
struct PricingSaveData {
  /// Without a currency when the GUID is unknown.
  PricingData GetPricingData() const;

  std::string currencyTypeGUID;
  int price = 0;

  RECORD(FIELDS(currencyTypeGUID, price))
};

using CurrencyAmounts = OrderedMap<CurrencyTypeSO*, int>;

EVENT_CHANNEL(CurrencyValueEventChannelSO, CurrencyTypeSO*, int);
EVENT_CHANNEL(PricingDataEventChannelSO, PricingData);
EVENT_CHANNEL(PricingDataListEventChannelSO, const std::vector<PricingData>&);
EVENT_CHANNEL(PricingDataImageActionEventChannelSO, PricingData, Sprite*, Action /*complete*/);
EVENT_CHANNEL(PricingDataImageActionActionEventChannelSO, PricingData, Sprite*, Action /*collect*/, Action /*fail*/);
EVENT_CHANNEL(PricingDataStringEventChannelSO, PricingData, const std::string& /*description*/);

REQUEST_CHANNEL(BoolReturnCurrencyValueEventChannelSO, bool, CurrencyTypeSO*, int);
REQUEST_CHANNEL(CurrencyValueReturnEventChannelSO, int, CurrencyTypeSO*);
REQUEST_CHANNEL(CurrencyTypeIntDictReturnEventChannelSO, CurrencyAmounts);
REQUEST_CHANNEL(PricingDataReturnEventChannelSO, std::optional<PricingData>);
REQUEST_CHANNEL(PricingDataListReturnEventChannelSO, std::vector<PricingData>);

}  // namespace Trevanik::Currency
