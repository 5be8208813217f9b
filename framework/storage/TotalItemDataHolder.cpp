/*
 * Keeps a running tally from the added and removed events of the chosen items, with removals
 * arriving as negative additions. Saves use item IDs instead of pointers, and loading skips
 * unknown IDs.
 */
#include "framework/storage/TotalItemDataHolder.h"

#include "engine/content/Reader.h"

namespace Trevanik::StorageSystem {

using CountsById = OrderedMap<std::string, int>;

void TotalItemDataHolder::Start() {
  for (ItemSO* item : itemsToListen) storage->RegisterItemListener(item, this);
}

void TotalItemDataHolder::OnItemAdded(IItem* item, int addedCount) {
  int& total = totalItemCounts[item];
  total = SaturatingAdd(total, addedCount);
}

SavedState TotalItemDataHolder::CaptureState() {
  CountsById counts;
  // Counts of different item objects that share an ID are merged.
  for (const auto& [item, count] : totalItemCounts) counts[item->ID()] += count;
  return counts;
}

void TotalItemDataHolder::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const auto& [id, count] : FromValue<CountsById>(state)) {
    if (ItemSO* item = ItemSO::GetFromID(id)) OnItemAdded(item, count);
  }
}

}  // namespace Trevanik::StorageSystem
