/*
 * Converts prices between a live currency pointer and a saved GUID; the amount passes through
 * unchanged.
 */
#include "framework/currency/Currency.h"

namespace Trevanik::Currency {

PricingSaveData PricingData::GetSaveData() const { return {currencyType ? currencyType->Guid() : "", price}; }

PricingData PricingSaveData::GetPricingData() const {
  return {IdLookup<CurrencyTypeSO>::Find(currencyTypeGUID), price};
}

}  // namespace Trevanik::Currency
