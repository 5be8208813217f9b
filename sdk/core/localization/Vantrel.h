#pragma once

#include <unordered_map>

#include "sdk/core/Config.h"
#include "sdk/core/Singleton.h"

namespace Engine {
class Font;
}

namespace OrvalleGames::Localization {

struct Locale {
  std::string code;  ///< "en".
  std::string name;  ///< In English.

  RECORD(FIELDS(code, name))
};

/// The languages: which there are, which are offered, their fonts and the versions of their files.
class LanguageConfig : public ConfigAsset {
 public:
  std::vector<Locale> ActiveLocales() const;
  const Locale* GetLocale(std::string_view code) const;
  const Locale* GetLocaleByName(std::string_view name) const;

  /// Brings the derived fields into line after an edit, and describes what is wrong in validationError.
  void OnValidate();
  void Validate(ContentCheck& check) const override;

  LogFlags LogLevel = LogFlags::Warning | LogFlags::Error;
  std::vector<Locale> locales;
  OrderedMap<std::string, bool> ActiveLocaleSettings;  ///< By name.
  OrderedMap<std::string, Font*> SpecialFonts;         ///< By name.
  OrderedMap<std::string, std::string> Md5Hashes;      ///< By code. A file is copied anew when its entry changes.
  Handle<Font> DefaultFont;
  std::string DefaultLanguage = "English";
  std::string DefaultLanguageCode = "en";
  std::string validationError;

 private:
  void OnLoaded() override { OnValidate(); }

  REFLECT(LanguageConfig, ConfigAsset,
          FIELDS(LogLevel, locales, ActiveLocaleSettings, SpecialFonts, Md5Hashes, DefaultFont, DefaultLanguage))
};

/// Answers lookups in a language of its own.
class ILocalizeHelper {
 public:
  virtual ~ILocalizeHelper() = default;

  virtual const std::string& ActiveLanguage() const = 0;
  /// Takes the language that was used last, or else the device's.
  virtual void InitializeDefault() = 0;
  virtual std::optional<std::string> TryGet(const std::string& key) const = 0;
  std::string Get(const std::string& key, std::string fallback = {}) const { return TryGet(key).value_or(fallback); }
};

class ILocalizeService {
 public:
  virtual ~ILocalizeService() = default;
  virtual void InvokeLanguageChangeWhenReady() = 0;
};

/// A helper that follows Vantrel's language for as long as it exists.
class BaseLocalizeHelper : public Tracked, public ILocalizeHelper {
 public:
  BaseLocalizeHelper();

  const std::string& ActiveLanguage() const override { return _activeLanguage; }
  void InitializeDefault() override;
  /// A language that is not offered gives the default one.
  void Change(std::string newLanguage);

 protected:
  virtual void LoadData(const std::string& targetLanguageCode) = 0;

 private:
  std::string _activeLanguage;
  bool _isBusy = false;
};

/// The localization package: keeps the active language, and tells helpers and views when it changes.
class Vantrel : public AsyncSingletonBehaviour<Vantrel> {
 public:
  using AsyncSingletonBehaviour::Initialize;

  /// Registers the one service and starts the package.
  static void SetService(const std::string& name, std::unique_ptr<ILocalizeService> service);

  static LanguageConfig* Config() { return OVUtility::LoadConfig<LanguageConfig>(); }
  static LogFlags LogLevel() { return Config() ? Config()->LogLevel : LogFlags::All; }
  static const std::string& ActiveLanguageCode();
  /// The font of the active language, or null.
  static Font* SpecialFont();
  /// Carries the new code.
  static Event<const std::string&>& OnLanguageChange();

  static void InvokeLanguageChange(const std::string& code);
  /// Only announces the active language.
  static void InvokeLanguageChange();

  std::vector<Locale> ActiveLocales() const { return Config()->ActiveLocales(); }
  /// False when no locale, offered or not, has that code.
  bool ChangeLanguageByCode(const std::string& code);
  void InitializeDefault();

  std::unique_ptr<ILocalizeService> MainService;

 private:
  void Initialize(ResultCallback setResult) override;
};

/// The helper over the language files: "key = value" lines, copied from the read-only folder to the writable one.
class DefaultLocalizeService : public BaseLocalizeHelper, public ILocalizeService {
 public:
  static void Inject();

  std::optional<std::string> TryGet(const std::string& key) const override;
  void InvokeLanguageChangeWhenReady() override { Vantrel::InvokeLanguageChange(); }
  /// Every key of a language with its text, in the file's order, from its file as a load of it reads it: the player's
  /// copy when it is current and whole, else the one that ships; the first of a repeated key, as a lookup in that
  /// language gives, and none whose text is empty.
  static OrderedMap<std::string, std::string> Translations(const std::string& code);

 private:
  void LoadData(const std::string& code) override;
  /// Copies the file that ships into the writable folder, and gives its text, copied or not.
  std::string ImportLanguage(const std::string& code, const std::string& hash);
  void AddLine(std::string_view line);

  std::unordered_map<std::string, std::string> _translations;
};

}  // namespace OrvalleGames::Localization
