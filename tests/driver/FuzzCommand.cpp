#include <cmath>
#include <fstream>
#include <regex>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/markdown/Markdown.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveSum.h"
#include "platform/Hash.h"
#include "sdk/core/localization/Vantrel.h"
#include "sdk/core/store/Encryptor.h"
#include "sdk/services/promo/Halvick.h"
#include "sdk/services/remote/Galvoy.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Mutator.h"
#include "tests/driver/Widgets.h"

namespace Driving {
namespace {

namespace fs = std::filesystem;
using namespace OrvalleGames;

constexpr std::string_view kYamlMarks[] = {
    "[",      "]",     "{",      "}",          ": ",  "- ", "~", "[]",  "{}", "$", "self",      "root",
    "like: ", "use: ", "with: ", "override: ", "../", "#2", "!", "&a ", "*a", "(", "children: "};
constexpr std::string_view kMarkdownMarks[] = {"*",    "**",    "`",  "```\n",       "[",    "](",      "> ",
                                               "- ",   "1. ",   "# ", "\n",          "\n\n", "![a](b)", "<",
                                               "&#0;", "&amp;", "\\", "http://a.b ", "\t",   "---\n"};
constexpr std::string_view kTextMarks[] = {"<b>",        "</b>",   "</color>", "</size>",  "</link>",   "<color=#",
                                           "<color=x/",  "<link=", "<icon=x>", "<size=0>", "<size=-1>", "<size=1e38>",
                                           "<size=nan>", ">",      "=",        "\n"};
/// What a language file's reader splits and trims at: lines, the "=" and the spaces beside it, whole characters.
constexpr std::string_view kLanguageFileMarks[] = {"=\n", " =\n", " = ", "\r", "\r\n", "\xef\xbb\xbf", "\x80", "\xc3"};
/// A language file's texts end up in a Text.
constexpr auto kLanguageMarks = [] {
  std::array<std::string_view, std::size(kTextMarks) + std::size(kLanguageFileMarks)> marks{};
  std::ranges::copy(kLanguageFileMarks, std::ranges::copy(kTextMarks, marks.begin()).out);
  return marks;
}();

// What the game's readers log as they refuse damaged input and go on without it, each group as its readers word it:
// `{}` stands for any text, and `{number}` for a whole number. A logged error is allowed only when the whole of it is
// one of these, so that a reader's words met inside another's refusal allow nothing.

/// The readers of remote values, fresh or cached: the field keeps its value, and a cached one is fetched anew. Then
/// what the modules that read those values say of one that turns them off or leaves them unusable.
constexpr const char* kRemoteRefusals[] = {
    "remote-config.json cannot be read as a JSON object", "[FIREBASEREMOTECONFIGSERVICE] Error occured while Fetch{}",
    "Remote setting \"{}\" keeps its value: {}", "[GALVOY] Couldn't parse {}: {}", "[GALVOY] Re-adding {} to cache",
    // The reason of the two before, which they log on a line of its own: a value of another kind, or outside what its
    // field holds, or text that is not JSON, or is too wide or nested too deep for it.
    "expected a{}, found {}", "{number} is out of range", "the number is out of range", "log flags range from 0 to 15",
    "no such {}", "[json.exception.{}", "the data is nested too deep", "[{}] {} is not enabled!",
    "[ADJUSTANALYTICSSERVICE] App Token is invalid."};
/// The promotions' refusals of their catalogue, a remote value, and of its addresses and files, which never come
/// offline.
constexpr const char* kPromotionRefusals[] = {"[HALVICK] PromoData is empty!",
                                              "[HALVICK] PromoData is null!",
                                              "[HALVICK] The cross-promotion catalogue has no table of promos",
                                              "[HALVICK] localImagePath is invalid",
                                              "[HALVICK] No video promotion available for {}",
                                              "[HALVICK] No local video promotion available for {}",
                                              "[HALVICK] Video path for {} is invalid{}",
                                              "[HALVICK] Video file for {} doesn't exist",
                                              "[HALVICK] Couldn't download {}: {}"};
/// A store that cannot be read, and what its owners say of it; and what else the preferences keep: the record of the
/// promotions' downloads, and the language.
constexpr const char* kStoreRefusals[] = {"Error raised at deserialization process of the store {}: {}",
                                          "[PLAYERDATAMANAGER] Error loading kobbin: CorruptedFile",
                                          "[HALVICK] The record of downloads is damaged: {}",
                                          "[VANTREL] Cannot find a {} in existing locales."};
/// The items of a save that the game does not know.
constexpr const char* kItemRefusals[] = {"ITEM COULD NOT BE LOADED FROM ADDRESSABLE.", "ITEM IS NULL : {}"};

/// The refusal of a damaged file by the reader of the preferences, or of the save, at `path`.
std::string DamagedPreferences(const fs::path& path) {
  return fmt::format("The preferences file {} is damaged {{}}", path.string());
}
std::string DamagedSave(const fs::path& path) { return fmt::format("The save file {} is damaged {{}}", path.string()); }

/// Whether a logged error is, as a whole, one of the refusals, worded as those lists word them.
std::function<bool(std::string_view)> Refusing(const std::vector<std::string>& refusals) {
  std::string pattern;
  for (const std::string& words : refusals) {
    pattern += pattern.empty() ? "(?:" : "|(?:";
    for (size_t at = 0; at < words.size(); ++at) {
      if (words.compare(at, 2, "{}") == 0) {
        pattern += "[\\s\\S]*";
        ++at;
      } else if (words.compare(at, 8, "{number}") == 0) {
        pattern += "-?\\d+";
        at += 7;
      } else {
        if (std::string_view("\\^$.|?*+()[]{}").find(words[at]) != std::string_view::npos) pattern += '\\';
        pattern += words[at];
      }
    }
    pattern += ')';
  }
  if (pattern.empty()) return [](std::string_view) { return false; };
  // What a module's logger adds: a line that names the game.
  pattern = fmt::format("(?:{})(?:\n\\[[^\\]\n]*\\] ?)?", pattern);
  return [whole = std::make_shared<std::regex>(pattern)](std::string_view text) {
    return std::regex_match(text.begin(), text.end(), *whole);
  };
}

template <class... Lists>
std::vector<std::string> Joined(const Lists&... lists) {
  std::vector<std::string> joined;
  (joined.insert(joined.end(), std::begin(lists), std::end(lists)), ...);
  return joined;
}

/// As a difference names them.
constexpr const char* kKindNames[] = {"null", "bool", "int32", "int64", "float", "double",
                                      "text", "date", "span",  "list",  "map"};

std::string Shown(const Value& value) {
  constexpr size_t kLongest = 80;
  std::string json = ToJson(value);
  if (json.size() > kLongest) json = json.substr(0, kLongest) + "...";
  return fmt::format("{} ({})", json, kKindNames[static_cast<size_t>(value.GetKind())]);
}

bool IsNan(const Value& value) {
  const auto* single = value.If<float>();
  const auto* twice = value.If<double>();
  return (single && std::isnan(*single)) || (twice && std::isnan(*twice));
}

/// Where a tree that was read first differs from the one that was written, and how; empty where they hold the same
/// values, NaN being taken for itself. `at` is the path to them, of keys and indexes.
std::string Difference(const Value& written, const Value& read, const std::string& at = "") {
  const std::string place = at.empty() ? "" : at + ": ";
  if (written.GetKind() == read.GetKind()) {
    if (const auto* list = written.If<Value::List>()) {
      const Value::List& other = read.AsList();
      if (list->size() != other.size()) {
        return fmt::format("{}a list of {} was written, and one of {} read", place, list->size(), other.size());
      }
      for (size_t index = 0; index < list->size(); ++index) {
        std::string difference = Difference((*list)[index], other[index], fmt::format("{}[{}]", at, index));
        if (!difference.empty()) return difference;
      }
      return {};
    }
    if (const auto* map = written.If<Value::Map>()) {
      const Value::Map& other = read.AsMap();
      for (const auto& [key, entry] : *map) {
        const std::string path = fmt::format("{}[{}]", at, ToJson(key));
        const Value* found = other.Find(key);
        if (!found) return fmt::format("{}: {} was written, and nothing read", path, Shown(entry));
        if (std::string difference = Difference(entry, *found, path); !difference.empty()) return difference;
      }
      for (const auto& [key, entry] : other) {
        if (!map->Contains(key))
          return fmt::format("{}[{}]: {} was read, and nothing written", at, ToJson(key), Shown(entry));
      }
      return {};
    }
    if (written == read || (IsNan(written) && IsNan(read))) return {};
  }
  return fmt::format("{}{} was written, and {} read", place, Shown(written), Shown(read));
}

/// Fails unless a reader gives back the whole input that it was written from, naming the first value that differs.
void ExpectReadAsWritten(std::string_view input, const Value& written, const std::function<Value()>& read) {
  Value values;
  try {
    values = read();
  } catch (const ValueError& error) {
    throw CommandError(fmt::format("{} that is whole is refused: {}", input, error.what()));
  }
  if (const std::string difference = Difference(written, values); !difference.empty()) {
    throw CommandError(fmt::format("{} is not read as it was written: {}", input, difference));
  }
}

/// Keeps the errors that are logged while it lives, and passes everything on.
class LoggedErrors {
 public:
  LoggedErrors() {
    _next = Log::SetSink([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) _texts.emplace_back(text);
      _next ? _next(level, text) : Log::Print(level, text);
    });
  }
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;
  ~LoggedErrors() { Log::SetSink(std::move(_next)); }

  bool Holds(std::string_view part) const {
    return std::ranges::any_of(_texts, [&](const std::string& text) { return text.find(part) != text.npos; });
  }

 private:
  Log::Sink _next;
  std::vector<std::string> _texts;
};

/// What a store's text, as the preferences keep it, decodes to under the stores' passphrase.
Value DecodedStore(std::string_view text, std::string_view passphrase) {
  using namespace KobbinModule::Encryptor;
  return FromBinary(Decrypt(FromBase64(text), passphrase), Trailing::Ignored);
}

/// The entries under `keys` that preferences hold.
Value::Map HeldIn(const Platform::Preferences& preferences, const std::vector<std::string>& keys) {
  Value::Map values;
  for (const std::string& key : keys) {
    if (const auto* entry = preferences.Find(key))
      values[key] = std::visit([](const auto& held) { return Value(held); }, *entry);
  }
  return values;
}

/// Feeds damaged input to one of the game's readers. A case fails by crashing, by throwing, or by an error that the
/// readers that it feeds do not mean.
class Target {
 public:
  Target(Driver& running, const WholeReaders& wholeReaders)
      : driver(running), readers(wholeReaders), mutator(running.options.runtime.seed) {}
  virtual ~Target() = default;
  virtual void RunCase() = 0;
  /// After the last case has passed: puts back what the cases damaged, so that the next command starts sound.
  virtual void Finish() {}
  /// What the readers that the cases feed log as they refuse damaged input, as the lists above word it.
  static std::vector<std::string> Refusals(Driver&) { return {}; }

 protected:
  void Do(std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) {
      const Value answer = driver.Run(line);
      if (!answer["ok"].AsBool()) throw CommandError(fmt::format("{}: {}", line, answer["error"].AsString()));
    }
  }
  std::string ReadData(const fs::path& name) const { return Platform::ReadFile(DataPath(name)).value(); }
  void WriteData(const fs::path& name, std::string_view bytes) const { std::ofstream(DataPath(name)) << bytes; }
  fs::path DataPath(const fs::path& name) const { return driver.options.dataFolder / name; }
  /// The game's save file, by its path inside the data folder.
  fs::path SaveFile() const { return SavePath(driver).lexically_relative(driver.options.dataFolder); }

  Driver& driver;
  const WholeReaders& readers;
  Mutator mutator;
};

/// Starts the real game on a player's files, one of them damaged. It must reach a level, the menu and a level again.
class StartOnDamage : public Target {
 public:
  StartOnDamage(Driver& running, const WholeReaders& wholeReaders) : Target(running, wholeReaders) {
    Do("advance\nplay skilled\nlevel 8\nplay skilled\nearn 9000");
    BrowseMenu();
    passphrase = OVUtility::LoadConfig<KobbinModule::KobbinConfig>()->passphrase;
    remoteValues = GalvoyModule::Galvoy::Instance().DefaultRemoteVariables;
    driver.Stop(true);
    save = ReadData(SaveFile());
    preferences = ReadData("preferences");
    remoteSettings = Platform::ReadFile(DataPath("remote-config.json"));
  }

  void Finish() final {
    driver.Stop(false);
    WriteData(SaveFile(), save);
    WriteData("preferences", preferences);
    std::error_code ignored;
    remoteSettings ? WriteData("remote-config.json", *remoteSettings)
                   : void(fs::remove(DataPath("remote-config.json"), ignored));
    driver.device->ReloadPreferences();
  }

  void RunCase() final {
    driver.Stop(false);
    WriteData(SaveFile(), save);
    WriteData("preferences", preferences);
    driver.device->ReloadPreferences();
    Damage();
    driver.device->ReloadPreferences();
    Do("advance");
    if (mutator.OneIn(3)) Do("play skilled 90");
    BrowseMenu();
    Do("raise onSave");
    Check();
  }

 protected:
  virtual void Damage() = 0;
  /// After the game has played on the damage: what it must hold of what it was given.
  virtual void Check() {}

  std::string save;
  std::string preferences;
  std::optional<std::string> remoteSettings;
  std::string passphrase;
  Value::Map remoteValues;

 private:
  void BrowseMenu() {
    Do("advance\nraise onMainMenuLoad\nuntil onMainMenuReady\nwait 0.6");
    for (const char* tab : {"StoreTab", "ShopTab", "SeasonTab", "BountyTab"}) {
      Do(fmt::format("try-tap {}\nwait 0.4", tab));
      for (int taps = 0; taps < 4; ++taps) TapOnThePage();
    }
    Do("advance");
  }

  void TapOnThePage() {
    const std::vector<Widget> controls = PageControls();
    if (!controls.empty()) TapAt(driver, mutator.Pick(controls).rect.Center());
    driver.RunFor(0.1);
  }
};

class SaveTarget : public StartOnDamage {
 public:
  using StartOnDamage::StartOnDamage;

  static std::vector<std::string> Refusals(Driver& driver) {
    return Joined(std::array{DamagedSave(SavePath(driver))}, kItemRefusals);
  }

 private:
  void Damage() override {
    // Written without a sum, as older saves were, so that what the bytes still decode to reaches the game.
    const int edits = 1 + mutator.Below(30);
    const std::string content(Trevanik::SaveSystem::ContentOf(save));
    if (mutator.OneIn(10)) return WriteData(SaveFile(), mutator.Bytes(content));
    // Its values damaged and its bytes whole, as the encoder wrote them: the decoder must give the values back.
    const Value values = mutator.Tree(FromBinary(content), edits);
    const std::string bytes = ToBinary(values);
    ExpectReadAsWritten("a save", values, [&] { return readers.save(bytes); });
    WriteData(SaveFile(), bytes);
  }
};

/// The preferences, and the stores that are kept in them. Where the file is whole, the preferences must read back
/// every entry as it was written, and each store that holds a map, damaged as values, that map.
class StoresTarget : public StartOnDamage {
 public:
  using StartOnDamage::StartOnDamage;

  static std::vector<std::string> Refusals(Driver& driver) {
    return Joined(std::array{DamagedPreferences(driver.options.dataFolder / "preferences")}, kStoreRefusals,
                  kRemoteRefusals, kPromotionRefusals);
  }

 private:
  void Damage() override {
    using namespace KobbinModule::Encryptor;
    if (mutator.OneIn(4)) return WriteData("preferences", mutator.Bytes(preferences));

    Platform::Preferences& kept = driver.device->preferences;
    std::vector<std::string> keys;
    Value::Map stores;  ///< As written, by key.
    for (const std::string_view line : Split(preferences, '\n')) {
      if (line.find('=') == std::string_view::npos) continue;  // The line that counts them.
      const size_t start = line.find(':') + 1;
      const std::string& key = keys.emplace_back(line.substr(start, line.find('=') - start));
      const std::string text = kept.GetString(key);
      constexpr size_t kShortestStore = 256;
      if (text.size() >= kShortestStore) {
        const Value values = DecodedStore(text, passphrase);
        const Value damaged = mutator.Tree(values, 1 + mutator.Below(8));
        kept.SetString(key, ToBase64(Encrypt(ToBinary(damaged), passphrase)));
        // A store is a map, and its reader refuses anything else.
        if (damaged.If<Value::Map>()) stores[key] = damaged;
      } else if (mutator.OneIn(3)) {
        text.empty() ? kept.SetInt(key, mutator.Int()) : kept.SetString(key, mutator.Bytes(text));
      }
    }
    kept.Flush();
    Platform::Preferences file(DataPath("preferences"), driver.device->files);
    ExpectReadAsWritten("the preferences", HeldIn(kept, keys), [&] { return readers.preferences(file, keys); });
    // On a run of no scene, which gives the stores their settings and reads the preferences as a start does.
    driver.device->ReloadPreferences();
    driver.Launch();
    for (const auto& [key, values] : stores) {
      ExpectReadAsWritten(fmt::format("the store {}", key), values, [&] { return readers.store(key); });
    }
    driver.Stop(false);
  }
};

/// The remote values, damaged as values and now and then as text. Where the text is whole, each value of its setting's
/// kind is what the game holds for the setting after the start, unless the game says that the setting kept its value.
class RemoteTarget : public StartOnDamage {
 public:
  using StartOnDamage::StartOnDamage;

  static std::vector<std::string> Refusals(Driver&) { return Joined(kRemoteRefusals, kPromotionRefusals); }

 private:
  void Damage() override {
    _written = mutator.Tree(remoteValues, 1 + mutator.Below(30));
    const std::string json = ToJson(_written);
    _isWhole = !mutator.OneIn(10);
    WriteData("remote-config.json", _isWhole ? json : mutator.Bytes(json));
    _errors.emplace();
  }

  void Check() override {
    const auto* written = _written.If<Value::Map>();
    if (!_isWhole || !written) return;
    Value::Map compared;
    for (const auto& [key, value] : *written) {
      const Value* setting = remoteValues.Find(key);
      const auto* text = value.If<std::string>();
      // JSON carries no text that is not UTF-8, and the game refuses a value of another kind than its setting's.
      if (!setting || setting->GetKind() != value.GetKind() || (text && !Mutator::IsWholeText(*text)) ||
          _errors->Holds(fmt::format("Remote setting \"{}\" keeps its value", key)))
        continue;
      compared[key] = value;
    }
    ExpectReadAsWritten("a file of remote values", compared, [&] {
      const Value::Map held = readers.remote();
      Value::Map read;
      for (const auto& [key, value] : compared) {
        if (const Value* found = held.Find(key)) read[key] = *found;
      }
      return read;
    });
  }

  Value _written;
  bool _isWhole = false;
  std::optional<LoggedErrors> _errors;
};

/// The formats under those files, with no game on top, and so many more cases a second. One case in eight is whole
/// input instead, which each reader must give back as it was written: as the store and the preferences are flushed,
/// such a case takes twice as long as another.
class FormatsTarget : public Target {
 public:
  FormatsTarget(Driver& running, const WholeReaders& wholeReaders) : Target(running, wholeReaders) {
    Do("advance\nraise onSave\npause\nresume");
    _save = Trevanik::SaveSystem::ContentOf(ReadData(SaveFile()));
    _saveValues = FromBinary(_save);
    _json = ToJson(_saveValues);
    _preferences = ReadData("preferences");
    _store = driver.device->preferences.GetString("Galvoy");
    _storeValues = KobbinModule::Kobbin::Preferences("Galvoy")->storedValues;
    _wholeStore = KobbinModule::Kobbin::Preferences(kWhole);
    // Entries of both kinds, texts as long as a store's, and a key and a text made of the file's own marks.
    for (const auto& [key, value] : _storeValues) {
      if (value.If<int32_t>() || value.If<std::string>()) _entries[key] = value;
    }
    _entries["Galvoy"] = _store;
    _entries["#0000abcd 5:sound=1\n"] = "entries 2\n6:=:#\n=";
  }

  static std::vector<std::string> Refusals(Driver& driver) {
    return {DamagedPreferences(driver.options.dataFolder / kDamaged),
            fmt::format("Error raised at deserialization process of the store {}: {{}}", kDamaged)};
  }

  void Finish() override {
    driver.device->preferences.Remove(kDamaged);
    driver.device->preferences.Remove(kWhole);
    driver.device->preferences.Flush();
  }

  void RunCase() override {
    if (mutator.OneIn(8)) return ReadWhole();
    ReadAndRewrite([&] { return readers.save(mutator.Bytes(_save)); });
    ReadAndRewrite([&] { return FromJson(mutator.Bytes(_json)); });
    WriteData(kDamaged, mutator.Bytes(_preferences));
    Platform::Preferences(DataPath(kDamaged), driver.device->files).Reload();
    // Where a damaged one is set aside; one case is not to see another's.
    fs::remove(DataPath(fmt::format("{0}.{0}1", kDamaged)));
    const std::string store = mutator.Bytes(_store);
    driver.device->preferences.SetString(kDamaged, store);
    KobbinModule::Kobbin::Preferences(kDamaged);
    // The store's owner takes whatever its decoder throws for a refusal; the decoder's cryptography refuses by a
    // runtime_error, and its format by a ValueError, which is one.
    ReadAndRewrite<std::runtime_error>([&] { return readers.storeText(store); });
  }

 private:
  /// What has been accepted must be fit to save and to load again. A reader refuses by throwing a `Refusal`, and
  /// anything else that it throws fails the case.
  template <class Refusal = ValueError>
  static void ReadAndRewrite(const std::function<Value()>& read) {
    Value value;
    try {
      value = read();
    } catch (const Refusal&) {
      return;
    }
    const std::string bytes = ToBinary(value);
    if (ToBinary(FromBinary(bytes)) != bytes) throw CommandError("it changes when saved again: " + ToJson(value));
  }

  void ReadWhole() {
    using namespace Trevanik::SaveSystem;
    const Value save = mutator.Whole(_saveValues, 1 + mutator.Below(30));
    ExpectReadAsWritten("a save", save, [&] { return readers.save(WithSum(ToBinary(save))); });

    const Value store = mutator.Whole(_storeValues, 1 + mutator.Below(30));
    _wholeStore->storedValues = store.AsMap();
    _wholeStore->Save();
    ExpectReadAsWritten("a store", store, [&] { return readers.store(kWhole); });

    const Value entries = mutator.Whole(_entries, 1 + mutator.Below(30));
    Platform::Preferences written(DataPath(kWhole), driver.device->files);
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries.AsMap()) {
      value.If<int32_t>() ? written.SetInt(key, value.AsInt()) : written.SetString(key, value.AsString());
      keys.push_back(key);
    }
    written.Flush();
    Platform::Preferences read(DataPath(kWhole), driver.device->files);
    ExpectReadAsWritten("a preferences file", entries, [&] { return readers.preferences(read, keys); });
  }

  /// The names of a preferences file, and of a store in the game's, that hold whole input, and of two that hold
  /// damaged input.
  static constexpr const char* kWhole = "whole";
  static constexpr const char* kDamaged = "damaged";

  std::string _save;
  Value _saveValues;
  std::string _json;
  std::string _preferences;
  std::string _store;
  Value::Map _storeValues;
  std::unique_ptr<KobbinModule::Kobbin> _wholeStore;
  Value::Map _entries;
};

class CatalogueTarget : public Target {
 public:
  CatalogueTarget(Driver& running, const WholeReaders& wholeReaders) : Target(running, wholeReaders) {
    Do("advance");
    HalvickModule::CrossPromoData data = HalvickModule::Halvick::Config()->crossPromoData.value();
    HalvickModule::CrossPromo& promo = data.Promos.value().begin()->second;
    promo.clickUrl = promo.impressionUrl = promo.videoUrl = "http://localhost/promo";
    promo.hrImages = promo.lrImages = {"http://localhost/a.png", "http://localhost/b.jpg"};
    promo.remoteVideoExtension = ".mp4";
    _catalogue = ToValue(data);
  }

  static std::vector<std::string> Refusals(Driver&) { return Joined(kPromotionRefusals); }

  void RunCase() override {
    using namespace HalvickModule;
    const std::string json = ToJson(mutator.Tree(_catalogue, 1 + mutator.Below(6)));
    try {
      Halvick::Config()->crossPromoData =
          FromValue<CrossPromoData>(FromJson(mutator.OneIn(3) ? mutator.Bytes(json) : json));
    } catch (const ValueError&) {
      return;
    }
    const CrossPromo* promo = mutator.OneIn(2) ? Halvick::GetPinnedPromo() : Halvick::GetRandomPromo();
    if (!promo) return;
    Halvick::LoadImage(*promo, static_cast<Resolution>(mutator.Below(3)), mutator.Int());
    Halvick::GetVideoPath(*promo);
    Halvick::GetLocalVideoPath(*promo);
    Halvick::DownloadVideo(*promo);
    Halvick::Click(*promo);
    driver.Step();
  }

 private:
  Value _catalogue;
};

/// For input that ends up in a Text.
class TextTarget : public Target {
 protected:
  TextTarget(Driver& running, const WholeReaders& wholeReaders) : Target(running, wholeReaders) {
    Do("advance");
    driver.content.AddText("fuzzPage.scene.yaml",
                           "Page: {Canvas: {}, children: {Document: {Rect: {}, Text: {}, MarkdownRenderer: {}}}}");
    document = Scenes::Load("fuzzPage").Roots().at(0)->object().GetComponentInChildren<MarkdownRenderer>();
  }

  void LayOut() {
    Text& text = *document->GetComponent<Text>();
    text.wrap = mutator.OneIn(2);
    text.shrink = mutator.OneIn(2);
    text.upperCase = mutator.OneIn(2);
    text.LinkAt(text.InkRect().Center());
  }

  Handle<MarkdownRenderer> document;
};

class MarkdownTarget : public TextTarget {
 public:
  MarkdownTarget(Driver& running, const WholeReaders& wholeReaders) : TextTarget(running, wholeReaders) {}

  void RunCase() override {
    const std::string source = mutator.Words(
        "# Title\n\nSome **bold**, *slanted* and `coded` words &copy; with a [link](https://a.b/c?d&amp;e).\n\n"
        "> Quoted\n\n- One\n  1. Two\n  2. Drei, größer\n\n---\n\n```\n<b>code</b>\n```\n",
        kMarkdownMarks);
    document->SetSource(mutator.OneIn(2) ? mutator.Bytes(source) : source);
    LayOut();
  }
};

/// The reader of the language files, given the damaged copy as though it had shipped so: a copy that differs from the
/// sum of the file that ships is copied again before it is read. One case in four is a whole file instead, which the
/// reader must give back as it was written.
class LanguageTarget : public TextTarget {
 public:
  LanguageTarget(Driver& running, const WholeReaders& wholeReaders)
      : TextTarget(running, wholeReaders),
        _english(ReadData(kCopy)),
        _sum(Localization::Vantrel::Config()->Md5Hashes.GetOr("en")) {
    for (const std::string_view line : Split(_english, '\n')) {
      const size_t equals = line.find(kEquals);
      if (equals != line.npos) _texts[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 3));
    }
    // A key and a text that hold the marks that a line is split and trimmed at.
    _texts["A key"] = " a = b ";
  }

  void RunCase() override {
    if (mutator.OneIn(4)) return ReadWhole();
    const std::string file = mutator.Words(_english, kLanguageMarks);
    const std::string damaged = mutator.OneIn(2) ? mutator.Bytes(file) : file;
    Install(damaged);
    Localization::DefaultLocalizeService service;
    service.Change("en");
    CheckInstalled(damaged);
    for (const std::string_view line : Split(_english, '\n')) {
      document->GetComponent<Text>()->text = service.Get(std::string(line.substr(0, line.find(' '))));
      LayOut();
    }
  }

  void Finish() override {
    WriteData(kCopy, _english);
    Ship(_sum);
  }

 private:
  static constexpr const char* kCopy = "Languages/en.txt";
  static constexpr std::string_view kEquals = " = ";

  /// Puts a file in the place of the English one, as though it had shipped so.
  void Install(const std::string& file) const {
    WriteData(kCopy, file);
    Ship(Platform::Md5Text(file));
  }

  void CheckInstalled(const std::string& file) const {
    if (ReadData(kCopy) != file) throw CommandError("the reader was given the file that ships, not the fuzzed one");
  }

  /// A file as a translator could have written it: a line for each key that holds no "=" and each text that is not
  /// empty, ended as any system ends lines, after a byte order mark or not.
  void ReadWhole() {
    constexpr std::string_view kLineEnds[] = {"\n", "\r\n", "\r"};
    const std::string_view end = mutator.Pick(kLineEnds);
    std::string file = mutator.OneIn(2) ? "\xef\xbb\xbf" : "";
    Value::Map written;
    std::vector<std::string> keys;
    const Value texts = mutator.Whole(_texts, 1 + mutator.Below(6));
    for (const auto& [key, value] : texts.AsMap()) {
      const std::string& text = value.AsString();
      if (key.find_first_of("=\r\n") != key.npos || text.empty() || text.find_first_of("\r\n") != text.npos) continue;
      file += fmt::format("{}{}{}{}", key, kEquals, text, end);
      written[key] = text;
      keys.push_back(key);
    }
    Install(file);
    ExpectReadAsWritten("a language file", written, [&] {
      Value::Map read = readers.language("en", keys);
      CheckInstalled(file);
      return read;
    });
  }

  void Ship(const std::string& sum) const {
    Localization::Vantrel::Config()->Md5Hashes["en"] = sum;
    driver.device->preferences.SetString("PlayerPrefsLangImported_en", sum);
  }

  std::string _english;
  std::string _sum;
  Value::Map _texts;  ///< Of the English file, by key.
};

/// One damaged file among the game's own. Nothing but a ContentError may come of loading it.
class ContentTarget : public Target {
 public:
  ContentTarget(Driver& running, const WholeReaders& wholeReaders) : Target(running, wholeReaders) {
    for (const auto& entry : fs::recursive_directory_iterator(driver.options.contentFolder)) {
      if (entry.path().extension() == ".yaml") _files.push_back(entry.path());
    }
    std::sort(_files.begin(), _files.end());
  }

  void RunCase() override {
    const fs::path& file = mutator.Pick(_files);
    const std::string name = file.lexically_relative(driver.options.contentFolder);
    const std::string sound = Platform::ReadFile(file).value();
    const std::string damaged = mutator.OneIn(5) ? mutator.Bytes(sound) : mutator.Words(sound, kYamlMarks);
    WriteData("damaged.yaml", damaged);
    driver.Stop(false);
    driver.content.AddText(name, damaged);
    try {
      driver.Launch();
      PerRun<ContentLibrary>().CheckAll();
    } catch (const ContentError&) {
    }
    driver.Stop(false);
    driver.content.AddText(name, sound);
  }

 private:
  std::vector<fs::path> _files;
};

struct Fuzzer {
  std::unique_ptr<Target> (*make)(Driver&, const WholeReaders&);
  std::vector<std::string> (*refusals)(Driver&);
};

template <class Kind>
Fuzzer Of() {
  return {[](Driver& driver, const WholeReaders& readers) -> std::unique_ptr<Target> {
            return std::make_unique<Kind>(driver, readers);
          },
          Kind::Refusals};
}

/// `fuzz TARGET CASES`. With --data-dir, the files of a case that fails stay there to be looked at.
void Fuzz(Driver& driver, Command& command, const WholeReaders& readers) {
  const OrderedMap<std::string, Fuzzer> fuzzers{
      {"save", Of<SaveTarget>()},         {"stores", Of<StoresTarget>()},       {"remote", Of<RemoteTarget>()},
      {"formats", Of<FormatsTarget>()},   {"catalogue", Of<CatalogueTarget>()}, {"language", Of<LanguageTarget>()},
      {"markdown", Of<MarkdownTarget>()}, {"content", Of<ContentTarget>()}};
  const Fuzzer* fuzzer = fuzzers.Find(command.Word(0));
  if (!fuzzer) throw CommandError("expected save, stores, remote, formats, catalogue, language, markdown or content");

  const int cases = static_cast<int>(command.Number(1, {1, 1'000'000, true}));
  // A damaged address could name any host.
  driver.device->http.isOffline = true;
  driver.TolerateErrors(Refusing(fuzzer->refusals(driver)));
  const std::unique_ptr<Target> target = fuzzer->make(driver, readers);
  for (int number = 1; number <= cases; ++number) {
    command.answer["cases"] = number;
    target->RunCase();
    // What the case set off runs in its own frame, and what that logs counts against the case.
    if (driver.IsRunning()) driver.Step();
  }
  target->Finish();
}

}  // namespace

WholeReaders GameReaders() {
  return {.preferences =
              [](Platform::Preferences& file, const std::vector<std::string>& keys) {
                file.Reload();
                return HeldIn(file, keys);
              },
          .store = [](const std::string& name) { return KobbinModule::Kobbin::Preferences(name)->storedValues; },
          .language =
              [](const std::string& code, const std::vector<std::string>& keys) {
                Localization::DefaultLocalizeService service;
                service.Change(code);
                Value::Map texts;
                for (const std::string& key : keys) {
                  if (std::optional<std::string> found = service.TryGet(key)) texts[key] = std::move(*found);
                }
                return texts;
              },
          .save = [](std::string_view bytes) { return FromBinary(Trevanik::SaveSystem::ContentOf(bytes)); },
          .storeText =
              [](std::string_view text) {
                return DecodedStore(text, OVUtility::LoadConfig<KobbinModule::KobbinConfig>()->passphrase);
              },
          .remote = [] { return GalvoyModule::Galvoy::Instance().Cache(); }};
}

void AddFuzzCommand(Driver& driver, WholeReaders readers) {
  driver.AddCommand(
      "fuzz", [readers = std::move(readers)](Driver& running, Command& command) { Fuzz(running, command, readers); },
      false);
}

void AddFuzzCommand(Driver& driver) { AddFuzzCommand(driver, GameReaders()); }

}  // namespace Driving
