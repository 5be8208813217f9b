/*
 * Builds slots and turns them into saved records and back. A slot keeps its starting amounts as
 * plain fields, while the live amounts sit in a counter that GetStacker makes from those fields on
 * first use. Saving therefore reads the counter, and loading fills the fields.
 */
#include "framework/storage/ItemStorageDetail.h"

namespace Trevanik::StorageSystem {

ItemStorageDetail::ItemStorageDetail(IItem* held)
    : ItemStorageDetail(0, 0, held->ConvenienceInfo().stackable ? held->ConvenienceInfo().maxStack : 1, held) {}

ItemStorageDetail ItemStorageDetail::Copy(const ItemStorageDetail* plus) const {
  ItemStorageDetail copy(stackCount, reserveCount, maxStack, Item());
  if (plus) {
    // What does not fit under this slot's maximum is dropped.
    copy.AddToStack(plus->StackCount());
    copy.AddToReserve(plus->reserveCount);
  }
  return copy;
}

Stacker& ItemStorageDetail::GetStacker() const {
  if (!stacker) {
    stacker = std::make_unique<Stacker>(maxStack);
    stacker->AddToStack(stackCount);
    stacker->AddToReserve(reserveCount);
  }
  return *stacker;
}

ItemStorageDetailSaveData ItemStorageDetailSaveData::Of(const ItemStorageDetail& slot) {
  return {slot.Item()->ID(), slot.GetStacker().TotalStack()};
}

std::optional<ItemStorageDetail> ItemStorageDetailSaveData::Load() const {
  ItemSO* item = ItemSO::GetFromID(itemID);
  if (!item) return {};
  // The saved total comes back wholly as stack: 3 in the stack and 2 in reserve become a starting
  // stack of 5.
  return ItemStorageDetail(stackCount, 0, item->ConvenienceInfo().maxStack, item);
}

ItemStorageDetailCustomSaveData ItemStorageDetailCustomSaveData::Of(const ItemStorageDetail& slot) {
  return {slot.Item()->ID(), slot.GetStacker().TotalStack(), slot.maxStack};
}

std::optional<ItemStorageDetail> ItemStorageDetailCustomSaveData::Load() const {
  ItemSO* item = ItemSO::GetFromID(itemID);
  if (!item) return {};
  return ItemStorageDetail(stackCount, 0, maxStack, item);
}

}  // namespace Trevanik::StorageSystem
