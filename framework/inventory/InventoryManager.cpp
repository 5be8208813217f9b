/*
 * Serves one inventory over event channels: requests reach the manager through the listeners set
 * in OnEnable, and changes leave as an announcement of the item's new total. Saves hold GUIDs and
 * amounts, turned back into items through IdLookup. The tracer is the other end: it asks for the
 * total once a level is ready, then follows the announcements.
 */
#include "framework/inventory/InventoryManager.h"

#include "engine/content/Reader.h"

namespace Trevanik::InventorySystem {

void InventoryManager::OnEnable() {
  Listen(_addItemEvent, &InventoryManager::AddItem);
  Listen(_removeItemEvent, &InventoryManager::RemoveItem);
  Listen(_rewardItemEvent, &InventoryManager::AddItemStack);
  Listen(_onPlayerItemStackRequested, &InventoryManager::OnItemStackRequested);
  Listen(_onItemStackRemove, &InventoryManager::RemoveItemStack);
  Listen(_hasEnoughItemStack, &InventoryManager::HasEnoughItemStack);
}

bool InventoryManager::HasEnoughItemStack(ItemStack stack) const {
  // HasItem must hold too, so a stack of amount 0 is refused for an item not contained.
  return HasItem(stack.item) && _currentInventory->Count(stack.item) >= stack.amount;
}

void InventoryManager::AddItemStack(ItemStack stack) {
  _currentInventory->Add(stack.item, stack.amount);
  // Carries the amount asked for, while AnnounceAmount sends the count now held: when 3 become 5,
  // this sends 2 and that 5.
  _onAddItemToPlayerInventory->RaiseEvent(stack);
  _onSave->RaiseEvent();
  AnnounceAmount(stack.item);
}

void InventoryManager::RemoveItem(ItemSO* item) {
  _currentInventory->Remove(item);
  _onSave->RaiseEvent();
  AnnounceAmount(item);
}

bool InventoryManager::RemoveItemStack(ItemStack stack) {
  if (!HasEnoughItemStack(stack)) return false;
  _currentInventory->Remove(stack.item, stack.amount);
  AnnounceAmount(stack.item);
  return true;
}

SavedState InventoryManager::CaptureState() {
  std::vector<SerializedItemStack> stacks;
  for (const auto& [item, amount] : _currentInventory->Items()) stacks.push_back({item->Guid(), amount});
  return stacks;
}

void InventoryManager::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const auto& [guid, amount] : FromValue<std::vector<SerializedItemStack>>(state)) {
    if (ItemSO* item = IdLookup<ItemSO>::Find(guid)) {
      _currentInventory->Add(item, amount);
    } else {
      // An unknown GUID loses only its own stack; the loop goes on to the rest.
      Log::Error("ITEM IS NULL : {}", guid);
    }
  }
}

void InventoryItemStackTracer::OnEnable() {
  Listen(_onLevelReady, &InventoryItemStackTracer::OnLevelReady);
  Listen(_onPlayerItemStackUpdated, &InventoryItemStackTracer::OnPlayerItemStackUpdated);
}

void InventoryItemStackTracer::OnLevelReady() {
  if (const auto stack = _onPlayerItemStackRequested->RaiseEvent(item)) SetInitialStack(*stack);
}

void InventoryItemStackTracer::OnPlayerItemStackUpdated(ItemStack stack) {
  if (SameGuid(stack.item, item)) OnItemStackChanged(stack);
}

}  // namespace Trevanik::InventorySystem
