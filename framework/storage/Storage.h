#pragma once

#include "framework/storage/ItemStorageDetail.h"

// Throughout, a count that is answered is what could not be stored or removed, and `source` is the object that caused
// the change, or null.
namespace Trevanik::StorageSystem {

/// Something that holds amounts of items.
class IStorage {
 public:
  virtual ~IStorage() = default;
  virtual bool HaveEnoughItem(const IItem* item, int count) const = 0;
  virtual int StoreStackableItem(IItem* item, int stackCount, bool isReserve, SceneObject* source) = 0;
  /// 0 when it was stored; -1 from a storage that never takes such items.
  virtual int StoreUnstackableItem(IItem* item, SceneObject* source) = 0;
  virtual int AddToItemStack(IItem* item, int count, SceneObject* source) = 0;
  virtual int RemoveFromItemStack(IItem* item, int count, SceneObject* source) = 0;
};

/// Follows a storage's slots, or one of its items.
class IStorageListener {
 public:
  virtual ~IStorageListener() = default;
  /// For storage listeners: once for each slot, at every change.
  virtual void OnStorageUpdated(int slotIndex, IItem* item, int stackCount, int maxStack) = 0;
  // For item listeners.
  virtual void OnItemAdded(IItem* item, int addedCount) = 0;
  virtual void OnItemRemoved(IItem* item, int removedCount) = 0;
  virtual void OnItemUpdated(IItem* item, int totalItemCount, SceneObject* source) = 0;
};

/// Keeps items in slots, filled from the first and emptied from the last. Subclasses decide where slots come from.
class Storage : public Component, public IStorage {
 public:
  int ItemCount() const { return Count(items); }
  int LastItemIndex() const { return ItemCount() - 1; }
  bool HaveItem() const { return !items.empty(); }
  bool IsFullFilled() const;

  /// Reserves do not count.
  virtual int GetItemsTotalCount(const IItem* item) const;
  bool HaveEnoughItem(const IItem* item, int count) const override { return GetItemsTotalCount(item) >= count; }

  // Each is -1 when there is no such slot.
  int FindItemIndex(const IItem* item) const;
  int FindLastItemIndex(const IItem* item) const;
  int FindFillableItemIndex(const IItem* item) const;

  virtual void RegisterStorageListener(IStorageListener* listener) { AddUnique(listeners, listener); }
  virtual void UnregisterStorageListener(IStorageListener* listener) { RemoveFirst(listeners, listener); }
  virtual void RegisterItemListener(IItem* item, IStorageListener* listener);
  virtual void UnRegisterItemListener(IItem* item, IStorageListener* listener);

  virtual bool AddSlot(IItem* item, SceneObject* source) = 0;
  virtual bool RemoveSlot(int slotIndex) = 0;
  virtual bool RemoveUnstackableItem(const IItem* item);

  int AddToItemStack(IItem* item, int count, SceneObject* source) override;
  int RemoveFromItemStack(IItem* item, int count, SceneObject* source) override;
  /// Tells nobody when it all fits.
  virtual int AddToItemReserve(IItem* item, int count, SceneObject* source);
  /// Takes from the item's last slot only.
  virtual int RemoveFromItemReserve(IItem* item, int count, SceneObject* source);
  /// Moves up to `count`, and answers how many it moved.
  virtual int TransferReservedToStack(IItem* item, int count, SceneObject* source);

  // What finds no room goes back.
  virtual void TransferItemToMe(IStorage& from, IItem* item, int count, SceneObject* source);
  virtual void TransferItemToAnother(IStorage& to, IItem* item, int count, SceneObject* source);

 protected:
  void Start() override { BroadcastAll(); }

  virtual int AddItemByIndex(int index, int count, bool isReserve);
  virtual int RemoveItemByIndex(int index, int count, bool isReserve);
  /// Offers `count` to the item's slots in turn.
  int FillSlots(const IItem* item, int count, bool isReserve);

  /// Appends a slot, tells the listeners, and answers its index.
  int AddItem(ItemStorageDetail slot, SceneObject* source);
  /// Appends a fresh copy of each.
  void AddToItemList(const SlotList& slots, SceneObject* source);
  void ResetStorage() { items.clear(); }

  void Broadcast(IItem* item, SceneObject* source) const;
  void BroadcastAll() const;

  SlotList items;

 private:
  using Listeners = std::vector<Handle<IStorageListener>>;

  void BroadcastSlots() const;
  void BroadcastItem(IItem* item, SceneObject* source) const;
  template <class Call, class... Args>
  void TellItemListeners(Call call, IItem* item, Args... details) const;

  OrderedMap<IItem*, Listeners> itemListeners;
  Listeners listeners;

  REFLECT(Storage, Component, FIELDS(items))
};

}  // namespace Trevanik::StorageSystem
