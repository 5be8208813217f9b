/*
 * Registers the condition assets and the item purchase that refers to them; the abstract bases are
 * left out.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/buyables/Buyables.h"

namespace Trevanik {

void RegisterBuyableTypes(TypeRegistry& types) {
  using namespace BuyableSystem;
  types.Add<ItemConditionSO, ResourceConditionSO, LevelConditionSO, LevelMultipleConditionSO, ItemBuyableSO>();
}

}  // namespace Trevanik
