/*
 * Registers the equipment types in five groups: stats, items, slots, caches with the weapon pools,
 * and the channels that request a weapon.
 */
#include "game/Types.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/economy/equipment/WeaponPools.h"

namespace Trevanik::Kestrum {

void RegisterEquipmentTypes(TypeRegistry& types) {
  using namespace Inventory;
  using namespace ItemSlot;
  types.Add<UnitStatTypeSO, UnitBaseStatContainerSO, UnitStatContainer, UnitLookTypeSO, ItemTypeStatContainerSO>();
  types.Add<EquipItemSO, WearableItemSO, ItemActivityHandler>();
  types.Add<ItemSlotController, WeaponItemSlot, WearableItemSlot, UneffectiveItemSlot>();
  // ItemWeaponPool is absent because it is a plain class without reflection, which the container
  // builds by itself at an item's first request.
  types.Add<ItemSOReferenceCacher, AssetRefItemGOCacher, ItemWeaponPoolContainer>();
  types.Add<WeaponReturnByItemEventChannelSO, WeaponReturnByAssetRefEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
