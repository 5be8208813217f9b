/*
 * Gives a weapon's stats for one level to a stat container and takes them back again. The item
 * itself marks the modifiers as its own, so the same item must be used for both.
 */
#include "game/economy/equipment/EquipItemSO.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::Inventory {

void EquipItemSO::AddStatsToContainer(IStatContainer<UnitStatTypeSO>* ownerStatContainer, int row) const {
  if (!ownerStatContainer || row >= baseStats->BaseStatCount()) return;
  if (const auto* stats = baseStats->GetBaseStatsByLevel(row)) {
    ownerStatContainer->AddModifierStats(stats->baseStats, this);
  }
}

void EquipItemSO::RemoveStatsFromContainer(IStatContainer<UnitStatTypeSO>* ownerStatContainer) const {
  if (ownerStatContainer) ownerStatContainer->RemoveModifiersFromSource(this);
}

void EquipItemSO::Validate(ContentCheck& check) const {
  ItemSO::Validate(check);
  const auto& rows = baseStats->levelBaseStats;
  // Rows numbered without gaps keep a row's position and its level the same: an item of level 3
  // asks for row 2.
  for (int i = 0; i < Count(rows); ++i) check.Require(rows[i].level == i, "baseStats", "rows numbered from 0");
}

}  // namespace Trevanik::Kestrum::Inventory
