#pragma once

#include "framework/genericitems/EquippableItem.h"

namespace Trevanik::ItemSlotSystem {

using ItemSystem::EquippableItemSO;
using ItemSystem::IItem;
using ItemSystem::ItemSlotTypeSO;

/// A place for one item.
class ItemSlotABS : public Component {
 public:
  ItemSlotTypeSO* ItemSlotType() const { return _slotType; }
  IItem* Item() const { return _item; }
  bool IsEmpty() const { return !_item; }

  virtual bool CanIPutItemInSlot(const ItemSlotTypeSO* slotType) const { return slotType == _slotType; }

  virtual bool Put(IItem* item) {
    _item = item;
    onItemPutted.Raise(this, item);
    return true;
  }

  /// Answers the item that it held.
  virtual IItem* RemoveItem() {
    IItem* item = std::exchange(_item, nullptr);
    onItemRemoved.Raise(this, item);
    return item;
  }

  Event<ItemSlotABS*, IItem*> onItemPutted;
  Event<ItemSlotABS*, IItem*> onItemRemoved;

 private:
  ItemSlotTypeSO* _slotType = nullptr;
  IItem* _item = nullptr;

  REFLECT(ItemSlotABS, Component, FIELDS(_slotType))
};

/// A slot that shows its item, and applies it to stats of the family T.
/// Not NewItemSlotSystem::EquippableItemSlot (framework/slots/EquippableItemSlot.h), which holds owned items.
template <class T>
class EquippableItemSlot : public ItemSlotABS {
 public:
  using Equippable = EquippableItemSO<T>;

  /// Names the stats that items apply to, and the method of `owner` that hears of each equip.
  template <class Owner, class Method>
  void Setup(IStatContainer<T>* container, Owner* owner, Method onEquipped) {
    onItemEquipped.Add(owner, onEquipped);
    statContainer = container;
  }

  /// Refuses anything but an equippable item.
  bool Put(IItem* item) override {
    auto* equippable = dynamic_cast<Equippable*>(item);
    if (!equippable) return false;
    equippable->Equip(_location, _animator, &object(), *statContainer);
    equippedObject = equippable->equippedObject;
    ItemSlotABS::Put(item);
    onItemEquipped.Raise(this, equippedObject);
    return true;
  }

  IItem* RemoveItem() override {
    if (IsEmpty()) return nullptr;
    static_cast<Equippable*>(Item())->Remove(*statContainer);
    Destroy(equippedObject);
    return ItemSlotABS::RemoveItem();
  }

  SceneObject* EquippedObject() const { return equippedObject; }

  Event<EquippableItemSlot*, SceneObject*> onItemEquipped;

 private:
  Handle<Transform> _location;
  Handle<Animator> _animator;
  Handle<IStatContainer<T>> statContainer;
  Handle<SceneObject> equippedObject;

  REFLECT(EquippableItemSlot, ItemSlotABS, FIELDS(_location, _animator))
};

/// Follows every slot of one type.
class IItemSlotListener {
 public:
  virtual ~IItemSlotListener() = default;
  virtual ItemSlotTypeSO* ItemSlotType() const = 0;
  virtual void OnItemEquipped(ItemSlotABS* slot, IItem* item, SceneObject* equippedObject) = 0;
  virtual void OnItemPutted(ItemSlotABS* slot, IItem* item) = 0;
  virtual void OnItemRemoved(ItemSlotABS* slot, IItem* item) = 0;
};

/// Follows all the slots of a container.
class IItemSlotContainerListener {
 public:
  virtual ~IItemSlotContainerListener() = default;
  virtual void OnItemPuttedOnSlot(ItemSlotABS* slot, IItem* item, SceneObject* equippedObject) = 0;
  virtual void OnItemRemovedFromSlot(ItemSlotABS* slot, IItem* item, SceneObject* equippedObject) = 0;
};

/// Something with slots: a character, or an equipped object such as a gun with a place for a scope.
template <class T>
class IItemSlotContainer {
 public:
  virtual ~IItemSlotContainer() = default;
  /// Those of nested containers included.
  virtual std::vector<EquippableItemSlot<T>*> GetAllSlots() const = 0;
  /// Appends what it takes out to `removed`.
  virtual void RemoveAllItemsFromSlots(std::vector<IItem*>& removed) = 0;
  virtual void RegisterContainerListener(IItemSlotContainerListener* listener) = 0;
};

}  // namespace Trevanik::ItemSlotSystem
