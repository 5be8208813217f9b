/*
 * Adds the concrete resource item, the item and slot kinds and the loot component to the type
 * registry. ItemSO and ResourceItemSO are abstract and stay out.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/genericitems/Item.h"

namespace Trevanik {

void RegisterGenericItemTypes(TypeRegistry& types) {
  using namespace ItemSystem;
  types.Add<SimpleResourceItemSO, ResourceItemTypeSO, EquippableItemTypeSO, ItemLootDetail>();
  types.Add<ItemSlotTypeSO, EquippableItemSlotTypeSO, ArmorItemSlotTypeSO>();
}

}  // namespace Trevanik
