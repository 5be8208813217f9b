#pragma once

#include "framework/save/SaveableEntity.h"

namespace Trevanik::SaveSystem {

/// Reads and writes save files in the data folder: a map from entity identifiers to their states. Each save keeps the
/// one before it beside it; a damaged file is renamed aside, and the game goes on from the one before it, as it does
/// when the file is missing beside a whole one before it.
class SavingSystem : public Component {
 public:
  /// Replaces the entries of the enabled entities and keeps all others. A failure is logged and leaves the old file.
  void Save(const std::string& fileName);
  /// Restores the enabled entities that have an entry. Some of what it restores is only read, and is put in place by
  /// the start-up commands after it: a save asked for from now until the start-up has finished waits, and runs then.
  void Load(const std::string& fileName);
  void Delete(const std::string& fileName);

  static std::filesystem::path PathOf(const std::string& fileName);
  /// Where the save before the one at `path` is kept.
  static std::filesystem::path PreviousOf(const std::filesystem::path& path);

 private:
  std::vector<Handle<SaveableEntity>> CollectEntities() const;
  /// The entries, with those of the enabled entities captured anew.
  Value::Map Merged(Value::Map entries) const;

  void OnEnable() override;
  /// Runs the saves that waited for the load.
  void OnStartUpFinished();
  /// Says so, once, when the saves have waited far longer than a start-up takes.
  Routine TellOfALongWait();

  SaveableListEventChannelSO* _onSaveablesRequested = nullptr;
  /// Raised once every saved state is in place; `none` where a load alone puts them there.
  VoidEventChannelSO* _onInitialLoadCommandExecuterFinished = nullptr;
  bool _isLoading = false;
  /// A save in the middle of a load would write the defaults of what is not yet restored, so it waits.
  std::vector<std::string> _postponedSaves;
  RoutineHandle _waitWatch;

  REFLECT(SavingSystem, Component, FIELDS(_onSaveablesRequested, _onInitialLoadCommandExecuterFinished))
};

/// Names the game's one save file to the SavingSystem on the same object.
class SavingWrapper : public Component {
 public:
  void Load() { System().Load(defaultSaveFile); }
  void Save() { System().Save(defaultSaveFile); }
  void Delete() { System().Delete(defaultSaveFile); }

  void Validate(ContentCheck& check) const override;

  /// In the data folder.
  std::string defaultSaveFile = "Xsave";

 private:
  SavingSystem& System() const { return *Handle(GetComponent<SavingSystem>()); }

  REFLECT(SavingWrapper, Component, FIELDS(defaultSaveFile), METHODS(Load, Save, Delete))
};

/// Saves the game each time the save channel is raised.
class SaveTrigger : public Component {
  void OnEnable() override;

  VoidEventChannelSO* _onSave = nullptr;
  Handle<SavingWrapper> _savingWrapper;

  REFLECT(SaveTrigger, Component, FIELDS(_onSave, _savingWrapper))
};

}  // namespace Trevanik::SaveSystem
