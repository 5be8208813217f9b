#pragma once

#include "sdk/core/Logger.h"

namespace OrvalleGames::Drimble {

enum class Parser {
  None,
  JSON,  ///< A list, map or record, carried as JSON text.
};

/// Binds a field of a configuration to a key of the remote configuration.
struct RemoteSettingAttribute {
  std::string Name;
  const void* field = nullptr;  ///< One that the configuration lists in FIELDS.
  bool UseAsDefault = false;    ///< Where fields share a key, this one's value is its default.
  Parser ParserType = Parser::None;
  bool isSecret = false;  ///< Its value is never logged.
};

/// A configuration of the publisher layer: the asset named "Config/" and then its type.
class ConfigAsset : public Asset {
 public:
  /// They take effect once the asset is registered with Galvoy.
  virtual std::vector<RemoteSettingAttribute> RemoteSettings() const { return {}; }
};

/// What every module's configuration has.
class ModuleConfig : public ConfigAsset {
 public:
  /// Such a module fails when started offline, and starts again when the connection returns.
  virtual bool InternetRequired() const = 0;

  bool OverrideLogFlagsToAllOnDebugMode = true;
  bool AutoInitialize = false;
  bool Enabled = true;
  LogFlags logFlags = LogFlags::Error;

  REFLECT(ModuleConfig, ConfigAsset, FIELDS(OverrideLogFlagsToAllOnDebugMode, AutoInitialize, Enabled, logFlags))
};

namespace OVUtility {

/// Null when there is none.
template <class T>
T* LoadConfig() {
  static const std::string name = "Config/" + ShortName(typeid(T));
  return Assets::Find<T>(name);
}

}  // namespace OVUtility
}  // namespace OrvalleGames::Drimble
