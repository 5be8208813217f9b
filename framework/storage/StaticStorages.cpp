/*
 * Fills, saves and replaces slots that adding and removing items cannot create or drop. The saving
 * kind matches records to slots by position. The upgradeable kind rebuilds its list from the row
 * of its level, on Awake and on SetLevel, and carries the old contents over.
 */
#include "framework/storage/StaticStorages.h"

#include "engine/content/Reader.h"

namespace Trevanik::StorageSystem {

int StaticStorage::StoreStackableItem(IItem* item, int stackCount, bool isReserve, SceneObject* source) {
  return isReserve ? AddToItemReserve(item, stackCount, source) : AddToItemStack(item, stackCount, source);
}

SavedState SaveableStaticStorage::CaptureState() {
  std::vector<ItemStorageDetailCustomSaveData> saved;
  for (const ItemStorageDetail& slot : items) saved.push_back(ItemStorageDetailCustomSaveData::Of(slot));
  return saved;
}

void SaveableStaticStorage::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  const auto saved = FromValue<std::vector<ItemStorageDetailCustomSaveData>>(state);
  for (size_t i = 0; i < std::min(saved.size(), items.size()); ++i) {
    // A record of an unknown item leaves the slot at its position as it was, so later records
    // still line up.
    if (auto slot = saved[i].Load()) items[i] = std::move(*slot);
  }
}

void UpdateableStaticStorage::ResetItems(SlotList slots) {
  ResetStorage();
  for (ItemStorageDetail& slot : slots) AddItem(std::move(slot), &object());
}

void UpgradeableStaticStorage::Awake() {
  Rebuild();
  if (_levelController) _levelController->RegisterListener(this);
}

void UpgradeableStaticStorage::SetLevel(int newLevel) {
  if (newLevel < 1) return;
  level = newLevel;
  Rebuild();
}

void UpgradeableStaticStorage::Rebuild() {
  // Building the same row again would hand out its starting amounts twice.
  const LevelItemStorageDetail* row = RowOfLevel(_itemsByLevel, level);
  if (!row || row == _rowInUse) return;
  _rowInUse = row;

  // Emptied before the new row goes in, so that Pour meets new slots only.
  const SlotList oldSlots = std::exchange(items, {});
  AddToItemList(row->items, &object());
  for (const ItemStorageDetail& oldSlot : oldSlots) Pour(oldSlot);
  BroadcastAll();
}

void UpgradeableStaticStorage::Pour(const ItemStorageDetail& oldSlot) {
  // Each matching slot is offered what the one before refused, and the rest is lost: 8 poured into
  // empty slots of 5 and 2 loses 1.
  int stack = oldSlot.StackCount();
  int reserve = oldSlot.GetStacker().ReservedValue();
  for (ItemStorageDetail& slot : items) {
    if (!slot.IsItemSame(oldSlot.Item())) continue;
    stack = slot.AddToStack(stack);
    reserve = slot.AddToReserve(reserve);
  }
}

}  // namespace Trevanik::StorageSystem
