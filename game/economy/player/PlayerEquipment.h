#pragma once

#include "framework/items/ItemSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::ItemSlot {
class ItemSlotController;
}
namespace Trevanik::Kestrum::Units {
class UnitStatContainer;
}

namespace Trevanik::Kestrum::Humans {

class PlayerWeaponController;

/// Puts the player's main items on the body.
class PlayerItemEquipper : public Component {
 public:
  /// Takes over a body, and dresses it.
  void Setup(ItemSlot::ItemSlotController* itemSlotController);
  /// Does nothing for a type without a main item.
  void EquipItem(ItemTypeSO* itemType);
  bool IsWearableItem(std::string_view itemTypeGuid) const;
  /// Puts on the main item of each wearable type.
  void EquipAllAvailableMainItems();

 private:
  std::vector<ItemTypeSO*> _wearableItems;
  ItemReturnByItemTypeEventChannelSO* _onMainItemRequested = nullptr;
  Handle<ItemSlot::ItemSlotController> _itemSlotController;

  REFLECT(PlayerItemEquipper, Component, FIELDS(_wearableItems, _onMainItemRequested))
};

/// Swaps the stats of the weapon in the player's hands when its level changes.
class PlayerItemTypeUpgradeController : public Component {
  void OnEnable() override;
  void OnItemLevelChanged(ItemSO* item, int level);

  Handle<PlayerWeaponController> _playerWeaponController;
  Handle<UnitStatContainer> _unitStatContainer;
  ItemIntEventChannelSO* _onItemLevelChanged = nullptr;

  REFLECT(PlayerItemTypeUpgradeController, Component,
          FIELDS(_playerWeaponController, _unitStatContainer, _onItemLevelChanged))
};

}  // namespace Trevanik::Kestrum::Humans
