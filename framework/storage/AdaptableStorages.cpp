/*
 * Implements storages whose slots come and go with their contents. Incoming amounts go to existing
 * slots first, and FillNewSlots then opens slots until nothing is left or AddSlot refuses. The
 * storing methods return the amount that found no place. Derived classes change which slots may
 * open, how restored slots are adjusted, and what a level allows.
 */
#include "framework/storage/AdaptableStorages.h"

#include "engine/content/Reader.h"

namespace Trevanik::StorageSystem {
namespace {

/// The first of the highest rows; levels below 0 count as 0.
template <class Row>
const Row& HighestRow(const std::vector<Row>& rows) {
  // The rows must not be empty, or this would dereference the end; both callers return early in
  // that case.
  return *std::ranges::max_element(rows, {}, [](const Row& row) { return std::max(row.level, 0); });
}

}  // namespace

bool AdaptableStorage::AddSlot(IItem* item, SceneObject* source) {
  if (!IsSlotAvailable() || !IsItemStorable(item)) return false;
  AddItem(ItemStorageDetail(item), source);
  return true;
}

bool AdaptableStorage::RemoveSlot(int slotIndex) {
  if (!IsIndexOf(items, slotIndex)) return false;
  // Later slots move down by one, so an index kept from before the removal no longer fits.
  items.erase(items.begin() + slotIndex);
  return true;
}

int AdaptableStorage::AddToItemStack(IItem* item, int count, SceneObject* source) {
  return FillNewSlots(item, FillSlots(item, count, false), false, source);
}

int AdaptableStorage::AddToItemReserve(IItem* item, int count, SceneObject* source) {
  return FillNewSlots(item, FillSlots(item, count, true), true, source);
}

int AdaptableStorage::StoreStackableItem(IItem* item, int stackCount, bool isReserve, SceneObject* source) {
  if (!IsItemStorable(item)) return stackCount;
  const int index = FindFillableItemIndex(item);
  // A negative index means that no slot can be topped up, so the whole amount goes on to new
  // slots.
  const int left = index < 0 ? stackCount : AddItemByIndex(index, stackCount, isReserve);
  return FillNewSlots(item, left, isReserve, source);
}

int AdaptableStorage::StoreUnstackableItem(IItem* item, SceneObject* source) {
  // The 1 reports the single item as left over when no slot is free.
  return IsSlotAvailable() ? StoreStackableItem(item, 1, false, source) : 1;
}

SavedState AdaptableStorage::CaptureState() {
  std::vector<ItemStorageDetailSaveData> saved;
  for (const ItemStorageDetail& slot : items) saved.push_back(ItemStorageDetailSaveData::Of(slot));
  return saved;
}

void AdaptableStorage::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const ItemStorageDetailSaveData& saved : FromValue<std::vector<ItemStorageDetailSaveData>>(state)) {
    auto slot = saved.Load();
    // A saved slot that yields nothing is skipped, and the others are still restored.
    if (!slot) continue;
    AdjustRestoredSlot(*slot);
    items.push_back(std::move(*slot));
  }
}

int AdaptableStorage::RemoveItemByIndex(int index, int count, bool isReserve) {
  const int shortfall = Storage::RemoveItemByIndex(index, count, isReserve);
  // Checks the index again before using it, as the base call is made with whatever index came in.
  if (IsIndexOf(items, index) && items[index].GetStacker().IsEmpty()) RemoveSlot(index);
  return shortfall;
}

// Each pass appends a slot and fills it through the last index. If every new slot takes 10, a
// count of 25 falls to 15, 5 and 0 over three slots.
int AdaptableStorage::FillNewSlots(IItem* item, int count, bool isReserve, SceneObject* source) {
  while (count > 0 && AddSlot(item, source)) count = AddItemByIndex(LastItemIndex(), count, isReserve);
  // Runs even when no new slot was needed, because the callers may have topped up existing ones.
  Broadcast(item, source);
  return count;
}

void FilteredAdaptableStorage::DropUnstorableSlots() {
  std::erase_if(items, [this](const ItemStorageDetail& slot) { return !IsItemStorable(slot.Item()); });
}

bool CustomLimitedFilteredAdaptableStorage::AddSlot(IItem* item, SceneObject* source) {
  const int index = FindCustomSlot(item);
  // An item needs a custom slot of its own and may occupy only one slot at a time, so FillNewSlots
  // opens at most one here and returns the rest.
  if (index < 0 || !IsSlotAvailable() || !IsItemStorable(item) || FindItemIndex(item) >= 0) return false;
  // The slot leaves with its starting amounts, and is empty should it be needed again.
  ItemStorageDetail& custom = customItemDetails[index];
  AddItem(std::exchange(custom, {0, 0, custom.maxStack, item}), source);
  return true;
}

int CustomLimitedFilteredAdaptableStorage::FindCustomSlot(const IItem* item) const {
  for (int i = 0; i < Count(customItemDetails); ++i) {
    if (customItemDetails[i].IsItemSame(item)) return i;
  }
  return -1;
}

void CustomLimitedFilteredAdaptableStorage::AdjustRestoredSlot(ItemStorageDetail& slot) const {
  // The level may not be restored yet, so the slot is never made smaller than what it held.
  const int index = FindCustomSlot(slot.Item());
  if (index >= 0) slot.maxStack = customItemDetails[index].maxStack;
  // With a custom maximum of 20 and 30 saved, the slot comes back with a maximum of 30. A maximum
  // of 0 is left as it is.
  if (slot.maxStack != 0) slot.maxStack = std::max(slot.maxStack, slot.stackCount);
}

void UpgradeableAdaptableStorage::SetLevel(int level) {
  if (level < 1 || slotCounts.empty()) return;
  // Level 1 reads the first entry, and levels past the end read the last: with three entries,
  // level 5 uses index 2.
  maxSlotCount = slotCounts[std::min(level, Count(slotCounts)) - 1];
  onLevelUp.Raise(level);
}

void UpgradeableFilteredAdaptableStorage::SetLevel(int level) {
  if (storableItemsByLevel.empty()) return;
  // With three rows, levels from 3 up take the highest row; a lower level needs a row of its own,
  // or nothing changes.
  if (level >= Count(storableItemsByLevel)) {
    storableItems = HighestRow(storableItemsByLevel).items;
    return;
  }
  const LevelItemData* row = RowOfLevel(storableItemsByLevel, level);
  if (!row) return;
  storableItems = row->items;
  DropUnstorableSlots();
  BroadcastAll();
}

void UpgradeableCustomLimitedFilteredAdaptableStorage::SetLevel(int level) {
  if (customLevelItemDetails.empty()) return;
  if (level >= Count(customLevelItemDetails)) return UseRow(HighestRow(customLevelItemDetails));
  const LevelItemStorageDetail* row = RowOfLevel(customLevelItemDetails, level);
  if (!row) return;
  UseRow(*row);
  // Comes before the loop, so that only the slots that stay are given a new maximum.
  DropUnstorableSlots();
  for (const ItemStorageDetail& slot : items) {
    const int index = FindCustomSlot(slot.Item());
    if (index >= 0) slot.GetStacker().SetMaxStack(customItemDetails[index].maxStack);
  }
  BroadcastAll();
}

void UpgradeableCustomLimitedFilteredAdaptableStorage::UseRow(const LevelItemStorageDetail& row) {
  customItemDetails.clear();
  // Copies, because AddSlot empties a custom slot when it is used, and the row must keep its
  // starting amounts.
  for (const ItemStorageDetail& slot : row.items) customItemDetails.push_back(slot.Copy());
}

}  // namespace Trevanik::StorageSystem
