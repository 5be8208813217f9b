/*
 * Mirrors the items in a body's equippable slots onto one stat container. Slot events keep the
 * container current while it is bound, and Setup() and Release() add or take off whatever the
 * slots hold at that moment. Both routes end in SetItemStats().
 */
#include "game/combat/humans/HumanItemSlotTracer.h"

#include "framework/slots/EquippableItemSlot.h"
#include "game/economy/equipment/EquipItemSO.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Humans {

void HumanItemSlotTracer::Awake() {
  for (const auto& slot : _equippableItemSlots) {
    ListenForLife(slot->onItemEquipped, [this](auto*, ItemSO* item, bool main) {
      if (main) SetItemStats(item, true);
    });
    ListenForLife(slot->onItemRemoved, [this](auto*, ItemSO* item, bool main) {
      if (main) SetItemStats(item, false);
    });
  }
}

void HumanItemSlotTracer::Setup(UnitStatContainer* unitStatContainer, bool isPlayer) {
  if (_unitStatContainer) return;
  _unitStatContainer = unitStatContainer;
  _isPlayer = isPlayer;
  AddAllEquippedItemStats();
}

void HumanItemSlotTracer::Release() {
  // Has to run before the container is cleared, because SetItemStats() does nothing without one.
  SetAllEquippedItemStats(false);
  _unitStatContainer = nullptr;
}

void HumanItemSlotTracer::SetAllEquippedItemStats(bool adding) {
  for (const auto& slot : _equippableItemSlots) SetItemStats(slot->Item(), adding);
}

void HumanItemSlotTracer::SetItemStats(ItemSO* item, bool adding) {
  auto* equipItem = dynamic_cast<Inventory::EquipItemSO*>(item);
  // A null item fails the cast too. Slot events that come before Setup() are dropped here, and
  // Setup() catches up by reading the slots.
  if (!equipItem || !_unitStatContainer) return;
  if (adding) return equipItem->AddStatsToContainer(_unitStatContainer, 0);
  equipItem->RemoveStatsFromContainer(_unitStatContainer);
}

}  // namespace Trevanik::Kestrum::Humans
