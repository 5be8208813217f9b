#include <fstream>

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

/// What the game's readers log as they refuse damaged input and go on without it: a value kept, an entry or a file set
/// aside, a store started anew. Every fuzzer allows all of them, since damage reaches more readers than the one that is
/// fed: the remote values are cached in a store, the stores are kept in the preferences, and the catalogue of
/// promotions is a remote value.
constexpr const char* kRefusals[] = {
    // A save, a preferences file, a store or a record of downloads that cannot be read, and what the stores' owners
    // say of it.
    "is damaged", "Error raised at deserialization process", "kobbin: CorruptedFile",
    // Items of a save that the game does not know.
    "ITEM COULD NOT BE LOADED", "ITEM IS NULL",
    // A value of another kind, or outside what its field holds: the field keeps its value, and a cached one is fetched
    // anew.
    "has another type", "expected a", "is out of range", "log flags range", "no such ", "keeps its value", "Re-adding",
    // Remote values, or a value that holds JSON, that cannot be parsed: malformed, too wide, nested too deep.
    "remote-config.json cannot be read", "Error occured while Fetch", "parse error", "number overflow",
    "nested too deep", "Couldn't parse",
    // Settings that a value turns off or leaves unusable.
    "is not enabled!", "Cannot find a", "App Token is invalid",
    // The promotions' refusals of their catalogue, its addresses and its files, which never come offline.
    "[HALVICK] PromoData is", "[HALVICK] The cross-promotion catalogue has no table", "[HALVICK] localImagePath is",
    "[HALVICK] No video promotion", "[HALVICK] No local video promotion", "[HALVICK] Video path for",
    "[HALVICK] Video file for", "[HALVICK] Couldn't download"};

/// Feeds damaged input to one of the game's readers. A case fails by crashing, by throwing, or by an error that no
/// reader means.
class Target {
 public:
  explicit Target(Driver& running) : driver(running), mutator(running.options.runtime.seed) {}
  virtual ~Target() = default;
  virtual void RunCase() = 0;
  /// After the last case has passed: puts back what the cases damaged, so that the next command starts sound.
  virtual void Finish() {}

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

  Driver& driver;
  Mutator mutator;
};

/// Starts the real game on a player's files, one of them damaged. It must reach a level, the menu and a level again.
class StartOnDamage : public Target {
 public:
  explicit StartOnDamage(Driver& running) : Target(running) {
    Do("advance\nplay skilled\nlevel 8\nplay skilled\nearn 9000");
    BrowseMenu();
    passphrase = OVUtility::LoadConfig<KobbinModule::KobbinConfig>()->passphrase;
    remoteValues = GalvoyModule::Galvoy::Instance().DefaultRemoteVariables;
    driver.Stop(true);
    save = ReadData("Xsave");
    preferences = ReadData("preferences");
    remoteSettings = Platform::ReadFile(DataPath("remote-config.json"));
  }

  void Finish() final {
    driver.Stop(false);
    WriteData("Xsave", save);
    WriteData("preferences", preferences);
    std::error_code ignored;
    remoteSettings ? WriteData("remote-config.json", *remoteSettings)
                   : void(fs::remove(DataPath("remote-config.json"), ignored));
    driver.device->preferences.Reload();
  }

  void RunCase() final {
    driver.Stop(false);
    WriteData("Xsave", save);
    WriteData("preferences", preferences);
    driver.device->preferences.Reload();
    Damage();
    driver.device->preferences.Reload();
    Do("advance");
    if (mutator.OneIn(3)) Do("play skilled 90");
    BrowseMenu();
    Do("raise onSave");
  }

 protected:
  virtual void Damage() = 0;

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
  using StartOnDamage::StartOnDamage;

  void Damage() override {
    // Written without a sum, as older saves were, so that what the bytes still decode to reaches the game.
    const int edits = 1 + mutator.Below(30);
    const std::string content(Trevanik::SaveSystem::ContentOf(save));
    WriteData("Xsave", mutator.OneIn(10) ? mutator.Bytes(content) : ToBinary(mutator.Tree(FromBinary(content), edits)));
  }
};

/// The preferences, and the stores that are kept in them.
class StoresTarget : public StartOnDamage {
  using StartOnDamage::StartOnDamage;

  void Damage() override {
    using namespace KobbinModule::Encryptor;
    if (mutator.OneIn(4)) return WriteData("preferences", mutator.Bytes(preferences));

    Platform::Preferences& kept = driver.device->preferences;
    for (const std::string_view line : Split(preferences, '\n')) {
      if (line.find('=') == std::string_view::npos) continue;  // The line that counts them.
      const size_t start = line.find(':') + 1;
      const std::string key(line.substr(start, line.find('=') - start));
      const std::string text = kept.GetString(key);
      constexpr size_t kShortestStore = 256;
      if (text.size() >= kShortestStore) {
        const Value values = FromBinary(Decrypt(FromBase64(text), passphrase), Trailing::Ignored);
        kept.SetString(key, ToBase64(Encrypt(ToBinary(mutator.Tree(values, 1 + mutator.Below(8))), passphrase)));
      } else if (mutator.OneIn(3)) {
        text.empty() ? kept.SetInt(key, mutator.Int()) : kept.SetString(key, mutator.Bytes(text));
      }
    }
    kept.Flush();
  }
};

class RemoteTarget : public StartOnDamage {
  using StartOnDamage::StartOnDamage;

  void Damage() override {
    const std::string json = ToJson(mutator.Tree(remoteValues, 1 + mutator.Below(30)));
    WriteData("remote-config.json", mutator.OneIn(10) ? mutator.Bytes(json) : json);
  }
};

/// The formats under those files, with no game on top, and so many more cases a second.
class FormatsTarget : public Target {
 public:
  explicit FormatsTarget(Driver& running) : Target(running) {
    Do("advance\nraise onSave\npause\nresume");
    _save = Trevanik::SaveSystem::ContentOf(ReadData("Xsave"));
    _json = ToJson(FromBinary(_save));
    _preferences = ReadData("preferences");
    _store = driver.device->preferences.GetString("Galvoy");
  }

  void RunCase() override {
    ReadAndRewrite([&] { return FromBinary(mutator.Bytes(_save)); });
    ReadAndRewrite([&] { return FromJson(mutator.Bytes(_json)); });
    WriteData("damaged", mutator.Bytes(_preferences));
    Platform::Preferences(DataPath("damaged"), driver.device->files).Reload();
    // Where a damaged one is set aside; one case is not to see another's.
    fs::remove(DataPath("damaged.damaged1"));
    driver.device->preferences.SetString("damaged", mutator.Bytes(_store));
    KobbinModule::Kobbin::Preferences("damaged");
  }

 private:
  /// What has been accepted must be fit to save and to load again.
  static void ReadAndRewrite(const std::function<Value()>& read) {
    Value value;
    try {
      value = read();
    } catch (const ValueError&) {
      return;
    }
    const std::string bytes = ToBinary(value);
    if (ToBinary(FromBinary(bytes)) != bytes) throw CommandError("it changes when saved again: " + ToJson(value));
  }

  std::string _save;
  std::string _json;
  std::string _preferences;
  std::string _store;
};

class CatalogueTarget : public Target {
 public:
  explicit CatalogueTarget(Driver& running) : Target(running) {
    Do("advance");
    HalvickModule::CrossPromoData data = HalvickModule::Halvick::Config()->crossPromoData.value();
    HalvickModule::CrossPromo& promo = data.Promos.value().begin()->second;
    promo.clickUrl = promo.impressionUrl = promo.videoUrl = "http://localhost/promo";
    promo.hrImages = promo.lrImages = {"http://localhost/a.png", "http://localhost/b.jpg"};
    promo.remoteVideoExtension = ".mp4";
    _catalogue = ToValue(data);
  }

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
  explicit TextTarget(Driver& running) : Target(running) {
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
  explicit MarkdownTarget(Driver& running) : TextTarget(running) {}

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
/// sum of the file that ships is copied again before it is read.
class LanguageTarget : public TextTarget {
 public:
  explicit LanguageTarget(Driver& running)
      : TextTarget(running), _english(ReadData(kCopy)), _sum(Localization::Vantrel::Config()->Md5Hashes.GetOr("en")) {}

  void RunCase() override {
    const std::string file = mutator.Words(_english, kLanguageMarks);
    const std::string damaged = mutator.OneIn(2) ? mutator.Bytes(file) : file;
    WriteData(kCopy, damaged);
    Ship(Platform::Md5Text(damaged));
    Localization::DefaultLocalizeService service;
    service.Change("en");
    if (ReadData(kCopy) != damaged) throw CommandError("the reader was given the file that ships, not the damaged one");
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

  void Ship(const std::string& sum) const {
    Localization::Vantrel::Config()->Md5Hashes["en"] = sum;
    driver.device->preferences.SetString("PlayerPrefsLangImported_en", sum);
  }

  std::string _english;
  std::string _sum;
};

/// One damaged file among the game's own. Nothing but a ContentError may come of loading it.
class ContentTarget : public Target {
 public:
  explicit ContentTarget(Driver& running) : Target(running) {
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

template <class Kind>
std::unique_ptr<Target> Make(Driver& driver) {
  return std::make_unique<Kind>(driver);
}

/// `fuzz TARGET CASES`. With --data-dir, the files of a case that fails stay there to be looked at.
void Fuzz(Driver& driver, Command& command) {
  const OrderedMap<std::string, std::unique_ptr<Target> (*)(Driver&)> makers{
      {"save", Make<SaveTarget>},         {"stores", Make<StoresTarget>},       {"remote", Make<RemoteTarget>},
      {"formats", Make<FormatsTarget>},   {"catalogue", Make<CatalogueTarget>}, {"language", Make<LanguageTarget>},
      {"markdown", Make<MarkdownTarget>}, {"content", Make<ContentTarget>}};
  const auto make = makers.GetOr(command.Word(0));
  if (!make) throw CommandError("expected save, stores, remote, formats, catalogue, language, markdown or content");

  const int cases = static_cast<int>(command.Number(1, {1, 1'000'000, true}));
  // A damaged address could name any host.
  driver.device->http.isOffline = true;
  for (const char* refusal : kRefusals) driver.TolerateError(refusal);
  const std::unique_ptr<Target> target = make(driver);
  for (int number = 1; number <= cases; ++number) {
    command.answer["cases"] = number;
    target->RunCase();
    // What the case set off runs in its own frame, and what that logs counts against the case.
    if (driver.IsRunning()) driver.Step();
  }
  target->Finish();
}

}  // namespace

void AddFuzzCommand(Driver& driver) { driver.AddCommand("fuzz", Fuzz, false); }

}  // namespace Driving
