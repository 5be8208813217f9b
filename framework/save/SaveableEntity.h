#pragma once

#include "framework/save/ISaveable.h"

namespace Trevanik::SaveSystem {

class SaveableEntity;

/// Every enabled entity adds itself to the list that it is given.
EVENT_CHANNEL(SaveableListEventChannelSO, std::vector<Handle<SaveableEntity>>&);

/// Files the saveable components of its object, enabled or not, under one identifier.
class SaveableEntity : public Component {
 public:
  const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }
  /// What a component's state is filed under: its dotted type name.
  static const std::string& KeyOf(const ISaveable& saveable);
  /// A map from each component's dotted type name to its state.
  Value CaptureState() const;
  /// A component whose entry is missing or wrongly shaped is left as it is.
  void RestoreState(const Value& state) const;

  void Validate(ContentCheck& check) const override;

 private:
  void OnEnable() override;
  void AddSelf(std::vector<Handle<SaveableEntity>>& saveables);

  std::string uniqueIdentifier;
  SaveableListEventChannelSO* _onSaveablesRequested = nullptr;

  REFLECT(SaveableEntity, Component, FIELDS(uniqueIdentifier, _onSaveablesRequested))
};

/// Keeps one state in the save on behalf of a component whose scene loads after start-up. That component asks
/// `_onLoadRequested` when it starts, and answers `_onSaveRequested` while it is enabled.
class SaveAndLoadBridge : public Component, public ISaveable {
 public:
  /// While nobody answers, the last known state.
  SavedState CaptureState() override;
  void RestoreState(const Value& state) override { _state = state; }

 private:
  void OnEnable() override;

  ObjectReturnEventChannelSO* _onLoadRequested = nullptr;
  ObjectReturnEventChannelSO* _onSaveRequested = nullptr;
  Value _state;

  REFLECT(SaveAndLoadBridge, Component, FIELDS(_onLoadRequested, _onSaveRequested))
};

}  // namespace Trevanik::SaveSystem
