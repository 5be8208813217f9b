/*
 * Moves amounts in and out of slots and tells listeners about it. The calls that name an item pick
 * its slots and hand the amounts to AddItemByIndex or RemoveItemByIndex, which subclasses can
 * override. Here those two change one counter and, for the stack, report the amount that really
 * moved. A broadcast then gives storage listeners the state of the slots, and the item's listeners
 * its new total.
 */
#include "framework/storage/Storage.h"

namespace Trevanik::StorageSystem {
namespace {

void Transfer(IStorage& from, IStorage& to, IItem* item, int count, SceneObject* source) {
  // The answers are shortfalls, so they are subtracted. Asked for 10 with 6 held, the removal
  // answers 4 and 6 are taken; if the target then refuses 2, those 2 go back.
  const int taken = count - from.RemoveFromItemStack(item, count, source);
  const int overflow = to.AddToItemStack(item, taken, source);
  if (overflow > 0) from.AddToItemStack(item, overflow, source);
}

}  // namespace

template <class Call, class... Args>
void Storage::TellItemListeners(Call call, IItem* item, Args... details) const {
  for (const auto& listener : itemListeners.GetOr(item)) {
    if (listener) std::invoke(call, *listener, item, details...);
  }
}

// A storage without slots counts as full, because all_of is true for an empty list.
bool Storage::IsFullFilled() const { return std::ranges::all_of(items, &ItemStorageDetail::AmIOverloaded); }

int Storage::GetItemsTotalCount(const IItem* item) const {
  int total = 0;
  for (const ItemStorageDetail& slot : items) {
    // The sum stops at the limit of int instead of wrapping, which matters for slots without a
    // maximum.
    if (slot.IsItemSame(item)) total = SaturatingAdd(total, slot.StackCount());
  }
  return total;
}

int Storage::FindItemIndex(const IItem* item) const {
  for (int i = 0; i < ItemCount(); ++i) {
    if (items[i].IsItemSame(item)) return i;
  }
  return -1;
}

int Storage::FindLastItemIndex(const IItem* item) const {
  int index = LastItemIndex();
  while (index >= 0 && !items[index].IsItemSame(item)) --index;
  return index;
}

int Storage::FindFillableItemIndex(const IItem* item) const {
  int index = LastItemIndex();
  while (index >= 0 && (!items[index].IsItemSame(item) || items[index].AmIOverloaded())) --index;
  return index;
}

void Storage::RegisterItemListener(IItem* item, IStorageListener* listener) {
  AddUnique(itemListeners[item], listener);
}

void Storage::UnRegisterItemListener(IItem* item, IStorageListener* listener) {
  RemoveFirst(itemListeners[item], listener);
}

// Drops the item's last slot whole. Where RemoveSlot always refuses, as in static storages, this
// answers false.
bool Storage::RemoveUnstackableItem(const IItem* item) {
  const int index = FindLastItemIndex(item);
  return index >= 0 && !item->ConvenienceInfo().stackable && RemoveSlot(index);
}

int Storage::AddToItemStack(IItem* item, int count, SceneObject* source) {
  const int left = FillSlots(item, count, false);
  Broadcast(item, source);
  return left;
}

int Storage::RemoveFromItemStack(IItem* item, int count, SceneObject* source) {
  for (int i = LastItemIndex(); i >= 0 && count > 0; --i) {
    // The index is checked again because an overridden RemoveItemByIndex may drop slots, which can
    // leave i past the end. Going backwards also means that dropping slot i does not shift the
    // ones still to visit. Removing 7 from slots of 5, 5 and 3 takes 3, then 4, and leaves 5 and
    // 1.
    if (IsIndexOf(items, i) && items[i].IsItemSame(item)) count = RemoveItemByIndex(i, count, false);
  }
  Broadcast(item, source);
  return count;
}

int Storage::AddToItemReserve(IItem* item, int count, SceneObject* source) {
  const int left = FillSlots(item, count, true);
  if (left > 0) Broadcast(item, source);
  return left;
}

int Storage::RemoveFromItemReserve(IItem* item, int count, SceneObject* source) {
  const int index = FindLastItemIndex(item);
  if (index >= 0) return RemoveItemByIndex(index, count, true);
  Broadcast(item, source);
  return count;
}

int Storage::TransferReservedToStack(IItem* item, int count, SceneObject* source) {
  int moved = 0;
  for (int i = 0; i < ItemCount() && moved < count; ++i) {
    Stacker& counter = items[i].GetStacker();
    // A slot that is over a lowered maximum would take nothing back, so it keeps its reserve.
    if (!items[i].IsItemSame(item) || counter.AvailableStack() < 0) continue;
    // Limited by what is still wanted and by what this slot reserves: for a count of 5, reserves
    // of 3 and 4 give 3 and 2.
    const int amount = std::min(count - moved, counter.ReservedValue());
    if (amount == 0) continue;
    counter.RemoveFromReserve(amount);
    // Goes through AddItemByIndex so that item listeners hear of the amount as added, which they
    // did not when it entered the reserve.
    AddItemByIndex(i, amount, false);
    moved += amount;
  }
  Broadcast(item, source);
  return moved;
}

void Storage::TransferItemToMe(IStorage& from, IItem* item, int count, SceneObject* source) {
  Transfer(from, *this, item, count, source);
}

void Storage::TransferItemToAnother(IStorage& to, IItem* item, int count, SceneObject* source) {
  Transfer(*this, to, item, count, source);
}

int Storage::AddItemByIndex(int index, int count, bool isReserve) {
  ItemStorageDetail& slot = items.at(index);
  if (isReserve) return slot.AddToReserve(count);
  const int overflow = slot.AddToStack(count);
  // Sent even when nothing fitted, with a count of 0.
  TellItemListeners(&IStorageListener::OnItemAdded, slot.Item(), count - overflow);
  return overflow;
}

int Storage::RemoveItemByIndex(int index, int count, bool isReserve) {
  ItemStorageDetail& slot = items.at(index);
  if (isReserve) return slot.RemoveFromReserve(count);
  const int shortfall = slot.RemoveFromStack(count);
  TellItemListeners(&IStorageListener::OnItemRemoved, slot.Item(), count - shortfall);
  return shortfall;
}

int Storage::FillSlots(const IItem* item, int count, bool isReserve) {
  for (int i = 0; i < ItemCount() && count > 0; ++i) {
    // What one slot refuses is offered to the next: 10 for slots with room for 4 and 8 puts in 4,
    // then 6.
    if (items[i].IsItemSame(item)) count = AddItemByIndex(i, count, isReserve);
  }
  return count;
}

int Storage::AddItem(ItemStorageDetail slot, SceneObject* source) {
  const int index = ItemCount();
  items.push_back(std::move(slot));
  // The item is read from the list because the parameter has been moved from. Starting amounts
  // show up in the total that is broadcast, but are not reported through OnItemAdded.
  Broadcast(items.back().Item(), source);
  return index;
}

void Storage::AddToItemList(const SlotList& slots, SceneObject* source) {
  for (const ItemStorageDetail& slot : slots) AddItem(slot.Copy(), source);
}

void Storage::Broadcast(IItem* item, SceneObject* source) const {
  BroadcastSlots();
  BroadcastItem(item, source);
}

void Storage::BroadcastAll() const {
  BroadcastSlots();
  // An item may fill several slots, and its listeners should hear the total once rather than once
  // per slot.
  std::vector<IItem*> distinct;
  for (const ItemStorageDetail& slot : items) AddUnique(distinct, slot.Item());
  for (IItem* item : distinct) BroadcastItem(item, nullptr);
}

void Storage::BroadcastSlots() const {
  for (int i = 0; i < ItemCount(); ++i) {
    IItem* item = items[i].Item();
    // Read before the listeners run, so that they all get the same values for this slot even if
    // one of them changes it.
    const int stackCount = items[i].StackCount();
    const int maxStack = items[i].GetStacker().MaxStack();
    // Loops over a copy, so a listener may register or unregister during the call without
    // upsetting the iteration.
    for (const auto& listener : Listeners(listeners)) {
      if (listener) listener->OnStorageUpdated(i, item, stackCount, maxStack);
    }
  }
}

void Storage::BroadcastItem(IItem* item, SceneObject* source) const {
  TellItemListeners(&IStorageListener::OnItemUpdated, item, GetItemsTotalCount(item), source);
}

}  // namespace Trevanik::StorageSystem
