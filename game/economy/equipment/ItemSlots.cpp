/*
 * Puts items on a body and takes them off, by way of one slot for each item type. The controller
 * picks the slot, and the slot decides whether it accepts the item, then shows it and reports the
 * change. Weapon slots carry an object of their own, which is either released or destroyed at
 * removal, while wearable slots only switch pieces of the body.
 */
#include "game/economy/equipment/ItemSlots.h"

#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::ItemSlot {

using namespace Inventory;

void ItemSlotController::Awake() {
  for (const auto& slot : itemSlots) {
    ListenForLife(slot->onItemEquipped, [this](auto... report) { onItemEquipped.Raise(report...); });
    ListenForLife(slot->onItemRemoved, [this](auto... report) { onItemRemoved.Raise(report...); });
  }
}

EquippableItemSlot* ItemSlotController::EquipItem(ItemSO* item) {
  EquippableItemSlot* slot = SlotFor(item);
  // The slot's own answer is dropped, so the caller gets the slot even when it refused the item.
  if (slot) slot->Equip(item);
  return slot;
}

EquippableItemSlot* ItemSlotController::EquipFromPool(ItemSO* item) {
  EquippableItemSlot* slot = SlotFor(item);
  if (slot) slot->EquipFromPool(item);
  return slot;
}

void ItemSlotController::RemoveAllItems() {
  for (const auto& slot : itemSlots) slot->RemoveCurrentItem();
}

EquippableItemSlot* ItemSlotController::SlotFor(const ItemSO* item) const {
  if (!item) return nullptr;
  for (const auto& slot : itemSlots) {
    // Types are compared by GUID and the first match is taken, so a second slot of the same type
    // would get nothing.
    if (SameGuid(slot->ItemType(), item->itemType)) return slot;
  }
  return nullptr;
}

ItemSO* WeaponItemSlot::Equip(ItemSO* item) {
  if (!CanIPutItem(item)) return nullptr;
  ItemSO* previous = EquippableItemSlot::Equip(item);
  auto* equipItem = dynamic_cast<EquipItemSO*>(item);
  if (!equipItem) Log::Error("ITEM TO EQUIP ITEM CONVERSION FAILED : {}", item->Name());
  _equippedWeapon = equippedGO->GetComponent<Weapon>();
  onWeaponEquipped.Raise(this, _equippedWeapon, equipItem);
  return previous;
}

ItemSO* WeaponItemSlot::EquipFromPool(ItemSO* item) {
  if (!CanIPutItem(item)) return nullptr;
  ItemSO* previous = Put(item);
  _equippedWeapon = _onWeaponRequestedByItem->RaiseEvent(item);
  if (!_equippedWeapon) {
    // Without a weapon the slot must not go on naming the item. No event is raised, and the caller
    // still learns what was there before.
    currentItem = nullptr;
    Log::Error("{}: no pool has a weapon for {}", Describe(), item->Name());
    return previous;
  }
  // Makes RemoveItem release this weapon to its lender; otherwise it would be destroyed.
  _isBorrowed = true;
  // PlaceItem works on equippedGO, so this has to be set first.
  equippedGO = &_equippedWeapon->object();
  PlaceItem();
  onItemEquipped.Raise(this, item, main);
  onWeaponEquipped.Raise(this, _equippedWeapon, dynamic_cast<EquipItemSO*>(item));
  return previous;
}

void WeaponItemSlot::PlaceItem() {
  EquippableItemSlot::PlaceItem();
  // Set after the base has placed the weapon, so that this scale is the one that stays. It is
  // needed at each placing, since a pool sets the scale back to 1.
  if (const Weapon* weapon = equippedGO->GetComponent<Weapon>()) weapon->transform().SetLocalScale(weapon->onHandScale);
}

void WeaponItemSlot::RemoveItem(ItemSO* item) {
  if (!_equippedWeapon) return;
  // Reading the flag also clears it, so that the next weapon does not inherit it.
  if (std::exchange(_isBorrowed, false)) {
    _equippedWeapon->Release();
  } else {
    Destroy(equippedGO);
  }
  // Raised before the fields are cleared, so listeners can still read currentItem.
  onItemRemoved.Raise(this, item, main);
  currentItem = nullptr;
  _equippedWeapon = nullptr;
  equippedGO = nullptr;
}

ItemSO* WearableItemSlot::Equip(ItemSO* item) {
  const auto* outfit = dynamic_cast<WearableItemSO*>(item);
  if (!CanIPutItem(outfit)) return nullptr;
  ItemSO* previous = Put(item);
  for (const ItemActivityData& data : outfit->itemActivityDatas) {
    // Parts of the body that have no handler here are skipped.
    if (ItemActivityHandler* handler = GetItemActivityHandler(data.itemActivityType)) handler->SetActivity(data);
  }
  onItemEquipped.Raise(this, item, main);
  return previous;
}

void WearableItemSlot::RemoveItem(ItemSO* item) {
  if (!dynamic_cast<WearableItemSO*>(item)) return;
  // Closes all handlers, not just those the outfit names.
  for (const auto& handler : itemActivityHandlers) handler->CloseAll();
  onItemRemoved.Raise(this, item, main);
}

ItemActivityHandler* WearableItemSlot::GetItemActivityHandler(ItemActivityType type) const {
  for (const auto& handler : itemActivityHandlers) {
    if (handler->itemActivityType == type) return handler;
  }
  return nullptr;
}

}  // namespace Trevanik::Kestrum::ItemSlot
