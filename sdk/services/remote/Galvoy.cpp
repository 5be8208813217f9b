/*
 * Fills the fields that configurations declare as remotely settable, first from a cache in the
 * preferences and then from the providers. Once the consent wait ends, Prepare turns each declared
 * field into a Setting, loads its cached value and records its default; the providers start after
 * that, because they read those defaults. When every service has answered, Sync fetches each
 * setting into its field and the cache, and the store is saved. Configurations and services have
 * to be registered before Initialize runs.
 */
#include "sdk/services/remote/Galvoy.h"

#include "engine/content/Reader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace OrvalleGames::GalvoyModule {
namespace {

class GalvoyDebugger : public ModuleDebugger {
  void InitializeRequiredParameters() override {
    ModuleDebugger::InitializeRequiredParameters();
    for (const auto& entry : Galvoy::Services()) {
      const Getter ready = [provider = entry.second] { return provider->Ready(); };
      AddRequiredView(entry.first, ready, {}, kLastStandard);
    }
  }

  void InitializeOptionalParameters() override {
    const Action logDefaults = [] { Galvoy::Instance().LogVariables(Galvoy::Instance().DefaultRemoteVariables); };
    const Action logCache = [] { Galvoy::Instance().LogVariables(Galvoy::Instance().Cache()); };
    AddOptionalButton("Log Default Variables", logDefaults, 1);
    AddOptionalButton("Log Cached Variables", logCache, 2);
  }
};

// Matches by address: the attribute points at the member itself, and the reflected field at the
// same address adds its name and the typed Get and Set. A setting that is left out of the
// reflected fields throws.
Field FieldAt(ConfigAsset& config, const RemoteSettingAttribute& attribute) {
  for (const Field& field : MembersOf(config).fields) {
    if (field.address == attribute.field) return field;
  }
  throw std::logic_error(fmt::format("the field of the remote key {} is not in FIELDS", attribute.Name));
}

/// The key that the cache keeps a setting's value under: its remote key, or for one with none, its configuration's
/// and its field's names.
std::string CacheIdOf(const ConfigAsset& config, const RemoteSettingAttribute& attribute, const Field& field) {
  // A name of nothing but spaces counts as none. A field speed of a configuration named Main then
  // gets the key Main_speed.
  return Trimmed(attribute.Name).empty() ? fmt::format("{}_{}", config.Name(), field.name) : attribute.Name;
}

/// A cached value of a setting, written as content writes one, as WriteField takes it: for a JSON setting, a text
/// that holds a value of the field in JSON, and else a value of the field. The field is left as it was.
Value CachedForm(const Field& field, Parser parser, const Node& node, Reader& reader) {
  const Value before = field.Get();
  const Value value =
      parser == Parser::JSON ? Value(reader.Read<std::string>(node)) : field.codec->written(node, {}, before, reader);
  try {
    // Set on the live field only to prove that the value fits. A bad one throws here, and goes on
    // to the caller once the old value is back.
    field.Set(parser == Parser::JSON ? FromJson(value.AsString()) : value);
  } catch (...) {
    field.Set(before);
    throw;
  }
  field.Set(before);
  return value;
}

}  // namespace

/// One remotely settable field.
struct Galvoy::Setting : RemoteSettingAttribute {
  /// The field's value as the cache and the providers hold it.
  Value ExtractValue() const { return ParserType == Parser::JSON ? ToJson(target.Get()) : target.Get(); }

  // Access to the live field of the configuration, so a Set through it changes what the module
  // reads.
  Field target;
  std::string cacheId;
};

// Both are defined here because the header only declares Setting, and destroying the vector of
// them needs the whole type.
Galvoy::Galvoy() = default;
Galvoy::~Galvoy() = default;

void Galvoy::Inject() {
  Instance().InitializeDebugger<GalvoyDebugger>();
  Instance().AutoInitialize();
}

void Galvoy::RegisterConfig(ConfigAsset* config) {
  if (!config) return Instance().logger().Error("You can't register a null object!");
  // A configuration listed twice would be prepared twice, with two Settings for each field.
  if (Config() && !AddUnique(Config()->ConfigLists, config)) {
    Instance().logger().Warning(ShortName(typeid(*config)) + " is already registered.");
  }
}

void Galvoy::RegisterService(const std::string& name, IRemoteSettingsService& provider) {
  Galvoy& self = Instance();
  // The first provider under a name stays. Only its address is kept, so it has to live as long as
  // it is registered.
  if (self._services.Contains(name)) return self.logger().Warning(name + " is already added to Galvoy");
  self._services[name] = &provider;
  self.logger().Debug(name + " is registered to Galvoy");
}

std::vector<KobbinModule::StoredEntry> Galvoy::StoredEntries() {
  std::vector<KobbinModule::StoredEntry> entries;
  // Goes through the assets and not ConfigLists, so the result does not depend on what has been
  // registered.
  for (ConfigAsset* config : Assets::All<ConfigAsset>()) {
    for (const RemoteSettingAttribute& attribute : config->RemoteSettings()) {
      const Field field = FieldAt(*config, attribute);
      const std::string key = CacheIdOf(*config, attribute, field);
      // Fields that share a key share its value.
      if (std::ranges::find(entries, key, &KobbinModule::StoredEntry::key) != entries.end()) continue;
      // The function copies the field and the parser, because the attribute belongs to a temporary
      // list that is gone after the loop.
      entries.push_back({key, [field, parser = attribute.ParserType](const Node& value, Reader& reader) {
                           return CachedForm(field, parser, value, reader);
                         }});
    }
  }
  return entries;
}

void Galvoy::LogVariables(const Value::Map& variables) {
  for (const auto& [id, value] : variables) logger().Debug("{0} = {1}", id, Shown(id, value));
}

void Galvoy::Initialize(ResultCallback setResult) {
  // Without a service no answer would ever come to complete StartProviders, so the start fails at
  // once.
  if (_services.empty()) {
    logger().Error("There is no service registered!");
    return setResult(InitializationResult::FailedToInitialize);
  }
  WaitFor(DataUsageConsent::DataUsageConsentManager::Instance(), [this, setResult] {
    for (ConfigAsset* config : Config()->ConfigLists) Prepare(*config);
    StartProviders(setResult);
  });
}

void Galvoy::Prepare(ConfigAsset& config) {
  logger().Info("Starting configuration: {0}", ShortName(typeid(config)));
  for (const RemoteSettingAttribute& attribute : config.RemoteSettings()) {
    const Field field = FieldAt(config, attribute);
    // The reference holds only until the next emplace_back, which may move the vector's elements,
    // so it must not be kept beyond this pass.
    Setting& setting = _settings.emplace_back(Setting{attribute, field, CacheIdOf(config, attribute, field)});

    // The cache goes into the field first, so the default taken below is the cached value if there
    // is one. With 4 in the asset and 3 in the cache, the default is 3.
    LoadOrCreateCache(setting);
    // When fields share a cache id, the first one sets the default, unless a later one has
    // UseAsDefault.
    if (setting.UseAsDefault || !DefaultRemoteVariables.Contains(setting.cacheId)) {
      DefaultRemoteVariables[setting.cacheId] = setting.ExtractValue();
    }
    logger().Debug(
        "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default value: {3}",
        setting.Name, setting.target.name, setting.cacheId,
        Shown(setting.cacheId, DefaultRemoteVariables[setting.cacheId]));
  }
}

void Galvoy::LoadOrCreateCache(const Setting& setting) {
  if (const Value* cached = Cache().Find(setting.cacheId)) {
    try {
      // A value that the field refuses throws, and the entry is then replaced below by the field's
      // current value. JSON that does not parse is dealt with inside WriteField and does not reach
      // this catch.
      return WriteField(setting, *cached, true);
    } catch (const std::exception& error) {
      LogException(error);
      logger().Error("Re-adding " + setting.Name + " to cache");
    }
  }
  Cache()[setting.cacheId] = setting.ExtractValue();
}

void Galvoy::StartProviders(ResultCallback setResult) {
  _answerCount = 0;
  for (const auto& entry : _services) {
    entry.second->Initialize();
    entry.second->WhenReady([this, name = entry.first, setResult](InitializationResult result) {
      logger().Info("{0}Initialized service {1}/{2}: {3}; Status: {4}", LatePrefix(), ++_answerCount, Count(_services),
                    name, NameOf(result));
      // Failed answers count as well. With two services the first answer stops here and the second
      // starts the syncing. The comparison uses the full number of services, so one that answers
      // at once cannot end the round early.
      if (_answerCount < Count(_services)) return;
      for (const Setting& setting : _settings) Sync(setting);
      Store().Save();
      setResult(InitializationResult::Initialized);
    });
  }
}

void Galvoy::Sync(const Setting& setting) {
  const std::string providerName = Config()->settingProviderMap.GetOr(setting.Name);
  // A setting without a usable provider is skipped, and its field and cache entry stay as Prepare
  // left them.
  if (Trimmed(providerName).empty()) {
    return logger().Error("Remote setting field \"{0}\" doesn't have a provider", setting.Name);
  }
  IRemoteSettingsService* provider = _services.GetOr(providerName);
  if (!provider) {
    return logger().Error("Remote setting field \"{0}\" has an invalid provider! (provider: {1})", setting.Name,
                          providerName);
  }
  logger().Debug("Remote setting field \"{0}\" is provided by {1}{2}", setting.Name, providerName,
                 LateInitialized ? " [LATE INITIALIZE - CACHE UPDATE ONLY]" : "");

  try {
    // The kind of the current value tells the provider which form to return. A JSON setting is
    // asked for as text, since ExtractValue gives its JSON.
    const Value fetched = provider->GetValue(setting.ExtractValue().GetKind(), setting.Name);
    // The write comes before the caching, so a value that the field refuses throws past the cache
    // line. A late value skips the field and shows from the cache on a later start.
    if (!LateInitialized) WriteField(setting, fetched, false);
    Cache()[setting.cacheId] = fetched;
  } catch (const std::exception& error) {
    Log::Error("Remote setting \"{}\" keeps its value: {}", setting.Name, error.what());
  }
}

void Galvoy::WriteField(const Setting& setting, const Value& value, bool isCached) {
  const Field& field = setting.target;
  const Value before = field.Get();
  // With no parser the value is set as it is, and a misfit throws to the caller. A none value
  // becomes empty text in a text field.
  if (setting.ParserType == Parser::None) return field.Set(value.IsNone() && before.If<std::string>() ? "" : value);
  // For a JSON setting, none or empty text means that there is nothing to apply, and the field
  // keeps its value.
  if (value.IsNone() || value.AsString().empty()) return;

  try {
    // A failure here is logged and not thrown on, unlike in the branch without a parser, so the
    // caller does not notice it.
    field.Set(FromJson(value.AsString()));
  } catch (const std::exception& error) {
    field.Set(before);
    logger().Error("Couldn't parse {0}{1}: {2}", field.name, isCached ? " " : "", value.AsString());
    LogException(error);
  }
}

std::string Galvoy::Shown(const std::string& cacheId, const Value& value) const {
  for (const Setting& setting : _settings) {
    if (setting.cacheId != cacheId) continue;
    if (setting.isSecret) break;
    if (value.If<bool>()) return BoolText(value.AsBool());
    // Text is returned as it is, because JSON would put quotes around it.
    return value.If<std::string>() ? value.AsString() : ToJson(value);
  }
  // Also what no setting has claimed in this run, since that may be a secret.
  return kMasked;
}

Kobbin& Galvoy::Store() {
  // Opened on first use, since Cache() is public and can be called before Initialize.
  if (!_store) _store = Kobbin::Preferences(kStoreId);
  return *_store;
}

}  // namespace OrvalleGames::GalvoyModule
