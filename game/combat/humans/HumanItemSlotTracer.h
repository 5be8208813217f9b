#pragma once

#include "game/Game.h"

namespace Trevanik::InventorySystem {
class ItemSO;
}
namespace Trevanik::NewItemSlotSystem {
class EquippableItemSlot;
}
namespace Trevanik::Kestrum::Units {
class UnitStatContainer;
}

namespace Trevanik::Kestrum::Humans {

/// Keeps the stats of what a body wears, weapons aside, on its unit.
class HumanItemSlotTracer : public Component {
 public:
  /// Ignored while a container is bound.
  void Setup(UnitStatContainer* unitStatContainer, bool isPlayer);
  /// Takes the stats off and unbinds the container.
  void Release();
  void AddAllEquippedItemStats() { SetAllEquippedItemStats(true); }
  void SetAllEquippedItemStats(bool adding);

 private:
  void Awake() override;
  void SetItemStats(ItemSO* item, bool adding);

  std::vector<Handle<NewItemSlotSystem::EquippableItemSlot>> _equippableItemSlots;
  Handle<UnitStatContainer> _unitStatContainer;
  bool _isPlayer = false;

  REFLECT(HumanItemSlotTracer, Component, FIELDS(_equippableItemSlots))
};

}  // namespace Trevanik::Kestrum::Humans
