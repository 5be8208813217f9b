/*
 * Tracks item levels and the main item of each type, and updates both on purchases, rewards and
 * the first start. Restoring only parks the saved guids; the live maps are filled later through
 * SetItemUpgrade and OnPlayerMainItemUpdated.
 */
#include "game/economy/player/PlayerItems.h"

#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Humans {

void PlayerItemTypeLevelController::OnEnable() {
  Listen(_onItemLevelRequested, &PlayerItemTypeLevelController::OnItemLevelRequested);
  Listen(_onItemLevelUpgraded, &PlayerItemTypeLevelController::UpgradeItemLevel);
}

void PlayerItemTypeLevelController::UpgradeItemLevel(ItemSO* item) {
  // Saturating, so a level at the top of int stays there and does not overflow, which would be
  // undefined.
  SetItemUpgrade(item, SaturatingAdd(_itemLevels.GetOr(item), 1));
  _onSave->RaiseEvent();
}

void PlayerItemTypeLevelController::SetItemUpgrade(ItemSO* item, int upgrade) {
  _itemLevels[item] = upgrade;
  _onItemLevelChanged->RaiseEvent(item, upgrade);
}

void PlayerItemTypeLevelController::OnItemBought(ItemSO* item) {
  int& level = _itemLevels[item];
  // Raises 0 to 1 and nothing else: buying an item again at level 3 leaves it at 3.
  if (level == 0) level = 1;
}

SavedState PlayerItemTypeLevelController::CaptureState() {
  LevelsByGuid levels;
  for (const auto& [item, level] : _itemLevels) {
    // Two item objects may share a guid; the first in map order decides the saved level.
    if (!levels.Contains(item->Guid())) levels[item->Guid()] = level;
  }
  return levels;
}

void PlayerItemTypeLevelController::RestoreState(const Value& state) {
  if (!state.IsNone()) _savedItemKeyAndLevels = FromValue<LevelsByGuid>(state);
}

void PlayerMainItemController::OnEnable() {
  Listen(_onMainItemRequested, &PlayerMainItemController::OnPlayerMainItemRequested);
  Listen(_onPlayerMainItemChanged, &PlayerMainItemController::OnPlayerMainItemUpdated);
}

void PlayerMainItemController::OnPlayerMainItemUpdated(ItemSO* item) {
  _playerMainItems[item->itemType] = item;
  _onPlayerMainItemUpdated->RaiseEvent(item);
}

SavedState PlayerMainItemController::CaptureState() {
  std::vector<std::string> guids;
  // The types are not saved, since OnPlayerMainItemUpdated reads them back from each item.
  for (const auto& [type, item] : _playerMainItems) AddUnique(guids, item->Guid());
  return guids;
}

void PlayerMainItemController::RestoreState(const Value& state) {
  if (!state.IsNone()) _savedPlayerMainItemKeys = FromValue<std::vector<std::string>>(state);
}

void ItemBuyController::OnEnable() {
  Listen(_onItemBought, &ItemBuyController::OnItemBought);
  Listen(_onAddItemToPlayerInventory, &ItemBuyController::OnItemAdded);
}

void ItemBuyController::OnItemBought(ItemSO* item) {
  // Done before the ownership check, so buying an item that is already held still makes it the
  // main one.
  _playerMainItemController->OnPlayerMainItemUpdated(item);
  if (_inventoryManager->HasItem(item)) return;
  _playerItemTypeLevelController->OnItemBought(item);
  _inventoryManager->AddItem(item);
}

void ItemBuyController::OnItemAdded(ItemStack stack) {
  // Rewards go straight to the inventory; at level 0 the shop would sell them again.
  if (stack.item->IsEquippable() && _inventoryManager->HasItem(stack.item)) {
    _playerItemTypeLevelController->OnItemBought(stack.item);
  }
}

void PlayerInitiater::OnEnable() { Listen(_onOpenGameFirstTime, &PlayerInitiater::InitiatePlayer); }

void PlayerInitiater::InitiatePlayer() {
  auto* inventory = GetComponent<InventoryManager>();
  auto* levels = GetComponent<PlayerItemTypeLevelController>();
  auto* mainItems = GetComponent<PlayerMainItemController>();

  if (inventory) {
    inventory->Inventory().Init();
  } else {
    Log::Error("CANNOT FIND PLAYER INVENTORY");
  }
  if (!mainItems) Log::Error("CANNOT FIND PLAYER MAIN ITEM CONTROLLER");

  if (inventory && mainItems) {
    for (const ItemStack& stack : inventory->Inventory().DefaultItems()) {
      // The level controller is optional: without it the kit is still handed out, but its items
      // get no level here.
      if (levels) levels->OnItemBought(stack.item);
      mainItems->OnPlayerMainItemUpdated(stack.item);
    }
  }
  // Raised once for the whole kit, because neither call in the loop asks for a save.
  _onSave->RaiseEvent();
}

}  // namespace Trevanik::Kestrum::Humans
