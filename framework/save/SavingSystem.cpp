#include "framework/save/SavingSystem.h"

#include <fmt/ranges.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"
#include "engine/serialization/Binary.h"
#include "framework/save/SaveSum.h"
#include "platform/Device.h"

namespace Trevanik::SaveSystem {
namespace {

namespace fs = std::filesystem;

/// A start-up takes a second or so: a save that has waited this long, in seconds, waits for one that does not end.
constexpr float kLongestStartUp = 30;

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
    Value content = FromBinary(ContentOf(*bytes));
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

/// The entries of the whole save before the one at `path`, put back in its place, so that the next save keeps the
/// entries of the entities that are not there to capture.
Value::Map PutBack(const fs::path& path, SaveFile previous) {
  try {
    TheDevice().files.Write(path, previous.bytes);
  } catch (const Platform::FileError& error) {
    Log::Error("Could not put {} back in place: {}", SavingSystem::PreviousOf(path).filename().string(), error.what());
  }
  return std::move(previous.entries);
}

/// What comes of a save file that is damaged or missing, as the log says it: a load goes on from the save before it,
/// put back in its place, or anew; a save writes the game's state in its place either way, and takes from the save
/// before it only what the game does not hold.
struct Outcome {
  bool isSave = false;

  std::string FromPrevious(const std::string& previousName) const {
    return isSave ? fmt::format("the game's state is saved in its place, with what only the save before it, {}, holds",
                                previousName)
                  : fmt::format("the game goes on from the save before it, {}", previousName);
  }
  std::string_view WithoutPrevious() const {
    return isSave ? "the game's state is saved in its place" : "the game starts anew";
  }
  /// The entries of the whole save before the one at `path`; a load puts it back in its place.
  Value::Map Previous(const fs::path& path, SaveFile previous) const {
    return isSave ? std::move(previous.entries) : PutBack(path, std::move(previous));
  }
};

/// The entries to go on from when the save at `path` is damaged: those of the save before it, which takes its place,
/// when that one is whole. A damaged save, and a damaged one before it, are set aside so that no save replaces them.
Value::Map RecoverFrom(const fs::path& path, const SaveFile& damaged, const Outcome& outcome) {
  const fs::path previousPath = SavingSystem::PreviousOf(path);
  const std::string aside = Platform::SetAside(path);
  const std::string previousName = previousPath.filename().string();
  const std::string lost =
      fmt::format("The save file {} is damaged ({}). It was renamed to {}", path.string(), damaged.reason, aside);
  SaveFile previous = ReadOrFindDamaged(previousPath);
  switch (previous.state) {
    case SaveFile::State::Whole:
      Log::Error("{}, and {}.", lost, outcome.FromPrevious(previousName));
      return outcome.Previous(path, std::move(previous));
    case SaveFile::State::Missing:
      Log::Error("{}. There is no save before it, {}, and {}.", lost, previousName, outcome.WithoutPrevious());
      return {};
    case SaveFile::State::Damaged:
      Log::Error("{}. The save before it, {}, is damaged too ({}) and was renamed to {}; {}.", lost, previousName,
                 previous.reason, Platform::SetAside(previousPath), outcome.WithoutPrevious());
      return {};
  }
  return {};
}

/// The entries to go on from: the save's own; or, when it is damaged, or missing beside a whole save before it, those
/// of the save before it. A save that is missing with none before it is a new game, and so is one missing beside a
/// damaged save before it, which is set aside first so that the next saves do not replace it.
Value::Map EntriesOf(const fs::path& path, SaveFile current, const Outcome& outcome) {
  if (current.state == SaveFile::State::Whole) return std::move(current.entries);
  if (current.state == SaveFile::State::Damaged) return RecoverFrom(path, current, outcome);
  const fs::path previousPath = SavingSystem::PreviousOf(path);
  SaveFile previous = ReadOrFindDamaged(previousPath);
  if (previous.state == SaveFile::State::Missing) return {};
  if (previous.state == SaveFile::State::Damaged) {
    Log::Error("The save file {} is missing, and the save before it, {}, is damaged ({}) and was renamed to {}; {}.",
               path.string(), previousPath.filename().string(), previous.reason, Platform::SetAside(previousPath),
               outcome.WithoutPrevious());
    return {};
  }
  // A warning, since no file is damaged: on a load, the player goes on one save back.
  Log::Warning("The save file {} is missing, and {}{}.", path.string(),
               outcome.FromPrevious(previousPath.filename().string()), outcome.isSave ? "" : ", put back in its place");
  return outcome.Previous(path, std::move(previous));
}

}  // namespace

fs::path SavingSystem::PathOf(const std::string& fileName) { return TheDevice().DataFolder() / fileName; }

fs::path SavingSystem::PreviousOf(const fs::path& path) { return Platform::PreviousOf(path); }

void SavingSystem::Save(const std::string& fileName) {
  if (_isLoading) {
    if (_postponedSaves.empty()) _waitWatch = StartRoutine(TellOfALongWait());
    AddUnique(_postponedSaves, fileName);
    return;
  }
  try {
    const fs::path path = PathOf(fileName);
    SaveFile current = ReadOrFindDamaged(path);
    const bool wasWhole = current.state == SaveFile::State::Whole;
    std::string bytes = wasWhole ? std::move(current.bytes) : std::string();
    Value::Map entries = EntriesOf(path, std::move(current), {.isSave = true});
    TheDevice().files.Write(path, WithSum(ToBinary(Merged(std::move(entries)))));
    // After the new one, so that whatever interrupts the two writes leaves a whole save in each place.
    if (wasWhole) TheDevice().files.Write(PreviousOf(path), bytes);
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
    entries = EntriesOf(path, ReadOrFindDamaged(path), {.isSave = false});
  });

  _isLoading = true;
  for (const auto& entity : CollectEntities()) {
    if (const Value* state = entries.Find(entity->GetUniqueIdentifier())) entity->RestoreState(*state);
  }
  if (!_onInitialLoadCommandExecuterFinished) OnStartUpFinished();
}

void SavingSystem::OnEnable() {
  if (_onInitialLoadCommandExecuterFinished) {
    Listen(_onInitialLoadCommandExecuterFinished, &SavingSystem::OnStartUpFinished);
  }
}

void SavingSystem::OnStartUpFinished() {
  _isLoading = false;
  _waitWatch.Stop();
  for (const std::string& postponed : std::exchange(_postponedSaves, {})) Save(postponed);
}

Routine SavingSystem::TellOfALongWait() {
  co_await RealSeconds(kLongestStartUp);
  Log::Error("A save of {} has waited {} s for the start-up to finish, which has not: nothing is saved until it does.",
             fmt::join(_postponedSaves, ", "), kLongestStartUp);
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
