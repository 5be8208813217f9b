#pragma once

#include "framework/inventory/InventorySO.h"
#include "framework/save/ISaveable.h"

namespace Trevanik::InventorySystem {

/// Puts an inventory behind its channels, announces what changes and keeps it between runs.
class InventoryManager : public Component, public ISaveable {
 public:
  InventorySO& Inventory() const { return *_currentInventory; }
  bool HasItem(const ItemSO* item) const { return _currentInventory->Contains(item); }
  bool HasEnoughItemStack(ItemStack stack) const;

  // These three save, and announce even an add that changed nothing.
  void AddItem(ItemSO* item) { AddItemStack({item, 1}); }
  void AddItemStack(ItemStack stack);
  void RemoveItem(ItemSO* item);
  /// Takes all of the stack or none of it. Saves nothing: a payment is saved with what it bought.
  bool RemoveItemStack(ItemStack stack);

  SavedState CaptureState() override;
  /// Adds to what is held, and announces nothing.
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;
  ItemStack OnItemStackRequested(ItemSO* item) const { return {item, _currentInventory->Count(item)}; }
  void AnnounceAmount(ItemSO* item) const { _onPlayerItemStackUpdated->RaiseEvent(OnItemStackRequested(item)); }

  InventorySO* _currentInventory = nullptr;
  ItemStackEventChannelSO* _rewardItemEvent = nullptr;
  ItemEventChannelSO* _addItemEvent = nullptr;
  ItemEventChannelSO* _removeItemEvent = nullptr;
  BoolReturnItemStackEventChannelSO* _onItemStackRemove = nullptr;
  BoolReturnItemStackEventChannelSO* _hasEnoughItemStack = nullptr;
  ItemStackReturnByItemEventChannelSO* _onPlayerItemStackRequested = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  ItemStackEventChannelSO* _onAddItemToPlayerInventory = nullptr;
  ItemStackEventChannelSO* _onPlayerItemStackUpdated = nullptr;

  REFLECT(InventoryManager, Component,
          FIELDS(_currentInventory, _rewardItemEvent, _addItemEvent, _removeItemEvent, _onItemStackRemove,
                 _hasEnoughItemStack, _onPlayerItemStackRequested, _onSave, _onAddItemToPlayerInventory,
                 _onPlayerItemStackUpdated),
          METHODS(AddItem, RemoveItem))
};

/// The base of components that follow how many of one item the player holds.
class InventoryItemStackTracer : public Component {
 protected:
  void OnEnable() override;

  virtual void OnItemStackChanged(ItemStack stack) = 0;
  /// Called when a level is ready.
  virtual void SetInitialStack(ItemStack stack) = 0;

  ItemSO* item = nullptr;

 private:
  void OnLevelReady();
  void OnPlayerItemStackUpdated(ItemStack stack);

  ItemStackEventChannelSO* _onPlayerItemStackUpdated = nullptr;
  VoidEventChannelSO* _onLevelReady = nullptr;
  ItemStackReturnByItemEventChannelSO* _onPlayerItemStackRequested = nullptr;

  REFLECT(InventoryItemStackTracer, Component,
          FIELDS(item, _onPlayerItemStackUpdated, _onLevelReady, _onPlayerItemStackRequested))
};

}  // namespace Trevanik::InventorySystem
