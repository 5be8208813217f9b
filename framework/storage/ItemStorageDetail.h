#pragma once

#include "framework/genericitems/Item.h"
#include "framework/utility/Stacker.h"

namespace Trevanik::StorageSystem {

using ItemSystem::IItem;
using ItemSystem::ItemSO;

/// One slot of a storage: an item, and a counter that begins with the starting amounts.
class ItemStorageDetail {
 public:
  ItemStorageDetail() = default;
  /// A maximum of 0 means no limit.
  ItemStorageDetail(int startingStack, int startingReserve, int maximum, IItem* held)
      : stackCount(startingStack), reserveCount(startingReserve), maxStack(maximum), _item(held) {}
  /// An empty slot of the item's own size.
  explicit ItemStorageDetail(IItem* held);

  /// A slot as this one was at its start, to which the live stack and starting reserve of `plus` are added.
  ItemStorageDetail Copy(const ItemStorageDetail* plus = nullptr) const;
  /// Goes back to the starting amounts.
  void Setup() { stacker.reset(); }

  IItem* Item() const { return _item ? _item : item; }
  bool IsItemSame(const IItem* other) const { return Item() == other; }
  int StackCount() const { return GetStacker().StackValue(); }
  bool AmIOverloaded() const { return GetStacker().IsStackFull(); }
  Stacker& GetStacker() const;

  // Adding answers what did not fit, and removing from the stack what was not there.
  int AddToStack(int count) { return GetStacker().AddToStack(count); }
  int AddToReserve(int count) { return GetStacker().AddToReserve(count); }
  int RemoveFromStack(int count) { return GetStacker().RemoveFromStack(count); }
  int RemoveFromReserve(int count) { return GetStacker().RemoveFromReserve(count); }

  // What the counter starts with.
  int stackCount = 0;
  int reserveCount = 0;
  int maxStack = 0;

 private:
  ItemSO* item = nullptr;
  IItem* _item = nullptr;
  mutable std::unique_ptr<Stacker> stacker;  ///< Made on first use.

  RECORD(FIELDS(item, stackCount, reserveCount, maxStack))
};

using SlotList = std::vector<ItemStorageDetail>;

/// A slot as it is saved, reserve and stack together.
struct ItemStorageDetailSaveData {
  static ItemStorageDetailSaveData Of(const ItemStorageDetail& slot);
  /// Empty for an unknown item.
  std::optional<ItemStorageDetail> Load() const;

  std::string itemID;
  int stackCount = 0;

  RECORD(FIELDS(itemID, stackCount))
};

/// A saved slot whose maximum is not its item's.
struct ItemStorageDetailCustomSaveData {
  static ItemStorageDetailCustomSaveData Of(const ItemStorageDetail& slot);
  /// Empty for an unknown item.
  std::optional<ItemStorageDetail> Load() const;

  std::string itemID;
  int stackCount = 0;
  int maxStack = 0;

  RECORD(FIELDS(itemID, stackCount, maxStack))
};

/// The slots of one level.
struct LevelItemStorageDetail {
  int level = 0;
  SlotList items;

  RECORD(FIELDS(level, items))
};

/// The items of one level.
struct LevelItemData {
  int level = 0;
  std::vector<ItemSO*> items;

  RECORD(FIELDS(level, items))
};

/// The first row of that level, or null.
template <class Row>
const Row* RowOfLevel(const std::vector<Row>& rows, int level) {
  const auto row = std::ranges::find(rows, level, &Row::level);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace Trevanik::StorageSystem
