/*
 * Collects the states of an object's saveable components into one map and hands each state back by
 * its type key. Entities are found through an event whose list they join while listening. The
 * bridge takes part as an ordinary saveable, but its state comes from whoever answers its request
 * channel.
 */
#include "framework/save/SaveableEntity.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::SaveSystem {
// Demangling a name costs more than capturing most states, so each type's is worked out once.
const std::string& SaveableEntity::KeyOf(const ISaveable& saveable) {
  struct Keys : OrderedMap<const std::type_info*, std::string> {};
  // The lookup inserts an empty string for a type not seen before, which is what the next line
  // tests. typeid gives the component's actual class here, since ISaveable has virtual functions.
  std::string& key = PerRun<Keys>()[&typeid(saveable)];
  if (key.empty()) key = DottedName(typeid(saveable));
  return key;
}

void SaveableEntity::OnEnable() { Listen(_onSaveablesRequested, &SaveableEntity::AddSelf); }

void SaveableEntity::AddSelf(std::vector<Handle<SaveableEntity>>& saveables) { AddUnique(saveables, this); }

Value SaveableEntity::CaptureState() const {
  Value::Map states;
  for (ISaveable* saveable : object().GetComponents<ISaveable>()) {
    // Only the Value part of the SavedState is kept; its `written` member is dropped.
    Value state = saveable->CaptureState();
    states[KeyOf(*saveable)] = std::move(state);
  }
  return states;
}

void SaveableEntity::RestoreState(const Value& state) const {
  const auto* states = state.If<Value::Map>();
  if (!states) return Log::Warning("Skipped the saved state of \"{}\": it is not a map.", uniqueIdentifier);

  for (ISaveable* saveable : object().GetComponents<ISaveable>()) {
    const Value* entry = states->Find(KeyOf(*saveable));
    if (!entry) continue;
    // The try sits inside the loop, so one component's failure does not keep the rest from being
    // restored.
    try {
      saveable->RestoreState(*entry);
    } catch (const std::exception& error) {
      Log::Warning("Skipped the saved state of {} in \"{}\": {}", KeyOf(*saveable), uniqueIdentifier, error.what());
    }
  }
}

void SaveableEntity::Validate(ContentCheck& check) const {
  check.Require(!uniqueIdentifier.empty(), "uniqueIdentifier", "a name to be saved under");
  check.RequireUnique("save id", "uniqueIdentifier", uniqueIdentifier);

  std::vector<std::string> keys;
  for (const ISaveable* saveable : object().GetComponents<ISaveable>()) {
    // Two components of one type would share a key, and the later state would overwrite the
    // earlier one.
    check.Require(AddUnique(keys, KeyOf(*saveable)), "uniqueIdentifier", "at most one saveable component of a type");
  }
}

void SaveAndLoadBridge::OnEnable() {
  Listen(_onLoadRequested, [this] { return _state; });
}

SavedState SaveAndLoadBridge::CaptureState() {
  // An empty answer leaves the stored state alone; any other is also what later load requests
  // receive.
  if (Value answer = _onSaveRequested->RaiseEvent(); !answer.IsNone()) _state = std::move(answer);
  return _state;
}

}  // namespace Trevanik::SaveSystem
