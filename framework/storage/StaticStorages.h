#pragma once

#include "framework/stats/LevelController.h"
#include "framework/storage/Storage.h"

namespace Trevanik::StorageSystem {

/// A storage with only the slots that it is given.
class StaticStorage : public Storage {
 public:
  int StoreStackableItem(IItem* item, int stackCount, bool isReserve, SceneObject* source) override;
  int StoreUnstackableItem(IItem* /*item*/, SceneObject* /*source*/) override { return -1; }
  bool AddSlot(IItem* /*item*/, SceneObject* /*source*/) override { return false; }
  bool RemoveSlot(int /*slotIndex*/) override { return false; }
};

/// A static storage that saves its slots, by position.
class SaveableStaticStorage : public StaticStorage, public ISaveable {
 public:
  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;
};

/// A static storage whose slots can all be replaced.
class UpdateableStaticStorage : public StaticStorage {
 public:
  void ResetItems(SlotList slots);
};

/// A static storage with other slots at each level. What it holds is poured into the new ones, as far as it fits.
class UpgradeableStaticStorage : public StaticStorage, public LevelSystem::ILevelListener {
 public:
  int Level() const { return level; }
  /// Ignores levels below 1.
  void SetLevel(int newLevel) override;

 private:
  void Awake() override;
  void Rebuild();
  void Pour(const ItemStorageDetail& oldSlot);

  Handle<LevelSystem::LevelController> _levelController;
  std::vector<LevelItemStorageDetail> _itemsByLevel;
  int level = 1;
  const LevelItemStorageDetail* _rowInUse = nullptr;

  REFLECT(UpgradeableStaticStorage, StaticStorage, FIELDS(_levelController, _itemsByLevel, level))
};

}  // namespace Trevanik::StorageSystem
