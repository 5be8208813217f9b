#include "framework/save/SavingSystem.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"
#include "engine/serialization/Binary.h"
#include "platform/Device.h"

namespace Trevanik::SaveSystem {
namespace {

namespace fs = std::filesystem;

/// What a save file held when it was read.
struct SaveFile {
  enum class State { Missing, Damaged, Whole };

  State state = State::Missing;
  Value::Map entries;
  std::string bytes;   ///< As read, when whole.
  std::string reason;  ///< Why it is damaged.
};

/// Throws FileError when the disk fails.
SaveFile Read(const fs::path& path) {
  std::optional<std::string> bytes = Platform::ReadFile(path);
  if (!bytes) return {};
  try {
    Value content = FromBinary(*bytes);
    if (auto* entries = content.If<Value::Map>()) {
      return {.state = SaveFile::State::Whole, .entries = std::move(*entries), .bytes = std::move(*bytes)};
    }
    return {.state = SaveFile::State::Damaged, .reason = "it does not hold a map"};
  } catch (const ValueError& error) {
    return {.state = SaveFile::State::Damaged, .reason = error.what()};
  }
}

/// A file that the disk cannot give back now counts as damaged.
SaveFile ReadOrFindDamaged(const fs::path& path) {
  try {
    return Read(path);
  } catch (const Platform::FileError& error) {
    return {.state = SaveFile::State::Damaged, .reason = error.what()};
  }
}

/// The entries to go on from when the save at `path` is damaged: those of the save before it, which takes its place,
/// when that one is whole. A damaged save, and a damaged one before it, are set aside so that no save replaces them.
Value::Map RecoverFrom(const fs::path& path, const SaveFile& damaged) {
  const fs::path previousPath = SavingSystem::PreviousOf(path);
  const std::string aside = Platform::SetAside(path);
  const std::string previousName = previousPath.filename().string();
  const std::string lost =
      fmt::format("The save file {} is damaged ({}). It was renamed to {}", path.string(), damaged.reason, aside);
  SaveFile previous = ReadOrFindDamaged(previousPath);
  switch (previous.state) {
    case SaveFile::State::Whole:
      Log::Error("{}, and the game goes on from the save before it, {}.", lost, previousName);
      // Back in its place, so that the next save keeps the entries of the entities that are not there to capture.
      try {
        TheDevice().files.Write(path, previous.bytes);
      } catch (const Platform::FileError& error) {
        Log::Error("Could not put {} back in place: {}", previousName, error.what());
      }
      return std::move(previous.entries);
    case SaveFile::State::Missing:
      Log::Error("{}. There is no save before it, {}, and the game starts anew.", lost, previousName);
      return {};
    case SaveFile::State::Damaged:
      Log::Error("{}. The save before it, {}, is damaged too ({}) and was renamed to {}; the game starts anew.", lost,
                 previousName, previous.reason, Platform::SetAside(previousPath));
      return {};
  }
  return {};
}

}  // namespace

fs::path SavingSystem::PathOf(const std::string& fileName) { return TheDevice().DataFolder() / fileName; }

fs::path SavingSystem::PreviousOf(const fs::path& path) { return Platform::PreviousOf(path); }

void SavingSystem::Save(const std::string& fileName) {
  if (_isLoading) {
    AddUnique(_postponedSaves, fileName);
    return;
  }
  try {
    const EnumerationsByName byName;
    const fs::path path = PathOf(fileName);
    SaveFile current = Read(path);
    Value::Map entries =
        current.state == SaveFile::State::Damaged ? RecoverFrom(path, current) : std::move(current.entries);
    TheDevice().files.Write(path, ToBinary(Merged(std::move(entries))));
    // After the new one, so that whatever interrupts the two writes leaves a whole save in each place.
    if (current.state == SaveFile::State::Whole) TheDevice().files.Write(PreviousOf(path), current.bytes);
  } catch (const std::exception& error) {
    Log::Error("Could not save {}: {}", fileName, error.what());
  }
}

Value::Map SavingSystem::Merged(Value::Map entries) const {
  for (const auto& entity : CollectEntities()) entries[entity->GetUniqueIdentifier()] = entity->CaptureState();
  return entries;
}

void SavingSystem::Load(const std::string& fileName) {
  Value::Map entries;
  Guarded(this, [&] {
    const fs::path path = PathOf(fileName);
    SaveFile current = ReadOrFindDamaged(path);
    entries = current.state == SaveFile::State::Damaged ? RecoverFrom(path, current) : std::move(current.entries);
  });

  _isLoading = true;
  for (const auto& entity : CollectEntities()) {
    if (const Value* state = entries.Find(entity->GetUniqueIdentifier())) entity->RestoreState(*state);
  }
  _isLoading = false;
  for (const std::string& postponed : std::exchange(_postponedSaves, {})) Save(postponed);
}

void SavingSystem::Delete(const std::string& fileName) {
  fs::remove(PathOf(fileName));
  fs::remove(PreviousOf(PathOf(fileName)));
}

std::vector<Handle<SaveableEntity>> SavingSystem::CollectEntities() const {
  std::vector<Handle<SaveableEntity>> entities;
  _onSaveablesRequested->RaiseEvent(entities);
  return entities;
}

void SavingWrapper::Validate(ContentCheck& check) const {
  check.Require(GetComponent<SavingSystem>(), "defaultSaveFile", "a SavingSystem on the same object");
}

void SaveTrigger::OnEnable() {
  Listen(_onSave, [this] { _savingWrapper->Save(); });
}

}  // namespace Trevanik::SaveSystem
