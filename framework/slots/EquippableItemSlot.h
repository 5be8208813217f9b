#pragma once

#include "framework/items/ItemSO.h"

namespace Trevanik::NewItemSlotSystem {

/// A place for one item of one type.
class ItemSlotABS : public Component {
 public:
  ItemTypeSO* ItemType() const { return _itemType; }
  /// Null when empty.
  ItemSO* Item() const { return currentItem; }
  bool IsEmpty() const { return !currentItem; }

  virtual void RemoveItem(ItemSO* item) = 0;

 protected:
  bool CanIPutItem(const ItemSO* item) const { return item && SameGuid(item->itemType, _itemType); }
  /// Removes the previous item, and answers it.
  ItemSO* Put(ItemSO* item);

  ItemSO* currentItem = nullptr;

 private:
  ItemTypeSO* _itemType = nullptr;

  REFLECT(ItemSlotABS, Component, FIELDS(_itemType))
};

class EquippableItemSlot;
using SlotEvent = Event<EquippableItemSlot*, ItemSO*, bool /*main*/>;

/// A slot that shows its item on a character.
/// Not ItemSlotSystem::EquippableItemSlot<T> (framework/genericitems/ItemSlot.h), which holds generic items.
class EquippableItemSlot : public ItemSlotABS {
 public:
  /// Shows a new instance of the item's template and answers the previous item. One that does not fit is refused.
  virtual ItemSO* Equip(ItemSO* item);
  /// As Equip, with an instance that is borrowed.
  virtual ItemSO* EquipFromPool(ItemSO* item) = 0;
  /// Puts the shown object where this slot keeps it.
  virtual void PlaceItem();
  void RemoveItem(ItemSO* item) override;
  void RemoveCurrentItem() { RemoveItem(currentItem); }

  bool main = true;
  Handle<Transform> itemParent;
  Handle<SceneObject> equippedGO;
  SlotEvent onItemEquipped;
  SlotEvent onItemRemoved;

  REFLECT(EquippableItemSlot, ItemSlotABS, FIELDS(main, itemParent))
};

}  // namespace Trevanik::NewItemSlotSystem
