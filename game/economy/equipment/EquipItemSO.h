#pragma once

#include "framework/items/ItemSO.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Inventory {

/// A weapon as an item: what it shows, and its stats at each level.
class EquipItemSO : public EquippableItemSO<UnitStatTypeSO> {
 public:
  /// `row` is the item's level less one. A row beyond the table adds nothing.
  void AddStatsToContainer(IStatContainer<UnitStatTypeSO>* ownerStatContainer, int row) const;
  void RemoveStatsFromContainer(IStatContainer<UnitStatTypeSO>* ownerStatContainer) const;

  void Validate(ContentCheck& check) const override;

  AssetReference aimPointRef;  ///< The crosshair or scope.
  UnitBaseStatContainerSO* baseStats = nullptr;

  REFLECT(EquipItemSO, ItemSO, FIELDS(aimPointRef, baseStats))
};

}  // namespace Trevanik::Kestrum::Inventory
