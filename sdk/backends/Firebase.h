#pragma once

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

enum class DependencyStatus { Available, Unavailable };
ENUM_NAMES(DependencyStatus, Available, Unavailable);

/// Analytics, crash reporting and remote configuration. Answers come on the main thread; any call may throw.
class IFirebase {
 public:
  static constexpr const char* EventAdImpression = "ad_impression";
  static constexpr const char* ParameterAdPlatform = "ad_platform";
  static constexpr const char* ParameterAdSource = "ad_source";
  static constexpr const char* ParameterAdUnitName = "ad_unit_name";
  static constexpr const char* ParameterAdFormat = "ad_format";
  static constexpr const char* ParameterValue = "value";
  static constexpr const char* ParameterCurrency = "currency";
  static constexpr const char* UserPropertyAllowAdPersonalizationSignals = "allow_personalized_ads";

  virtual ~IFirebase() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
  /// The name of the default application object.
  virtual std::string DefaultApp() const = 0;
  virtual void SetCrashUserId(const std::string& id) = 0;

  /// A parameter is a 64-bit integer, a double or a text.
  virtual void LogEvent(const std::string& name, const Value::Map& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void SetConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs, Done onDone) = 0;
  virtual void SetDefaults(const Value::Map& defaults, Done onDone) = 0;
  virtual void Fetch(int64_t cacheExpiryMs, Done onDone) = 0;
  virtual void Activate(Done onDone) = 0;
  // The activated value, or else the default. These throw when it has no such form.
  virtual bool GetBool(const std::string& key) const = 0;
  virtual int64_t GetLong(const std::string& key) const = 0;
  virtual double GetDouble(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace OrvalleGames::Backends
