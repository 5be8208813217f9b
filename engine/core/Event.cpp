/*
 * Keeps an event's subscriptions in the order they were made. The list itself erases slots by
 * owner, while a Subscriptions set holds only weak pointers and marks its slots removed. Marked
 * slots and those of freed owners linger until the next Insert at the latest; until then snapshots
 * and IsEmpty pass over them.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

bool IsSubscribed(const std::shared_ptr<Slot>& slot) { return !slot->removed && slot->IsCallable(); }

}  // namespace

SlotList::SlotList() = default;
SlotList::~SlotList() = default;

SlotList::Snapshot::Snapshot(const SlotList& list) {
  slots.reserve(list._slots.size());
  std::copy_if(list._slots.begin(), list._slots.end(), std::back_inserter(slots), IsSubscribed);
}

SlotList::Snapshot::~Snapshot() = default;

Slot* SlotList::Insert(std::unique_ptr<Slot> slot, const void* owner, const Tracked* tracked, Slot::MethodKey method) {
  if (_sealed) return nullptr;
  std::erase_if(_slots, std::not_fn(IsSubscribed));
  slot->owner = owner;
  slot->tracked = tracked;
  slot->watch = Watch(tracked);
  slot->method = method;
  return _slots.emplace_back(std::move(slot)).get();
}

void SlotList::RemoveLatest(const void* owner, Slot::MethodKey method) {
  const auto found = std::find_if(_slots.rbegin(), _slots.rend(), [&](const auto& slot) {
    return IsSubscribed(slot) && slot->owner == owner && slot->method == method;
  });
  // A reverse iterator's base() lies one element further on: for a match at index 1 it is index 2,
  // and next(found).base() is index 1.
  if (found != _slots.rend()) _slots.erase(std::next(found).base());
}

void SlotList::RemoveOwner(const void* owner) {
  std::erase_if(_slots, [&](const auto& slot) { return slot->owner == owner; });
}

void SlotList::Clear() { _slots.clear(); }

bool SlotList::IsEmpty() const { return std::none_of(_slots.begin(), _slots.end(), IsSubscribed); }

Subscriptions::Subscriptions() = default;
Subscriptions::~Subscriptions() { Clear(); }

void Subscriptions::KeepLatest(const SlotList& event) {
  // A sealed event inserted nothing, so its last slot, if it has one, belongs to an earlier
  // subscription.
  if (event._sealed) return;
  std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
  _slots.push_back(event._slots.back());
}

void Subscriptions::Clear() {
  for (const auto& weak : _slots) {
    if (const auto slot = weak.lock()) slot->removed = true;
  }
  _slots.clear();
}

}  // namespace Engine::Detail
