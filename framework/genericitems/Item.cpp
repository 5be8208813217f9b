/*
 * Finds items by id or type through the shared id lookup, and picks how a dropped stack looks.
 */
#include "framework/genericitems/Item.h"

#include "framework/identity/Identity.h"

namespace Trevanik::ItemSystem {

ItemSO* ItemSO::GetFromID(std::string_view id) { return IdLookup<ItemSO>::Find(id); }

std::vector<ItemSO*> ItemSO::GetFromType(const ItemTypeSO* itemType) {
  std::vector<ItemSO*> items;
  for (const auto& [id, item] : IdLookup<ItemSO>::All()) {
    if (item->info.itemType == itemType) items.push_back(item);
  }
  return items;
}

AssetReference ItemSO::GetDropObject(int stackCount) const {
  // The first entry that is large enough wins: with entries for 5 and 20, a stack of 7 gets the
  // second. An unstackable item takes the first entry, whatever the count.
  for (const DropObjectData& data : dropObjectDatas) {
    if (!Stackable() || data.stackCount >= stackCount) return data.dropObject;
  }
  return {};
}

void ItemSO::OnLoaded() { EnsureId(info.id); }

}  // namespace Trevanik::ItemSystem
