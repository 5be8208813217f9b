#pragma once

#include "framework/save/ISaveable.h"
#include "framework/storage/Storage.h"

namespace Trevanik::StorageSystem {

/// Tallies how many of certain items have gone into a storage, less those that came out.
class TotalItemDataHolder : public Component, public IStorageListener, public ISaveable {
 public:
  int GetItemsTotalCount(const IItem* item) const { return totalItemCounts.GetOr(item); }

  void OnStorageUpdated(int /*slotIndex*/, IItem* /*item*/, int /*stackCount*/, int /*maxStack*/) override {}
  void OnItemAdded(IItem* item, int addedCount) override;
  void OnItemRemoved(IItem* item, int removedCount) override { OnItemAdded(item, -removedCount); }
  void OnItemUpdated(IItem* /*item*/, int /*totalItemCount*/, SceneObject* /*source*/) override {}

  SavedState CaptureState() override;
  /// Adds to the tally.
  void RestoreState(const Value& state) override;

 private:
  void Start() override;

  Handle<Storage> storage;
  std::vector<ItemSO*> itemsToListen;
  OrderedMap<IItem*, int> totalItemCounts;

  REFLECT(TotalItemDataHolder, Component, FIELDS(storage, itemsToListen))
};

}  // namespace Trevanik::StorageSystem
