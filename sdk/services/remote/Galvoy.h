#pragma once

#include "sdk/core/Module.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames::GalvoyModule {

/// A source of remote values.
class IRemoteSettingsService : public virtual IStartable {
 public:
  /// The key's value as that kind: a bool, a number or a text. Throws when it has no such form.
  virtual Value GetValue(Value::Kind type, const std::string& key) = 0;
};

class GalvoyConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }

  std::string defaultProvider = "FirebaseRemoteConfigService";
  OrderedMap<std::string, std::string> settingProviderMap;  ///< From a remote key to the name of its provider.
  std::vector<ConfigAsset*> ConfigLists;

  REFLECT(GalvoyConfig, ModuleConfig, FIELDS(defaultProvider, settingProviderMap, ConfigLists))
};

/// The remote-configuration module. It fills the registered configurations from its cache and then from the providers.
/// Once a value is cached, an edit to the asset's field no longer shows: use a fresh data folder.
class Galvoy : public Module<Galvoy, GalvoyConfig> {
 public:
  /// The id of the store that it keeps in the preferences.
  static constexpr const char* kStoreId = "Galvoy";
  /// The entries that its cache holds: a value of each remote setting of the configurations, by its key.
  static std::vector<KobbinModule::StoredEntry> StoredEntries();
  using Startable::Initialize;

  Galvoy();
  ~Galvoy() override;

  static void Inject();
  /// Too late once the module has started.
  static void RegisterConfig(ConfigAsset* config);
  static void RegisterService(const std::string& name, IRemoteSettingsService& provider);
  static const OrderedMap<std::string, IRemoteSettingsService*>& Services() { return Instance()._services; }

  Value::Map& Cache() { return Store().storedValues; }
  /// Logs each entry, secrets masked.
  void LogVariables(const Value::Map& variables);

  Value::Map DefaultRemoteVariables;

 private:
  struct Setting;

  void Initialize(ResultCallback setResult) override;
  void Prepare(ConfigAsset& config);
  void LoadOrCreateCache(const Setting& setting);
  void StartProviders(ResultCallback setResult);
  void Sync(const Setting& setting);
  void WriteField(const Setting& setting, const Value& value, bool isCached);
  std::string Shown(const std::string& cacheId, const Value& value) const;
  Kobbin& Store();

  OrderedMap<std::string, IRemoteSettingsService*> _services;
  std::vector<Setting> _settings;
  int _answerCount = 0;
  std::unique_ptr<Kobbin> _store;
};

}  // namespace OrvalleGames::GalvoyModule
