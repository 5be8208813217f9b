/*
 * Dresses the player's body in the main items and keeps the held weapon's stats in step with its
 * level. Setup has to supply the slot controller before items can be equipped.
 */
#include "game/economy/player/PlayerEquipment.h"

#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"

namespace Trevanik::Kestrum::Humans {

void PlayerItemEquipper::Setup(ItemSlot::ItemSlotController* itemSlotController) {
  _itemSlotController = itemSlotController;
  EquipAllAvailableMainItems();
}

void PlayerItemEquipper::EquipItem(ItemTypeSO* itemType) {
  if (ItemSO* item = _onMainItemRequested->RaiseEvent(itemType)) _itemSlotController->EquipFromPool(item);
}

bool PlayerItemEquipper::IsWearableItem(std::string_view itemTypeGuid) const {
  return std::ranges::any_of(_wearableItems, [&](const ItemTypeSO* type) { return type->Guid() == itemTypeGuid; });
}

void PlayerItemEquipper::EquipAllAvailableMainItems() {
  if (!_itemSlotController) return;
  for (const auto& slot : _itemSlotController->itemSlots) {
    if (IsWearableItem(slot->ItemType()->Guid())) EquipItem(slot->ItemType());
  }
}

void PlayerItemTypeUpgradeController::OnEnable() {
  Listen(_onItemLevelChanged, &PlayerItemTypeUpgradeController::OnItemLevelChanged);
}

void PlayerItemTypeUpgradeController::OnItemLevelChanged(ItemSO* item, int level) {
  const Weapon* held = _playerWeaponController->CurrentWeapon();
  // A level change of an item that is not in hand leaves the stats alone.
  if (!held || !SameGuid(held->Item(), item)) return;
  // The old stats go first, or both sets would count. Levels start at 1 and rows at 0, so level 3
  // adds row 2.
  held->Item()->RemoveStatsFromContainer(_unitStatContainer);
  held->Item()->AddStatsToContainer(_unitStatContainer, level - 1);
}

}  // namespace Trevanik::Kestrum::Humans
