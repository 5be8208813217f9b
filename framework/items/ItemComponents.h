#pragma once

#include "framework/items/ItemSO.h"

namespace Trevanik::InventorySystem {

class InventoryManager;

/// An item that lies in the world.
class CollectableItem : public Component {
 public:
  ItemSO* GetItem() const { return _currentItem; }
  void SetItem(ItemSO* item) { _currentItem = item; }

 private:
  Handle<ItemSO> _currentItem;
  Handle<SceneObject> _itemGO;

  REFLECT(CollectableItem, Component, FIELDS(_currentItem, _itemGO), METHODS(SetItem))
};

/// Says which item an object stands for.
class ItemInstance : public Component {
 public:
  ItemSO* item = nullptr;

  REFLECT(ItemInstance, Component, FIELDS(item))
};

/// Lets content put an item in the inventory.
class ItemPicker : public Component {
 public:
  void PickItem(ItemSO* item) { _addItemEvent->RaiseEvent(item); }

 private:
  ItemEventChannelSO* _addItemEvent = nullptr;

  REFLECT(ItemPicker, Component, FIELDS(_addItemEvent), METHODS(PickItem))
};

/// Stacks that are meant for an inventory.
class ItemValueIncreaser : public Component {
 public:
  std::vector<ItemStack> itemStacks;
  Handle<InventoryManager> inventoryManager;

  REFLECT(ItemValueIncreaser, Component, FIELDS(itemStacks, inventoryManager))
};

}  // namespace Trevanik::InventorySystem
