#pragma once

#include "framework/items/ItemSO.h"

namespace Trevanik::InventorySystem {

/// Somebody's holdings: one stack for each item, in order of acquisition, and none of them empty.
class InventorySO : public Asset {
 public:
  const std::vector<ItemStack>& Items() const { return _items; }
  const std::vector<ItemStack>& DefaultItems() const { return _defaultItems; }

  /// Replaces the holdings by the starting kit.
  void Init() { _items = _defaultItems; }

  int Count(const ItemSO* item) const;
  bool Contains(const ItemSO* item) const { return IndexOfItem(item) >= 0; }
  /// An equippable item that is held already stays as it is.
  void Add(ItemSO* item, int count = 1);
  void Remove(const ItemSO* item, int count = 1);

  /// For each ingredient, whether enough of that very asset is held.
  std::vector<bool> IngredientsAvailability(const std::vector<ItemStack>& ingredients) const;
  bool hasIngredients(const std::vector<ItemStack>& ingredients) const;

 private:
  int IndexOfItem(const ItemSO* item) const;
  bool Covers(const ItemStack& ingredient) const;

  std::vector<ItemStack> _items;
  std::vector<ItemStack> _defaultItems;

  REFLECT(InventorySO, Asset, FIELDS(_items, _defaultItems))
};

}  // namespace Trevanik::InventorySystem
