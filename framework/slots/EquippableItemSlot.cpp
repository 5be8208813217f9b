/*
 * Fills and empties an item slot: equipping checks the item's type, clears the old item, then
 * instantiates, places and announces the new one.
 */
#include "framework/slots/EquippableItemSlot.h"

namespace Trevanik::NewItemSlotSystem {

ItemSO* ItemSlotABS::Put(ItemSO* item) {
  // Kept first, because RemoveItem may clear currentItem.
  ItemSO* previous = currentItem;
  if (previous) RemoveItem(previous);
  currentItem = item;
  return previous;
}

ItemSO* EquippableItemSlot::Equip(ItemSO* item) {
  // Null thus means either a refused item or a slot that was empty before.
  if (!CanIPutItem(item)) return nullptr;
  ItemSO* previous = Put(item);
  equippedGO = &item->templateRef.Instantiate();
  PlaceItem();
  onItemEquipped.Raise(this, item, main);
  return previous;
}

void EquippableItemSlot::PlaceItem() {
  equippedGO->transform().SetParent(itemParent);
  equippedGO->transform().SetLocalPose(Vec3(0), kNoRotation);
}

void EquippableItemSlot::RemoveItem(ItemSO* item) {
  if (!equippedGO) return;
  Destroy(equippedGO);
  // Raised while currentItem is still set, so a listener finds the slot filled.
  onItemRemoved.Raise(this, item, main);
  currentItem = nullptr;
}

}  // namespace Trevanik::NewItemSlotSystem
