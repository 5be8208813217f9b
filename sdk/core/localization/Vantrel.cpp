/*
 * Keeps the active language, loads its texts and announces changes. SetService stores the service
 * and starts the package, which takes the stored language, else the device's, else the default. A
 * change updates the shared PackageState first, then has the registered helpers load their data,
 * and raises the event last, so that listeners look up new texts. DefaultLocalizeService reads a
 * language from the copy in the data folder while that matches the configured sum, and otherwise
 * from the file that ships, which it copies again.
 */
#include "sdk/core/localization/Vantrel.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/Hash.h"

namespace OrvalleGames::Localization {
namespace {

namespace fs = std::filesystem;

constexpr const char* kActiveLanguageKey = "PrefActiveLanguage";
constexpr const char* kFirstStartKey = "PlayerPrefsFirstLangInitialization";

// The helpers are not owned: they add themselves when constructed, and each handle is tested
// before use.
struct PackageState {
  std::string activeLanguageCode;
  std::vector<Handle<BaseLocalizeHelper>> helpers;
  Event<const std::string&> onLanguageChange;
};

Logger& PackageLogger() { return Logging::GetLogger("Vantrel", Vantrel::LogLevel); }

fs::path WritableFolder() { return TheDevice().DataFolder() / "Languages"; }
fs::path WritableFile(const std::string& code) { return WritableFolder() / (code + ".txt"); }
fs::path ReadOnlyFile(const std::string& code) { return TheDevice().ReadOnlyFolder() / "Languages" / (code + ".txt"); }
std::string ImportedKey(const std::string& code) { return "PlayerPrefsLangImported_" + code; }

std::string ReadExisting(const fs::path& path) {
  std::optional<std::string> bytes = Platform::ReadFile(path);
  if (!bytes) throw Platform::FileError("there is no file " + path.string());
  return std::move(*bytes);
}

/// The player's copy of a language file when it was copied from the file that ships now, is whole and can be read;
/// none otherwise.
std::optional<std::string> CurrentCopy(const std::string& code, const std::string& hash, Logger* logger) {
  const Platform::Preferences& preferences = TheDevice().preferences;
  // Has is asked too, because a language without a configured sum has an empty hash, which a
  // missing preference could seem to equal.
  const bool isCurrent = preferences.Has(ImportedKey(code)) && preferences.GetString(ImportedKey(code)) == hash;
  if (!isCurrent) return std::nullopt;
  std::optional<std::string> text;
  std::string fault;
  try {
    text = Platform::ReadFile(WritableFile(code));
  } catch (const Platform::FileError& error) {
    fault = fmt::format("cannot be read ({})", error.what());
  }
  // A copy that was cut or changed on the disk would otherwise stay so until the next version of its file.
  if (text && !hash.empty() && Platform::Md5Text(*text) != hash) fault = "differs from its recorded sum";
  // A copy that does not exist is no fault: it gives none without a warning.
  if (fault.empty()) return text;
  // Translations passes no logger, since it copies nothing.
  if (logger) {
    logger->Warning(
        fmt::format("The copy of Languages/{}.txt in the data folder {}, and is copied again", code, fault));
  }
  return std::nullopt;
}

/// At the first start on an installation, so that no copy that an earlier one made is taken for current. Removes
/// only the copies that the game writes: the folder may hold the player's own files, and its name may be one of them.
void ResetWritableFolderOnce(const LanguageConfig& config) {
  if (TheDevice().preferences.Has(kFirstStartKey)) return;
  std::error_code ignored;
  for (const Locale& locale : config.locales) {
    // symlink_status does not follow links, so a link or a folder that bears a copy's name stays.
    if (fs::is_regular_file(fs::symlink_status(WritableFile(locale.code), ignored))) {
      fs::remove(WritableFile(locale.code), ignored);
    }
  }
  fs::create_directories(WritableFolder(), ignored);
  // Set last, so that a start that is cut short before this repeats the removal. Errors above do
  // not hold it back.
  TheDevice().preferences.SetInt(kFirstStartKey, 1);
}

// In UTF-8 each byte after a character's first has the form 10xxxxxx. For "é", bytes C3 A9, this
// holds for A9 and not for C3.
bool IsContinuationByte(char byte) { return (byte & 0xc0) == 0x80; }

// Takes off a whole UTF-8 character: the first byte, then the continuation bytes that belong to
// it.
std::string_view WithoutFirstCharacter(std::string_view text) {
  if (!text.empty()) text.remove_prefix(1);
  while (!text.empty() && IsContinuationByte(text.front())) text.remove_prefix(1);
  return text;
}

// From the back the continuation bytes come first, and the character's leading byte goes after
// them.
std::string_view WithoutLastCharacter(std::string_view text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return text;
}

/// The lines of a language file, without a byte order mark.
std::vector<std::string_view> LanguageLines(std::string& text) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  // "\r\n" becomes two line ends, and the empty line between them is dropped later because it has
  // no '='.
  text = ReplaceAll(text, "\r", "\n");
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  // The lines are views into the caller's string, which must outlive them unchanged.
  return Split(text, '\n');
}

/// "key = text"; none for a line that is no translation.
std::optional<std::pair<std::string, std::string_view>> TranslationOf(std::string_view line) {
  // The first '=' divides the line, so a text may contain others: "a = b = c" gives "a" and "b =
  // c".
  const size_t equals = line.find('=');
  if (equals == line.npos || equals == 0) return std::nullopt;
  // Exactly one character goes on each side of the '=', whatever it is: "key = text" gives "key"
  // and "text", but "key=text" would give "ke" and "ext".
  return std::pair(std::string(WithoutLastCharacter(line.substr(0, equals))),
                   WithoutFirstCharacter(line.substr(equals + 1)));
}

}  // namespace

std::vector<Locale> LanguageConfig::ActiveLocales() const {
  std::vector<Locale> active = locales;
  // A locale without an entry in the settings counts as not offered.
  std::erase_if(active, [this](const Locale& locale) { return !ActiveLocaleSettings.GetOr(locale.name); });
  return active;
}

// The pointer leads into `locales`, and holds only until that vector changes.
const Locale* LanguageConfig::GetLocale(std::string_view code) const {
  for (const Locale& locale : locales) {
    if (locale.code == code) return &locale;
  }
  return nullptr;
}

const Locale* LanguageConfig::GetLocaleByName(std::string_view name) const {
  for (const Locale& locale : locales) {
    if (locale.name == name) return &locale;
  }
  return nullptr;
}

void LanguageConfig::OnValidate() {
  const Locale* fallback = GetLocaleByName(DefaultLanguage);
  validationError = fallback ? "" : "Default Language Does Not Exist!";
  // Without a valid default the other derived fields stay as they are.
  if (!fallback) return;
  DefaultLanguageCode = fallback->code;

  const OrderedMap<std::string, bool> old = std::exchange(ActiveLocaleSettings, {});
  // Rebuilt in the order of the locales: entries of removed languages go, and new ones start off.
  // With English and French as locales, an old {English: on, German: on} becomes {English: on,
  // French: off}.
  for (const Locale& locale : locales) ActiveLocaleSettings[locale.name] = old.GetOr(locale.name);
  for (const auto& [name, font] : SpecialFonts) {
    if (!GetLocaleByName(name)) validationError += "Font " + name + " does not exist\n";
  }
  // The default has to be offered, since Change falls back to it without testing that.
  if (!std::exchange(ActiveLocaleSettings[DefaultLanguage], true)) {
    GetLogger(*this).Warning("Default Language Set to Active.");
  }
}

void LanguageConfig::Validate(ContentCheck& check) const {
  check.Require(validationError.empty(), "locales", "every language that is named: " + validationError);
  // A sum that is not its file's would have every start find the player's copy damaged and copy it again.
  for (const auto& [code, hash] : Md5Hashes) {
    const std::string name = fmt::format("Languages/{}.txt", code);
    std::optional<std::string> text;
    try {
      text = Platform::ReadFile(ReadOnlyFile(code));
    } catch (const Platform::FileError&) {
    }
    // A missing file and one that cannot be read both end here.
    if (!text) {
      check.Require(false, "Md5Hashes", fmt::format("a file {} for {}", name, code));
    } else if (const std::string sum = Platform::Md5Text(*text); sum != hash) {
      check.Require(false, "Md5Hashes", fmt::format("the sum of {}, {}, for {}", name, sum, code));
    }
  }
}

// Registering loads nothing: a helper made after the language was set takes one at the next change
// or through InitializeDefault.
BaseLocalizeHelper::BaseLocalizeHelper() { PerRun<PackageState>().helpers.push_back(this); }

void BaseLocalizeHelper::InitializeDefault() {
  Change(TheDevice().preferences.GetString(kActiveLanguageKey, TheDevice().info.language));
}

void BaseLocalizeHelper::Change(std::string newLanguage) {
  const LanguageConfig* config = Vantrel::Config();
  if (!config || newLanguage == _activeLanguage) return;

  const Locale* locale = config->GetLocale(newLanguage);
  if (!locale || !config->ActiveLocaleSettings.GetOr(locale->name)) {
    GetLogger(*this).Warning(fmt::format("Selected Language {} is not among active locales, resetting to default {}.",
                                         newLanguage, config->DefaultLanguageCode));
    newLanguage = config->DefaultLanguageCode;
  }
  // LoadData may lead back here; such a nested change is dropped.
  if (std::exchange(_isBusy, true)) return;
  Guarded(nullptr, [&] { LoadData(newLanguage); });
  _isBusy = false;

  // Assigned only after the load, so during LoadData ActiveLanguage still gives the old code. If
  // "xx" was refused while "en", the default, was active, "en" has been loaded again and there is
  // nothing to store.
  if (std::exchange(_activeLanguage, newLanguage) == newLanguage) return;
  TheDevice().preferences.SetString(kActiveLanguageKey, newLanguage);
}

void Vantrel::SetService(const std::string& name, std::unique_ptr<ILocalizeService> service) {
  // The first service stays; a later one is refused and destroyed on return.
  if (Instance()->MainService) {
    return PackageLogger().Error("Cannot register " + name + ", localization service has already been initialized.");
  }
  Instance()->MainService = std::move(service);
  PackageLogger().Debug(name + " is registered as sole service Vantrel");
  // Must follow the assignment above, because Initialize fails without a service.
  Instance()->Initialize();
}

const std::string& Vantrel::ActiveLanguageCode() { return PerRun<PackageState>().activeLanguageCode; }

Font* Vantrel::SpecialFont() {
  const Locale* locale = Config() ? Config()->GetLocale(ActiveLanguageCode()) : nullptr;
  // A locale without a font of its own gets the default font. Null comes back when there is no
  // config or the active code is no locale.
  return locale ? Config()->SpecialFonts.GetOr(locale->name, Config()->DefaultFont) : nullptr;
}

Event<const std::string&>& Vantrel::OnLanguageChange() { return PerRun<PackageState>().onLanguageChange; }

void Vantrel::InvokeLanguageChange(const std::string& code) {
  PackageState& state = PerRun<PackageState>();
  // The code is stored before anyone is told, and a repeat of the active one ends here without an
  // announcement.
  if (std::exchange(state.activeLanguageCode, code) == code) return;
  // Iterates over a copy, since a helper constructed during a change would add itself to the list
  // and invalidate the iteration.
  for (const Handle<BaseLocalizeHelper>& helper : std::vector(state.helpers)) {
    if (helper) helper->Change(code);
  }
  // After the helpers, so that listeners do not read texts of the old language.
  if (Instance()->MainService) Instance()->MainService->InvokeLanguageChangeWhenReady();
}

// Raises a copy, since a subscriber that changes the language would otherwise alter the string
// under those called after it.
void Vantrel::InvokeLanguageChange() { OnLanguageChange().Raise(std::string(ActiveLanguageCode())); }

bool Vantrel::ChangeLanguageByCode(const std::string& code) {
  if (!Config() || !Config()->GetLocale(code)) {
    PackageLogger().Error("Cannot find a " + code + " in existing locales.");
    return false;
  }
  InvokeLanguageChange(code);
  // Also true when that language was active already.
  return true;
}

void Vantrel::InitializeDefault() {
  const std::string& deviceLanguage = TheDevice().info.language;
  // A device set to "fr" gives "fr" if that is a locale, else the default code. It counts only
  // while no language is stored.
  const std::string fallback = Config()->GetLocale(deviceLanguage) ? deviceLanguage : Config()->DefaultLanguageCode;
  ChangeLanguageByCode(TheDevice().preferences.GetString(kActiveLanguageKey, fallback));
}

void Vantrel::Initialize(ResultCallback setResult) {
  if (State().Get() == InitializationResult::Initialized) return;
  if (!Config()) PackageLogger().Error("LanguageConfig does not exist.");
  if (!Config() || !MainService) return setResult(InitializationResult::FailedToInitialize);

  // Has to come before the language is loaded, or it would remove the copy that the load has just
  // made.
  ResetWritableFolderOnce(*Config());
  InitializeDefault();
  setResult(InitializationResult::Initialized);
}

void DefaultLocalizeService::Inject() {
  Vantrel::SetService("DefaultLocalizeService", std::make_unique<DefaultLocalizeService>());
}

// Looks only in the loaded language; a key that its file lacks gives none, with no turn to the
// default language.
std::optional<std::string> DefaultLocalizeService::TryGet(const std::string& key) const {
  const auto found = _translations.find(key);
  return found == _translations.end() ? std::nullopt : std::optional(found->second);
}

void DefaultLocalizeService::LoadData(const std::string& code) {
  const OrderedMap<std::string, std::string>& hashes = Vantrel::Config()->Md5Hashes;
  if (!hashes.Contains(code)) GetLogger(*this).Warning("Md5Hashes has no entry for " + code);
  // Empty without an entry: a copy once made is then kept, and its sum is not checked.
  const std::string hash = hashes.GetOr(code);

  // AddLine keeps the first text of a key, so texts left from the old language would win over the
  // new ones. If the load fails, the table stays empty.
  _translations.clear();
  try {
    std::optional<std::string> text = CurrentCopy(code, hash, &GetLogger(*this));
    if (!text) text = ImportLanguage(code, hash);
    for (const std::string_view line : LanguageLines(*text)) AddLine(line);
  } catch (const Platform::FileError& error) {
    GetLogger(*this).Error(error.what());
  }
}

std::string DefaultLocalizeService::ImportLanguage(const std::string& code, const std::string& hash) {
  // Outside the try, so that a missing shipped file reaches LoadData, which logs it.
  std::string text = ReadExisting(ReadOnlyFile(code));
  try {
    TheDevice().files.Write(WritableFile(code), text);
    // Recorded only after the write has succeeded; otherwise a failed copy could pass for current.
    TheDevice().preferences.SetString(ImportedKey(code), hash);
  } catch (const Platform::FileError& error) {
    // Such as on a full disk: the file that ships serves until a copy can be made, which the next load tries again.
    Log::Write(Log::Level::Info, error.what());
  }
  return text;
}

OrderedMap<std::string, std::string> DefaultLocalizeService::Translations(const std::string& code) {
  const std::string hash = Vantrel::Config() ? Vantrel::Config()->Md5Hashes.GetOr(code) : "";
  std::optional<std::string> text = CurrentCopy(code, hash, nullptr);
  // A language with no file at all gives an empty result.
  if (!text) text = Platform::ReadFile(ReadOnlyFile(code)).value_or("");
  OrderedMap<std::string, std::string> translations;
  for (const std::string_view line : LanguageLines(*text)) {
    const auto translation = TranslationOf(line);
    // The same rules as in AddLine, and to be changed together with them: of "a = ", "a = x" and
    // "a = y", both keep "x".
    if (translation && !translation->second.empty() && !translations.Contains(translation->first)) {
      translations[translation->first] = std::string(translation->second);
    }
  }
  return translations;
}

void DefaultLocalizeService::AddLine(std::string_view line) {
  const auto translation = TranslationOf(line);
  // Lines without an '=', such as blank ones, are passed over without a warning.
  if (!translation) return;
  const auto& [key, text] = *translation;
  if (text.empty()) return GetLogger(*this).Warning(fmt::format("Empty translation: {}", line));
  // emplace leaves an existing entry alone, so the first text of a repeated key stays.
  if (!_translations.emplace(key, text).second) GetLogger(*this).Warning("Repeated key: " + key);
}

}  // namespace OrvalleGames::Localization
