/*
 * Keeps a set of equippable slots and routes each item to the first slot whose type accepts it.
 * The slots do the equipping and raise events; this controller subscribes to them in AddSlot and
 * passes them on to listeners of the slot's type and to container listeners. An equipped object
 * may carry a container of its own, with which the controller registers, so equips further down
 * travel up level by level. Awake adds the slots before Start fills them, either from saved ids,
 * matched to slots by index, or from the initial items.
 */
#pragma once

#include "framework/genericitems/ItemSlot.h"

namespace Trevanik::ItemSlotSystem {

/// Puts items in the slots of their types, tells listeners of it, also for nested containers, and saves what is where.
template <class T>
class ItemSlotController : public Component,
                           public ISaveable,
                           public IItemSlotContainer<T>,
                           public IItemSlotContainerListener {
 public:
  using Slot = EquippableItemSlot<T>;
  using Container = IItemSlotContainer<T>;

  const std::vector<Handle<Slot>>& Slots() const { return _slots; }
  int SlotCount() const { return Count(_slots); }

  virtual void AddSlot(Slot* slot) {
    // A slot that is already known stops here, or its handlers would be added again and each
    // change told twice.
    if (!AddUnique(_slots, slot)) return;
    slot->Setup(statContainer, this, &ItemSlotController::OnSlotEquipped);
    slot->onItemPutted.Add(this, &ItemSlotController::OnSlotPut);
    slot->onItemRemoved.Add(this, &ItemSlotController::OnSlotEmptied);
  }

  virtual void RemoveSlot(Slot* slot) {
    if (!Contains(_slots, slot)) return;
    // Emptied while the handlers are still attached, so that listeners hear of the removal.
    Empty(*slot);
    RemoveFirst(_slots, slot);
    slot->onItemEquipped.RemoveAll(this);
    slot->onItemPutted.RemoveAll(this);
    slot->onItemRemoved.RemoveAll(this);
  }

  Slot* GetItemSlot(const IItem* item) const { return GetItemSlot(item->Info().itemSlotType); }
  Slot* GetItemSlot(const ItemSlotTypeSO* slotType) const {
    // Takes the first slot that fits, full or not. With two slots of one type, the second is never
    // chosen here.
    for (const auto& slot : _slots) {
      if (slot->CanIPutItemInSlot(slotType)) return slot;
    }
    return nullptr;
  }

  IItem* GetItem(const ItemSlotTypeSO* slotType) const {
    for (const auto& slot : _slots) {
      // Empty slots are passed over, so a second slot of the type can still answer when the first
      // holds nothing.
      if (!slot->IsEmpty() && slot->CanIPutItemInSlot(slotType)) return slot->Item();
    }
    return nullptr;
  }

  /// Replaces what the first slot of the item's type holds; false without such a slot.
  bool PutItem(IItem* item) {
    Slot* slot = GetItemSlot(item);
    if (!slot) return false;
    // Put doesn't clear out an earlier item, whose stat modifiers and shown object would otherwise
    // stay behind. As this comes first, an item that Put refuses leaves the slot empty.
    Empty(*slot);
    return slot->Put(item);
  }

  /// Whatever the slot's type, and without emptying nested containers.
  bool PutItem(IItem* item, int slotIndex) {
    if (!IsIndexOf(_slots, slotIndex)) return false;
    Slot& slot = *_slots[slotIndex];
    slot.RemoveItem();
    return slot.Put(item);
  }

  /// Empties the slot of the item's type, whatever it holds.
  bool RemoveItemFromSlot(const IItem* item) {
    Slot* slot = GetItemSlot(item);
    if (slot) Empty(*slot);
    // True whenever such a slot exists, even if it was already empty.
    return slot;
  }

  std::vector<Slot*> GetAllSlots() const override {
    std::vector<Slot*> all(_slots.begin(), _slots.end());
    for (const auto& slot : _slots) {
      for (const Container* nested : slot->object().template GetComponentsInChildren<Container>()) {
        // The search can come upon this controller itself, and asking it again would recurse
        // without end.
        if (nested == this) continue;
        // A nested container answers for those below it too, and the search may reach these
        // directly as well, so duplicates are dropped.
        for (Slot* inner : nested->GetAllSlots()) AddUnique(all, inner);
      }
    }
    return all;
  }

  void RemoveAllItemsFromSlots(std::vector<IItem*>& removed) override {
    // Walks a copy, as emptying a slot raises events whose handlers may add or remove slots.
    for (const auto& slot : std::vector(_slots)) Empty(*slot, removed);
  }

  virtual void RegisterListener(IItemSlotListener* listener) { AddUnique(listeners, listener); }
  virtual void UnregisterListener(IItemSlotListener* listener) { RemoveFirst(listeners, listener); }
  void RegisterContainerListener(IItemSlotContainerListener* listener) override {
    AddUnique(containerListeners, listener);
  }
  virtual void UnregisterContainerListener(IItemSlotContainerListener* listener) {
    RemoveFirst(containerListeners, listener);
  }

  // Called by a nested container. When a scope goes into a gun that a character holds, the gun's
  // controller calls the character's, which tells its own listeners for scope slots as if the slot
  // were its own. They get OnItemEquipped alone, without the OnItemPutted that a direct slot
  // raises first.
  void OnItemPuttedOnSlot(ItemSlotABS* slot, IItem* item, SceneObject* equippedObject) override {
    if (!slot) return;
    TellContainerListeners(&IItemSlotContainerListener::OnItemPuttedOnSlot, slot, item, equippedObject);
    TellListeners(&IItemSlotListener::OnItemEquipped, slot, item, equippedObject);
  }

  void OnItemRemovedFromSlot(ItemSlotABS* slot, IItem* item, SceneObject* equippedObject) override {
    // TellListeners reads the slot's type, so a null slot can't be passed on.
    if (!slot) return;
    TellContainerListeners(&IItemSlotContainerListener::OnItemRemovedFromSlot, slot, item, equippedObject);
    TellListeners(&IItemSlotListener::OnItemRemoved, slot, item);
  }

  SavedState CaptureState() override {
    savedItems.emplace();
    // Empty slots are written too, to keep positions: with items a and b in the first and third of
    // three slots, b is at index 2 and returns there.
    for (const auto& slot : _slots) savedItems->push_back(slot->IsEmpty() ? "" : slot->Item()->ID());
    return Value::List(savedItems->begin(), savedItems->end());
  }

  /// Takes effect when the component starts.
  void RestoreState(const Value& state) override {
    if (state.IsNone()) return;
    std::vector<std::string> ids;
    for (const Value& id : state.AsList()) ids.push_back(id.AsString());
    savedItems = std::move(ids);
  }

 protected:
  void Awake() override {
    for (const auto& slot : _initialSlots) AddSlot(slot);
  }

  void Start() override {
    // A restored state replaces the initial items altogether, even if all its slots were empty.
    // The optional tells that case from having no state.
    if (savedItems) return PutSavedItems(*savedItems);
    for (EquippableItemSO<T>* item : initialItems) PutItem(item);
  }

 private:
  // Takes the ids by value, because putting items raises events, and a handler that captures the
  // state would rebuild savedItems during the loop.
  void PutSavedItems(std::vector<std::string> ids) {
    for (int i = 0; i < Count(ids); ++i) {
      // An id that finds no item is skipped without shifting the rest, and an index past the last
      // slot is refused by PutItem.
      if (IItem* item = ItemSystem::ItemSO::GetFromID(ids[i])) PutItem(item, i);
    }
  }

  static Container* NestedIn(const Slot& slot) {
    const SceneObject* equipped = slot.EquippedObject();
    // Looks only at the equipped object itself, not at its children.
    return equipped ? equipped->GetComponent<Container>() : nullptr;
  }

  void Empty(Slot& slot) {
    std::vector<IItem*> removed;
    Empty(slot, removed);
  }

  void Empty(Slot& slot, std::vector<IItem*>& removed) {
    // The nested container goes first, since RemoveItem destroys the object that carries it. A gun
    // with a scope thus appends the scope, then the gun.
    if (Container* nested = NestedIn(slot)) nested->RemoveAllItemsFromSlots(removed);
    if (IItem* item = slot.RemoveItem()) removed.push_back(item);
  }

  void OnSlotEquipped(Slot* slot, SceneObject* equippedObject) {
    // Registered before anyone is told, so that a listener that fills the new object's slots in
    // reply is already heard here.
    if (Container* nested = NestedIn(*slot)) nested->RegisterContainerListener(this);
    TellListeners(&IItemSlotListener::OnItemEquipped, slot, slot->Item(), equippedObject);
    TellContainerListeners(&IItemSlotContainerListener::OnItemPuttedOnSlot, slot, slot->Item(), equippedObject);
  }
  void OnSlotPut(ItemSlotABS* slot, IItem* item) { TellListeners(&IItemSlotListener::OnItemPutted, slot, item); }
  void OnSlotEmptied(ItemSlotABS* slot, IItem* item) { TellListeners(&IItemSlotListener::OnItemRemoved, slot, item); }

  void TellListeners(auto call, ItemSlotABS* slot, auto... details) const {
    // Listeners may register or unregister during the call, so the loop runs over a copy. The null
    // check passes over handles that no longer lead to a listener.
    for (const auto& listener : std::vector(listeners)) {
      if (listener && listener->ItemSlotType() == slot->ItemSlotType()) std::invoke(call, *listener, slot, details...);
    }
  }

  void TellContainerListeners(auto call, auto... details) const {
    for (const auto& listener : std::vector(containerListeners)) {
      if (listener) std::invoke(call, *listener, details...);
    }
  }

  Handle<StatContainerABS<T>> statContainer;
  std::vector<EquippableItemSO<T>*> initialItems;
  std::vector<Handle<Slot>> _initialSlots;
  std::vector<Handle<Slot>> _slots;
  std::vector<Handle<IItemSlotListener>> listeners;
  std::vector<Handle<IItemSlotContainerListener>> containerListeners;
  std::optional<std::vector<std::string>> savedItems;  ///< An id for each slot, blank for an empty one.

  REFLECT(ItemSlotController, Component, FIELDS(statContainer, initialItems, _initialSlots))
};

}  // namespace Trevanik::ItemSlotSystem
