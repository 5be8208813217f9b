#include "framework/save/SavingSystem.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"
#include "engine/serialization/Binary.h"
#include "platform/Device.h"

namespace Trevanik::SaveSystem {
namespace {

namespace fs = std::filesystem;

/// Keeps a file that cannot be used, under a name that no earlier one has, for someone to rescue.
void SetAside(const fs::path& path, std::string_view reason) {
  fs::path aside;
  for (int i = 1; aside.empty() || fs::exists(aside); ++i) aside = fmt::format("{}.damaged{}", path.string(), i);
  fs::rename(path, aside);
  Log::Warning("The save file {} is damaged ({}). It was renamed to {}.", path.string(), reason,
               aside.filename().string());
}

/// Empty when the file is missing or damaged. Throws when the disk fails.
Value::Map ReadEntries(const fs::path& path) {
  const std::optional<std::string> bytes = Platform::ReadFile(path);
  if (!bytes) return {};
  try {
    Value content = FromBinary(*bytes);
    if (auto* entries = content.If<Value::Map>()) return std::move(*entries);
    SetAside(path, "it does not hold a map");
  } catch (const ValueError& error) {
    SetAside(path, error.what());
  }
  return {};
}

/// A file that cannot be read now must not stay where the next save would replace its entries with defaults.
Value::Map ReadEntriesOrStartAnew(const fs::path& path) {
  try {
    return ReadEntries(path);
  } catch (const Platform::FileError& error) {
    SetAside(path, error.what());
    return {};
  }
}

}  // namespace

fs::path SavingSystem::PathOf(const std::string& fileName) { return TheDevice().DataFolder() / fileName; }

void SavingSystem::Save(const std::string& fileName) {
  if (_isLoading) {
    AddUnique(_postponedSaves, fileName);
    return;
  }
  try {
    const EnumerationsByName byName;
    const std::string bytes = ToBinary(Merged(ReadEntries(PathOf(fileName))));
    TheDevice().files.Write(PathOf(fileName), bytes);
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
  Guarded(this, [&] { entries = ReadEntriesOrStartAnew(PathOf(fileName)); });

  _isLoading = true;
  for (const auto& entity : CollectEntities()) {
    if (const Value* state = entries.Find(entity->GetUniqueIdentifier())) entity->RestoreState(*state);
  }
  _isLoading = false;
  for (const std::string& postponed : std::exchange(_postponedSaves, {})) Save(postponed);
}

void SavingSystem::Delete(const std::string& fileName) { fs::remove(PathOf(fileName)); }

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
