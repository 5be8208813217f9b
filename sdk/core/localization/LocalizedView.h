#pragma once

#include <map>

#include "sdk/core/localization/Vantrel.h"

namespace Engine {
class Text;
}

namespace OrvalleGames::Localization {

/// From a text's key, and then a language's code, to the text.
using LocalizationTable = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

class BaseDataStore : public Asset {
 public:
  LocalizationTable Data;

  REFLECT(BaseDataStore, Asset, FIELDS(Data))
};

/// A table that can be filled from tab-separated sheets.
class RawDataStore : public BaseDataStore {
 public:
  void Import();
  void Delete() { Data.clear(); }

  std::string importPaths;  ///< Separated by commas, and relative to the content folder.

  REFLECT(RawDataStore, BaseDataStore, FIELDS(importPaths))
};

namespace DataUtility {

/// Adds a sheet's rows. Its header has the languages' English names, from the second column on.
void Parse(std::string_view sheet, char separator, const LanguageConfig& languages, LocalizationTable& data);

}  // namespace DataUtility

/// The helper over a table. A text that its language lacks comes from the default language.
class BasicLocalizeHelper : public BaseLocalizeHelper {
 public:
  explicit BasicLocalizeHelper(const BaseDataStore* dataStore) : _dataStore(dataStore) {}

  std::optional<std::string> TryGet(const std::string& key) const override;

 private:
  void LoadData(const std::string& /*code*/) override {}

  const BaseDataStore* _dataStore;
};

/// A component whose texts and font follow the language while it is enabled.
class LocalizedViewBase : public Component {
 protected:
  /// At the first enabling: sets `localizer`.
  virtual void Initialize() = 0;
  virtual void OnFontChange(Font& font) = 0;
  virtual void OnLanguageChange() = 0;

  ILocalizeHelper* localizer = nullptr;

 private:
  void OnEnable() override;
  void CheckLanguage();

  bool _isInitialized = false;
};

/// Binds text elements, or callbacks, to keys of the language files.
class LocalizedView : public LocalizedViewBase {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// Binds a key. The callback is called at once, and whenever the key's text changes.
  void Set(const std::string& key, Callback callback = {});
  void Remove(const std::string& key);

  /// As on a Subject, for a key that is bound.
  template <class Owner, class Handler>
  void Subscribe(const std::string& key, Owner* owner, Handler handler) {
    if (Subject<std::string>* subject = Find(key)) subject->Subscribe(owner, handler);
  }
  template <class Owner>
  void Unsubscribe(const std::string& key, Owner* owner) {
    if (Subject<std::string>* subject = Find(key)) subject->Unsubscribe(owner);
  }

 private:
  void Initialize() override;
  void OnFontChange(Font& font) override;
  void OnLanguageChange() override;

  ILocalizeHelper* Localizer();
  Subject<std::string>* Find(const std::string& key);
  Logger& logger() const { return GetLogger(*this, Vantrel::LogLevel); }

  OrderedMap<std::string, Handle<Text>> _localizedTexts;
  std::map<std::string, std::shared_ptr<Subject<std::string>>> _subjects;

  REFLECT(LocalizedView, LocalizedViewBase, FIELDS(_localizedTexts))
};

}  // namespace OrvalleGames::Localization
