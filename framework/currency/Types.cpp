/*
 * Adds the currency asset, its components and its channels to the type registry, with announcing
 * and answering channels in separate calls. WalletController is not among them: its
 * OnCurrencyUpdated is pure virtual, so only a subclass can be created.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/currency/CurrencyComponents.h"

namespace Trevanik {

void RegisterCurrencyTypes(TypeRegistry& types) {
  types.Add<CurrencyTypeSO, CurrencyHolder, PricingDataAdder, CurrencyUIController>();
  types.Add<CurrencyValueEventChannelSO, PricingDataEventChannelSO, PricingDataListEventChannelSO,
            PricingDataImageActionEventChannelSO, PricingDataImageActionActionEventChannelSO,
            PricingDataStringEventChannelSO>();
  types.Add<BoolReturnCurrencyValueEventChannelSO, CurrencyValueReturnEventChannelSO,
            CurrencyTypeIntDictReturnEventChannelSO, PricingDataReturnEventChannelSO,
            PricingDataListReturnEventChannelSO>();
}

}  // namespace Trevanik
