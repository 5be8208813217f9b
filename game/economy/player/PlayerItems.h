#pragma once

#include "framework/inventory/InventoryManager.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Humans {

/// Keeps each item's level: 0 is not owned, 1 is bought, and each upgrade adds 1.
class PlayerItemTypeLevelController : public Component, public ISaveable {
 public:
  using LevelsByGuid = OrderedMap<std::string, int>;

  int OnItemLevelRequested(ItemSO* item) { return _itemLevels[item]; }
  /// Announces the new level, and saves.
  void UpgradeItemLevel(ItemSO* item);
  /// Announces the level.
  void SetItemUpgrade(ItemSO* item, int upgrade);
  /// Makes the item owned, quietly.
  void OnItemBought(ItemSO* item);

  /// What the save held, until PlayerSaveLoadCommand brings it to life.
  const LevelsByGuid& SavedItemKeyAndLevels() const { return _savedItemKeyAndLevels; }
  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;

  IntReturnItemEventChannelSO* _onItemLevelRequested = nullptr;
  ItemEventChannelSO* _onItemLevelUpgraded = nullptr;
  ItemIntEventChannelSO* _onItemLevelChanged = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  OrderedMap<ItemSO*, int> _itemLevels;
  LevelsByGuid _savedItemKeyAndLevels;

  REFLECT(PlayerItemTypeLevelController, Component,
          FIELDS(_onItemLevelRequested, _onItemLevelUpgraded, _onItemLevelChanged, _onSave))
};

/// Keeps the item of each type that the player takes into a level.
class PlayerMainItemController : public Component, public ISaveable {
 public:
  ItemSO* OnPlayerMainItemRequested(ItemTypeSO* itemType) const { return _playerMainItems.GetOr(itemType); }
  /// Makes the item the main one of its type. Saves nothing.
  void OnPlayerMainItemUpdated(ItemSO* item);

  /// What the save held, until PlayerSaveLoadCommand brings it to life.
  const std::vector<std::string>& SavedPlayerMainItemKeys() const { return _savedPlayerMainItemKeys; }
  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;

  ItemReturnByItemTypeEventChannelSO* _onMainItemRequested = nullptr;
  ItemEventChannelSO* _onPlayerMainItemChanged = nullptr;
  ItemEventChannelSO* _onPlayerMainItemUpdated = nullptr;
  OrderedMap<ItemTypeSO*, ItemSO*> _playerMainItems;
  std::vector<std::string> _savedPlayerMainItemKeys;

  REFLECT(PlayerMainItemController, Component,
          FIELDS(_onMainItemRequested, _onPlayerMainItemChanged, _onPlayerMainItemUpdated),
          METHODS(OnPlayerMainItemUpdated))
};

/// Turns a purchase or a reward into ownership.
class ItemBuyController : public Component {
 public:
  /// The item becomes the main one of its type, and is added unless it is held already.
  void OnItemBought(ItemSO* item);

 private:
  void OnEnable() override;
  void OnItemAdded(ItemStack stack);

  Handle<PlayerMainItemController> _playerMainItemController;
  Handle<PlayerItemTypeLevelController> _playerItemTypeLevelController;
  Handle<InventoryManager> _inventoryManager;
  ItemEventChannelSO* _onItemBought = nullptr;
  ItemStackEventChannelSO* _onAddItemToPlayerInventory = nullptr;

  REFLECT(ItemBuyController, Component,
          FIELDS(_playerMainItemController, _playerItemTypeLevelController, _inventoryManager, _onItemBought,
                 _onAddItemToPlayerInventory),
          METHODS(OnItemBought))
};

/// Gives a new player the starting kit, through the inventory and the two controllers beside it.
class PlayerInitiater : public Component {
 public:
  void InitiatePlayer();

 private:
  void OnEnable() override;

  VoidEventChannelSO* _onOpenGameFirstTime = nullptr;
  VoidEventChannelSO* _onSave = nullptr;

  REFLECT(PlayerInitiater, Component, FIELDS(_onOpenGameFirstTime, _onSave))
};

}  // namespace Trevanik::Kestrum::Humans
