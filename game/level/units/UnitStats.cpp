/*
 * Finds stat tables by item type, comparing GUIDs rather than pointers.
 */
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Units {

const UnitBaseStats* ItemTypeStatContainerSO::GetBaseStats(const ItemTypeSO* itemType, int level, bool isPlayer) const {
  for (const auto& [type, table] : isPlayer ? _itemTypeStatDatas : _enemyAIItemTypeStatDatas) {
    if (!SameGuid(type, itemType)) continue;
    // A matching table without a row for this level does not end the search.
    if (const auto* row = table->GetBaseStatsByLevel(level)) return &row->baseStats;
  }
  return nullptr;
}

// Stops at the first match, so a second table of the same type is not counted.
int ItemTypeStatContainerSO::GetItemTypeTotalUpgradeCount(const ItemTypeSO* itemType) const {
  for (const auto& [type, table] : _itemTypeStatDatas) {
    if (SameGuid(type, itemType)) return table->BaseStatCount();
  }
  return 0;
}

}  // namespace Trevanik::Kestrum::Units
