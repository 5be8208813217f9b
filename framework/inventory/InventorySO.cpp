/*
 * Keeps stacks in a list and finds them by scanning for a matching GUID. Reading, adding and
 * removing all start from that index, where -1 means that the item is not held. The ingredient
 * checks compare item pointers instead, so they ask for the same asset object and not just the
 * same GUID.
 */
#include "framework/inventory/InventorySO.h"

namespace Trevanik::InventorySystem {

int InventorySO::Count(const ItemSO* item) const {
  const int index = IndexOfItem(item);
  return index < 0 ? 0 : _items[index].amount;
}

void InventorySO::Add(ItemSO* item, int count) {
  if (count <= 0) return;
  const int index = IndexOfItem(item);
  if (index < 0) return _items.push_back({item, count});
  // The sum stops at the integer limit instead of wrapping to a negative amount.
  if (!item->IsEquippable()) _items[index].amount = SaturatingAdd(_items[index].amount, count);
}

void InventorySO::Remove(const ItemSO* item, int count) {
  const int index = IndexOfItem(item);
  if (count <= 0 || index < 0) return;
  _items[index].amount -= count;
  // With 3 held, removing 5 gives -2, so the whole stack goes; the others keep their order.
  if (_items[index].amount <= 0) _items.erase(_items.begin() + index);
}

std::vector<bool> InventorySO::IngredientsAvailability(const std::vector<ItemStack>& ingredients) const {
  std::vector<bool> availability;
  for (const ItemStack& ingredient : ingredients) availability.push_back(Covers(ingredient));
  return availability;
}

bool InventorySO::hasIngredients(const std::vector<ItemStack>& ingredients) const {
  return std::ranges::all_of(ingredients, [this](const ItemStack& ingredient) { return Covers(ingredient); });
}

int InventorySO::IndexOfItem(const ItemSO* item) const {
  for (int i = 0; i < Engine::Count(_items); ++i) {
    if (SameGuid(_items[i].item, item)) return i;
  }
  return -1;
}

bool InventorySO::Covers(const ItemStack& ingredient) const {
  return std::ranges::any_of(
      _items, [&](const ItemStack& held) { return held.item == ingredient.item && held.amount >= ingredient.amount; });
}

}  // namespace Trevanik::InventorySystem
