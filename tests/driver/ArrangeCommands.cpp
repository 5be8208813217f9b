#include <fstream>
#include <ranges>

#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "framework/health/Health.h"
#include "framework/items/ItemSO.h"
#include "framework/save/SaveSum.h"
#include "game/combat/data/KillInfo.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitBodyPart.h"
#include "sdk/Types.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/store/Encryptor.h"
#include "sdk/core/store/Kobbin.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Subjects.h"

namespace Driving {
namespace {

using namespace Trevanik;
using namespace Trevanik::Kestrum::Units;
namespace fs = std::filesystem;

/// Setup commands write what a run reads as it starts, so they end the run first: cleanly, so that what it holds is
/// saved before it is changed. The next command that needs the game starts it on what they wrote. The save's name is
/// kept while the game can give it, so that a later command need not start a run to ask.
void StopForSetup(Driver& driver) {
  NoteSaveFile(driver);
  driver.Stop(true);
}

/// A number written in place of another keeps the kind of the one it replaces, as the readers of the save expect.
Value LikeThePrevious(const Value& previous, Value value) {
  if (!IsNumber(previous) || !IsNumber(value)) return value;
  switch (previous.GetKind()) {
    case Value::Kind::Int32:
      return value.AsInt();
    case Value::Kind::Int64:
      return value.AsInt64();
    case Value::Kind::Float:
      return value.AsFloat();
    default:
      return value.AsDouble();
  }
}

/// Puts `value` at a path of keys split by "/", since the save's keys hold dots. Missing maps on the way are made, and
/// a list is indexed by number. An empty key, as a doubled or an outer "/" gives, is refused: no save holds one.
void PutAt(Value& root, std::string_view path, Value value) {
  Value* at = &root;
  for (const std::string_view key : Split(path, '/')) {
    if (key.empty()) throw FormError(fmt::format("{} has an empty key: its keys are apart by one /", path));
    if (at->IsNone()) *at = Value::Map{};
    if (Value::Map* map = at->If<Value::Map>()) {
      at = &(*map)[std::string(key)];
    } else if (Value::List* list = at->If<Value::List>()) {
      const std::optional<int64_t> index = ParseInt(key);
      if (!index || *index < 0 || *index >= Count(*list)) {
        throw CommandError(fmt::format("{} is not an index of a list of {} in {}", key, list->size(), path));
      }
      at = &(*list)[*index];
    } else {
      throw CommandError(fmt::format("{} goes through a value that is neither a map nor a list", path));
    }
  }
  *at = LikeThePrevious(*at, std::move(value));
}

void WriteSave(Driver& driver, const Value& save) {
  driver.device->files.Write(SavePath(driver), SaveSystem::WithSum(ToBinary(save)));
}

/// `save set PATH VALUE`: an empty save when there is none yet.
void SetInSave(Driver& driver, Command& command) {
  StopForSetup(driver);
  const std::optional<std::string> bytes = Platform::ReadFile(SavePath(driver));
  Value save = bytes ? FromBinary(SaveSystem::ContentOf(*bytes)) : Value(Value::Map{});
  PutAt(save, command.Word(0), command.Rest(1));
  WriteSave(driver, save);
  command.answer["value"] = command.Rest(1);
}

/// `save load FILE.json`, a save as `save` shows it.
void LoadSave(Driver& driver, Command& command) {
  const std::filesystem::path file = driver.scriptFolder / command.Word(0);
  const std::optional<std::string> text = Platform::ReadFile(file);
  if (!text) throw CommandError("cannot read " + file.string());
  const Value save = FromJson(*text);
  if (!save.If<Value::Map>()) throw CommandError(file.string() + " does not hold a map of entries by identifier");
  StopForSetup(driver);
  WriteSave(driver, save);
}

/// `prefs set KEY VALUE`: a whole number is kept as a number, anything else as a text, as the preferences hold them:
/// a text in quotes as what they hold, and any other as it is written. With the game stopped.
void SetPreference(Driver& driver, Command& command) {
  const std::string& key = command.Word(0);
  if (key.empty()) throw FormError("a preference's key is empty, and no one reads it");
  const std::string text(Trimmed(std::string_view(command.line).substr(command.starts.at(1))));
  const std::optional<int64_t> number = ParseInt(text);
  const Value value = command.Rest(1);
  Platform::Preferences& preferences = driver.device->preferences;
  if (number && *number == static_cast<int>(*number)) {
    preferences.SetInt(key, static_cast<int>(*number));
  } else {
    preferences.SetString(key, value.If<std::string>() ? value.AsString() : text);
  }
  if (!preferences.Flush()) throw CommandError("cannot write the preferences");
}

/// The value of `store set NAME KEY VALUE` as the owner of the store reads the entry at KEY, and writes it: a record as
/// `set` reads one, refusing a field that it lacks or a value of another kind, and any other value as the entry's type
/// takes it. `store damage` writes VALUE as it stands. Both refuse a key that the owner does not read, naming those
/// that it does, but in a store whose keys are another's, such as the save's entries in the player's data.
Value StoredValue(const OrvalleGames::PreferenceStore& store, const Command& command, bool isAsRead) {
  using OrvalleGames::KobbinModule::StoredEntry;
  const std::string& key = command.Word(1);
  if (store.hasFreeKeys) return command.Rest(2);
  const auto entry = std::ranges::find(store.entries, key, &StoredEntry::key);
  if (entry == store.entries.end()) {
    const auto keys =
        store.entries | std::views::transform([](const StoredEntry& each) -> std::string_view { return each.key; });
    throw NoSuchKey(key, {keys.begin(), keys.end()});
  }
  if (!isAsRead) return command.Rest(2);
  ArgumentReader arguments(command, 2, true);
  std::optional<std::string> unloadable;
  try {
    Value value;
    try {
      value = entry->read(arguments.nodes()[0], arguments.reader());
    } catch (const ValueError& error) {
      unloadable = error.what();
    }
    arguments.reader().ThrowFaults();
    if (!unloadable) return value;
  } catch (const ContentError& error) {
    throw arguments.Fault(error);
  }
  throw FormError(fmt::format("{} in the store {} is not read so: {}", key, store.id, *unloadable));
}

/// `store set NAME KEY VALUE` and `store damage NAME KEY VALUE`, in the store that the preferences keep under NAME,
/// encrypted as its owner would. Refuses a store that no module reads, naming those that they do.
void WriteInStore(Driver& driver, Command& command, bool isAsRead) {
  StopForSetup(driver);
  driver.Launch();
  Value value;
  try {
    value = StoredValue(StoreThatIsRead(command.Word(0)), command, isAsRead);
  } catch (const CommandError&) {
    driver.Stop(true);
    throw;
  }
  const auto store = OrvalleGames::KobbinModule::Kobbin::Preferences(command.Word(0));
  store->Set(command.Word(1), std::move(value));
  store->Save();
  command.answer["store"] = store->storedValues;
  driver.Stop(true);
}

}  // namespace

OrvalleGames::PreferenceStore StoreThatIsRead(const std::string& name) {
  std::vector<OrvalleGames::PreferenceStore> stores = OrvalleGames::PreferenceStores();
  const auto found = std::ranges::find(stores, name, &OrvalleGames::PreferenceStore::id);
  if (found == stores.end()) {
    throw CommandError(
        fmt::format("the game reads no store {}; it reads {}", name,
                    fmt::join(stores | std::views::transform(&OrvalleGames::PreferenceStore::id), ", ")));
  }
  return std::move(*found);
}

namespace {

/// Where the file of the data folder that the first argument names by its path inside it is.
fs::path DataPath(const Driver& driver, const Command& command) {
  const fs::path name(command.Word(0));
  const bool leaves = name.empty() || name.is_absolute() || StepsUp(name);
  if (leaves) throw FormError(fmt::format("{} is not a path inside the data folder", name.string()));
  return driver.options.dataFolder / name;
}

/// A file of the data folder, named by its path inside it. The game is stopped first, so that a file that it writes as
/// it quits is there, and is not written over later.
fs::path DataFileToDamage(Driver& driver, Command& command) {
  const fs::path path = DataPath(driver, command);
  StopForSetup(driver);
  if (!fs::is_regular_file(fs::symlink_status(path))) {
    throw FormError(fmt::format("there is no file {} in the data folder", command.Word(0)));
  }
  return path;
}

/// `file cut NAME BYTES` keeps the first BYTES bytes, as a write that was cut short would; `BYTES%` keeps that share of
/// them, rounded down.
void CutFile(Driver& driver, Command& command) {
  const bool isShare = command.Word(1).ends_with('%');
  const fs::path path = DataFileToDamage(driver, command);
  const auto size = static_cast<double>(fs::file_size(path));
  const double kept = isShare ? std::floor(size * command.Number(1, {0, 100, false, false, "%"}) / 100)
                              : command.Number(1, {0, size, true});
  fs::resize_file(path, static_cast<uintmax_t>(kept));
}

/// Writes over a file where it is, as a failing disk would, with none of the care of the game's writes.
void WriteInPlace(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  if (!file) throw CommandError("cannot write " + path.string());
}

/// The offsets of the bytes of `bytes`, as `what` is named; refuses one that holds none.
Range OffsetsIn(const std::string& bytes, const std::string& what) {
  if (bytes.empty()) throw CommandError(fmt::format("{} holds no bytes", what));
  return {0, static_cast<double>(bytes.size() - 1), true};
}

/// Where a byte to damage is: an offset from 0, or the first byte of the first place that holds a text.
uintmax_t OffsetToDamage(const Command& command, const std::string& bytes) {
  if (!command.IsQuoted(1)) return static_cast<uintmax_t>(command.Number(1, OffsetsIn(bytes, command.Word(0))));
  const size_t found = bytes.find(command.Word(1));
  if (command.Word(1).empty() || found == std::string::npos) {
    throw FormError(fmt::format("{} does not hold \"{}\"", command.Word(0), command.Word(1)));
  }
  return found;
}

/// Inverts the bits of MASK, 255 unless given as the argument at `index`, in the byte of `bytes` at `offset`.
void Invert(const Command& command, size_t index, std::string& bytes, uintmax_t offset) {
  const double mask = command.Number(index, {1, 255, true}, 255);
  bytes[offset] = static_cast<char>(bytes[offset] ^ static_cast<int>(mask));
}

/// `file flip NAME OFFSET|"TEXT" [MASK]` inverts the bits of MASK (every bit unless given) in a byte: the one at
/// OFFSET, from 0, or the first of the first place that holds TEXT.
void FlipInFile(Driver& driver, Command& command) {
  const fs::path path = DataFileToDamage(driver, command);
  std::string bytes = Platform::ReadFile(path).value();
  Invert(command, 2, bytes, OffsetToDamage(command, bytes));
  WriteInPlace(path, bytes);
}

/// `store flip NAME BYTE [MASK]` inverts bits in a byte of the blob of the store that the preferences keep under NAME,
/// where the preferences file holds it, in Base64: its text stays Base64, and its line is left as it was but for that.
void FlipInStore(Driver& driver, Command& command) {
  StopForSetup(driver);
  const fs::path path = driver.device->DataFolder() / "preferences";
  std::string bytes = Platform::ReadFile(path).value_or("");
  const std::string text = driver.device->preferences.GetString(command.Word(0));
  const size_t at =
      text.empty() ? std::string::npos : bytes.find(fmt::format("{}:{}=", command.Word(0).size(), command.Word(0)));
  const size_t found = at == std::string::npos ? at : bytes.find(text, at);
  if (found == std::string::npos)
    throw FormError(fmt::format("the preferences file holds no store {}", command.Word(0)));
  std::string blob = OrvalleGames::KobbinModule::Encryptor::FromBase64(text);
  Invert(command, 2, blob, static_cast<uintmax_t>(command.Number(1, OffsetsIn(blob, "the store " + command.Word(0)))));
  bytes.replace(found, text.size(), OrvalleGames::KobbinModule::Encryptor::ToBase64(blob));
  WriteInPlace(path, bytes);
}

void RemoveFile(Driver& driver, Command& command) { fs::remove(DataFileToDamage(driver, command)); }

/// `file write NAME TEXT` puts a file of the player's, or one that the game would leave, into the data folder, with the
/// folders on its way.
void WriteFile(Driver& driver, Command& command) {
  const fs::path path = DataPath(driver, command);
  const std::string& text = command.Word(1);
  if (command.words.size() > 2) throw FormError("a text with spaces is written in double quotes");
  StopForSetup(driver);
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.flush();
  if (!file) throw CommandError("cannot write " + path.string());
}

void FileExists(Driver& driver, Command& command) {
  command.answer["exists"] = fs::is_regular_file(fs::symlink_status(DataPath(driver, command)));
}

/// `give ITEM [AMOUNT]`: an item of the store's inventory, such as noAds, or of the player's, through the channel
/// that rewards use.
void Give(Driver& driver, Command& command) {
  const std::string& name = command.Word(0);
  const int amount = static_cast<int>(command.Number(1, kIntCount, 1));
  if (const auto* item = Assets::Find<OrvalleGames::OstrelModule::Item>(name)) {
    using OrvalleGames::OstrelModule::Ostrel;
    if (!Ostrel::Instance().Ready()) throw CommandError("the store's inventory is not ready");
    const int before = Ostrel::GetOwnedQuantity(item->id);
    Ostrel::AddItem(item->id, amount);
    command.answer["owned"] = Ostrel::GetOwnedQuantity(item->id);
    if (command.answer["owned"].AsInt() == before) {
      throw CommandError(
          item->maxQuantity > 0 && before >= item->maxQuantity
              ? fmt::format("the store's inventory holds {} {} at most, and took nothing", item->maxQuantity, name)
              : fmt::format("the store's inventory took no {}", name));
    }
  } else if (auto* item = Assets::Find<InventorySystem::ItemSO>(name)) {
    ChannelNamed<InventorySystem::ItemStackEventChannelSO>("rewardItemEvent").RaiseEvent({item, amount});
  } else {
    const auto names = [](const auto& assets) { return assets | std::views::transform(&Asset::Name); };
    throw CommandError(fmt::format("there is no item called {}; the store's inventory has {}, and the player's {}",
                                   name, fmt::join(names(Assets::All<OrvalleGames::OstrelModule::Item>()), ", "),
                                   fmt::join(names(Assets::All<InventorySystem::ItemSO>()), ", ")));
  }
  driver.Step();
}

/// Frames a second.
constexpr double kHighestRate = 1000;

/// `fps RATE` holds the rate over what the game's settings choose, until `fps game`.
void SetFrameRate(Driver& driver, Command& command) {
  if (command.Word(0) == "game") return driver.HoldFrameRate(std::nullopt);
  driver.HoldFrameRate(static_cast<int>(command.Number(0, {1, kHighestRate, true})));
}

void StepFrames(Driver& driver, Command& command) {
  // As many as the longest run holds at the highest rate.
  const double count = command.Number(0, {0, kRunSeconds.most * kHighestRate, true});
  const double start = Time::RealNow();
  for (int frame = 0; frame < count; ++frame) driver.Step();
  command.answer["frames"] = static_cast<int>(count);
  command.answer["fps"] = Runtime::Current().targetFrameRate;
  // To the microsecond: the clock adds up frame lengths in single precision.
  command.answer["seconds"] = std::round((Time::RealNow() - start) * 1e6) / 1e6;
}

/// A hit from no one, with no weapon: what reaches a body part is only its damage.
class ScriptedHit : public IDamageSource {
 public:
  ScriptedHit(float damage, Vec3 point) : _damage(damage), _point(point) {}

  bool Explosion() const override { return false; }
  ISource* Attacker() const override { return nullptr; }
  float SqrDistance() const override { return 0; }
  float Range() const override { return 0; }
  Vec3 HitPoint() const override { return _point; }
  Vec3 HitDir() const override { return kForward; }
  Vec3 HitNormal() const override { return -kForward; }
  float Damage() const override { return _damage; }
  void OnKill(const Kestrum::Combats::KillInfo&) override {}
  InventorySystem::ItemSO* Item() const override { return nullptr; }

 private:
  float _damage;
  Vec3 _point;
};

/// Numbered as every command numbers objects, the dead and the pooled among them, so that `hurt enemy#1` and `get
/// enemy#1@Health` are one; only a living unit in play can be hurt.
Unit& UnitNamed(std::string_view name) {
  std::vector<Unit*> units = FindAll<Unit>(true);
  OrderAsOnScreen(units, [](const Unit& unit) { return &unit.object(); });
  std::vector<std::string> paths;
  for (const Unit* unit : units) paths.push_back(unit->object().Path());
  Unit& unit = *units[PickOne(paths, name, "unit")];
  if (!unit.Initialized() || !unit.object().IsActiveInHierarchy())
    throw CommandError(fmt::format("{} is not in play", name));
  if (unit.GetHealth()->AmIDead()) throw CommandError(fmt::format("{} is dead", name));
  return unit;
}

/// `hurt UNIT AMOUNT [PART]`. The amount is whole, as the hits of the game's weapons are: a part takes whole points, so
/// a fraction would be taken as nothing.
void Hurt(Driver& driver, Command& command) {
  const double damage = command.Number(1, {1, 1e6, true});
  const std::string limbName = command.Word(2, "Chest");
  Unit& unit = UnitNamed(command.Word(0));
  UnitBodyPart* part = nullptr;
  for (UnitBodyPart* each : unit.Body()->UnitBodyParts()) {
    if (NameOf(each->GetLimbType()) == limbName && !each->Passive()) part = each;
  }
  if (!part) {
    throw CommandError(
        fmt::format("{} has no part called {}; expected Head, Chest, RightArm, LeftArm, RightLeg or LeftLeg",
                    unit.object().Path(), limbName));
  }
  ScriptedHit hit(static_cast<float>(damage), part->transform().Position());
  const float before = unit.GetHealth()->CurrentHealth();
  part->OnHit(hit);
  driver.Step();
  // Nothing, for one who is untouchable for now, such as the player on the run between covers.
  command.answer["taken"] = before - unit.GetHealth()->CurrentHealth();
  command.answer["health"] = unit.GetHealth()->CurrentHealth();
  command.answer["dead"] = unit.GetHealth()->AmIDead();
}

/// The text of `expect error TEXT` and its kin: one text in quotes, or the rest of the line as it stands.
std::string LoggedText(const Command& command) {
  const size_t start = command.starts[0];
  const char quote = command.line[start];
  std::string text(Trimmed(std::string_view(command.line).substr(start)));
  if (quote == '"' || quote == '\'') {
    text = command.Word(0);
    if (command.words.size() > 1) throw FormError(fmt::format("{} follows the quoted text", command.words[1]));
  }
  // Every line holds an empty text, and nearly every one a blank.
  if (Trimmed(text).empty()) throw FormError(text.empty() ? "the text is empty" : "the text is blank");
  return text;
}

void AllowError(Driver& driver, Command& command) {
  driver.TolerateError(LoggedText(command), driver.IsNested() ? Driver::Span::Command : Driver::Span::Script);
}

}  // namespace

void AddArrangeCommands(Driver& driver) {
  driver.AddCommand(
      "expect error", [](Driver& running, Command& command) { running.ExpectError(LoggedText(command)); }, false);
  driver.AddCommand(
      "expect warning", [](Driver& running, Command& command) { running.ExpectWarning(LoggedText(command)); }, false);
  driver.AddCommand("tolerate error", AllowError, false);
  driver.AddCommand("save set", SetInSave, false);
  driver.AddCommand("save load", LoadSave, false);
  // The device outlives the runs and holds the preferences as it last read them. Where a setup command may have
  // changed the file, the next start reads it again, as the program's next start would, and so does `prefs set`, which
  // writes what it holds: what the device takes from the file as it reads it, such as the clock's jumps, comes from
  // the file as written.
  const auto isUnread = std::make_shared<bool>(false);
  const auto readIfUnread = [isUnread](Driver& running) {
    if (std::exchange(*isUnread, false)) running.device->ReloadPreferences();
  };
  driver.onLaunch.Add(&driver, [&driver, readIfUnread] { readIfUnread(driver); });
  const auto damaging = [isUnread](Driver::Handler damage) {
    return [isUnread, damage](Driver& running, Command& command) {
      damage(running, command);
      *isUnread = true;
    };
  };
  driver.AddCommand(
      "prefs set",
      [readIfUnread, isUnread](Driver& running, Command& command) {
        StopForSetup(running);
        readIfUnread(running);
        SetPreference(running, command);
        *isUnread = true;
      },
      false);
  driver.AddCommand(
      "store set", [](Driver& running, Command& command) { WriteInStore(running, command, true); }, false);
  driver.AddCommand(
      "store damage", [](Driver& running, Command& command) { WriteInStore(running, command, false); }, false);
  driver.AddCommand("file cut", damaging(CutFile), false);
  driver.AddCommand("file flip", damaging(FlipInFile), false);
  driver.AddCommand("file remove", damaging(RemoveFile), false);
  driver.AddCommand("store flip", damaging(FlipInStore), false);
  driver.AddCommand("file write", damaging(WriteFile), false);
  driver.AddCommand("file exists", FileExists, false);
  driver.AddCommand("give", Give);
  driver.AddCommand("fps", SetFrameRate, false);
  driver.AddCommand("frames", StepFrames);
  driver.AddCommand("hurt", Hurt);
}

}  // namespace Driving
