/*
 * Adds the item types to the registry in groups: assets, components, channels that only announce
 * something, and channels that return an answer.
 */
#include "framework/Types.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/inventory/InventoryManager.h"
#include "framework/items/ItemComponents.h"

namespace Trevanik {

void RegisterItemTypes(TypeRegistry& types) {
  // EquippableItemSO is not listed because it is a template, and only an instantiation of it is a
  // type that could be passed here.
  types.Add<InventoryTabSO, ItemTypeSO, ItemSO, LocalizedItemSO>();
  types.Add<CollectableItem, ItemInstance, ItemPicker, ItemValueIncreaser>();
  types.Add<ItemEventChannelSO, ItemIntEventChannelSO, ItemStackEventChannelSO, ItemTypeEventChannelSO,
            ItemTypeIntEventChannelSO>();
  types.Add<BoolReturnItemStackEventChannelSO, IntReturnItemEventChannelSO, IntReturnItemTypeEventChannelSO,
            ItemReturnByAssetReferenceEventChannelSO, ItemReturnByItemTypeEventChannelSO,
            ItemStackReturnByItemEventChannelSO, ItemTypeListReturnEventChannelSO, ItemTypeReturnEventChannelSO>();
}

}  // namespace Trevanik
