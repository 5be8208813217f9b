#pragma once

#include "framework/stats/LevelController.h"
#include "framework/storage/Storage.h"

namespace Trevanik::StorageSystem {

/// A storage that makes slots as they are needed, up to a limit, and drops them when they run empty.
class AdaptableStorage : public Storage, public ISaveable {
 public:
  virtual bool IsItemStorable(const IItem* /*item*/) const { return true; }
  bool IsSlotAvailable() const { return ItemCount() < maxSlotCount; }

  bool AddSlot(IItem* item, SceneObject* source) override;
  bool RemoveSlot(int slotIndex) override;
  int AddToItemStack(IItem* item, int count, SceneObject* source) override;
  int AddToItemReserve(IItem* item, int count, SceneObject* source) override;
  int StoreStackableItem(IItem* item, int stackCount, bool isReserve, SceneObject* source) override;
  int StoreUnstackableItem(IItem* item, SceneObject* source) override;

  SavedState CaptureState() override;
  /// Adds to the slots that it has.
  void RestoreState(const Value& state) override;

 protected:
  int RemoveItemByIndex(int index, int count, bool isReserve) override;

  int maxSlotCount = 5;

 private:
  virtual void AdjustRestoredSlot(ItemStorageDetail& /*slot*/) const {}
  /// Makes slots for `count` while it can, and then tells the listeners.
  int FillNewSlots(IItem* item, int count, bool isReserve, SceneObject* source);

  REFLECT(AdaptableStorage, Storage, FIELDS(maxSlotCount))
};

/// An adaptable storage for certain items only.
class FilteredAdaptableStorage : public AdaptableStorage {
 public:
  bool IsItemStorable(const IItem* item) const override { return Contains(storableItems, item); }

 protected:
  void DropUnstorableSlots();

  std::vector<ItemSO*> storableItems;

  REFLECT(FilteredAdaptableStorage, AdaptableStorage, FIELDS(storableItems))
};

/// A filtered storage in which each item has one slot, of an authored size.
class CustomLimitedFilteredAdaptableStorage : public FilteredAdaptableStorage {
 public:
  bool AddSlot(IItem* item, SceneObject* source) override;

 protected:
  /// -1 for an item without one.
  int FindCustomSlot(const IItem* item) const;

  SlotList customItemDetails;

 private:
  void AdjustRestoredSlot(ItemStorageDetail& slot) const override;

  REFLECT(CustomLimitedFilteredAdaptableStorage, FilteredAdaptableStorage, FIELDS(customItemDetails))
};

/// Makes a kind of storage follow a level controller.
template <class Kind>
class Upgradeable : public Kind, public LevelSystem::ILevelListener {
  void Awake() override {
    if (levelController) levelController->RegisterListener(this);
  }

  Handle<LevelSystem::LevelController> levelController;

  REFLECT(Upgradeable, Kind, FIELDS(levelController))
};

/// An adaptable storage whose limit of slots depends on its level.
class UpgradeableAdaptableStorage : public Upgradeable<AdaptableStorage> {
 public:
  /// Ignores levels below 1, and removes no slot.
  void SetLevel(int level) override;

  Event<int> onLevelUp;

 private:
  std::vector<int> slotCounts;  ///< From level 1.

  REFLECT(UpgradeableAdaptableStorage, Upgradeable, FIELDS(slotCounts))
};

/// A filtered storage whose items depend on its level.
class UpgradeableFilteredAdaptableStorage : public Upgradeable<FilteredAdaptableStorage> {
 public:
  /// From the level that equals the number of rows on, the highest row applies and the slots stay as they are.
  void SetLevel(int level) override;

 private:
  std::vector<LevelItemData> storableItemsByLevel;

  REFLECT(UpgradeableFilteredAdaptableStorage, Upgradeable, FIELDS(storableItemsByLevel))
};

/// A custom-limited storage whose slot sizes depend on its level.
class UpgradeableCustomLimitedFilteredAdaptableStorage : public Upgradeable<CustomLimitedFilteredAdaptableStorage> {
 public:
  /// From the level that equals the number of rows on, the highest row applies and the slots stay as they are.
  void SetLevel(int level) override;

 private:
  void UseRow(const LevelItemStorageDetail& row);

  std::vector<LevelItemStorageDetail> customLevelItemDetails;

  REFLECT(UpgradeableCustomLimitedFilteredAdaptableStorage, Upgradeable, FIELDS(customLevelItemDetails))
};

}  // namespace Trevanik::StorageSystem
