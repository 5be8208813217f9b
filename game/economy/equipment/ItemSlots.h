#pragma once

#include "framework/slots/EquippableItemSlot.h"
#include "game/economy/equipment/EquipItemSO.h"
#include "game/economy/equipment/WeaponChannels.h"
#include "game/economy/equipment/WearableItemSO.h"

namespace Trevanik::Kestrum::ItemSlot {

using NewItemSlotSystem::EquippableItemSlot;

/// The slots of one body: hands each item to the slot of its type, and relays what the slots report.
class ItemSlotController : public Component {
 public:
  // Both answer the slot that was given the item, or null when the body has none for it.
  EquippableItemSlot* EquipItem(ItemSO* item);
  EquippableItemSlot* EquipFromPool(ItemSO* item);
  void RemoveAllItems();

  std::vector<Handle<EquippableItemSlot>> itemSlots;
  NewItemSlotSystem::SlotEvent onItemEquipped;
  NewItemSlotSystem::SlotEvent onItemRemoved;

 private:
  void Awake() override;
  EquippableItemSlot* SlotFor(const ItemSO* item) const;

  REFLECT(ItemSlotController, Component, FIELDS(itemSlots))
};

/// Carries one weapon, borrowed from its item's pool.
class WeaponItemSlot : public EquippableItemSlot {
 public:
  /// Null when empty.
  Weapon* EquippedWeapon() const { return _equippedWeapon; }

  ItemSO* Equip(ItemSO* item) override;
  ItemSO* EquipFromPool(ItemSO* item) override;
  void PlaceItem() override;
  void RemoveItem(ItemSO* item) override;

  Event<WeaponItemSlot*, Weapon*, Inventory::EquipItemSO*> onWeaponEquipped;

 private:
  WeaponReturnByItemEventChannelSO* _onWeaponRequestedByItem = nullptr;
  Handle<Weapon> _equippedWeapon;
  bool _isBorrowed = false;

  REFLECT(WeaponItemSlot, EquippableItemSlot, FIELDS(_onWeaponRequestedByItem))
};

/// Wears one outfit, by showing and colouring pieces of the body.
class WearableItemSlot : public EquippableItemSlot {
 public:
  ItemSO* Equip(ItemSO* item) override;
  ItemSO* EquipFromPool(ItemSO* item) override { return Equip(item); }
  /// Hides every piece. The slot names the outfit until the next one is put on.
  void RemoveItem(ItemSO* item) override;
  Inventory::ItemActivityHandler* GetItemActivityHandler(Inventory::ItemActivityType type) const;

  std::vector<Handle<Inventory::ItemActivityHandler>> itemActivityHandlers;

  REFLECT(WearableItemSlot, EquippableItemSlot, FIELDS(itemActivityHandlers))
};

/// A slot that no pool fills.
class UneffectiveItemSlot : public EquippableItemSlot {
 public:
  ItemSO* EquipFromPool(ItemSO* /*item*/) override { return nullptr; }
};

}  // namespace Trevanik::Kestrum::ItemSlot
