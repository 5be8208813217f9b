#pragma once

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
ENUM_NAMES(AdjustLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress);

enum class AdjustEnvironment { Sandbox, Production };
ENUM_NAMES(AdjustEnvironment, Sandbox, Production);

struct AdjustEvent {
  std::string token;
  OrderedMap<std::string, std::string> callbackParameters;
  std::optional<double> revenue;
  std::string currency;
};

struct AdjustAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

/// What the SDK tells of an event that it sent, or could not. Any text may be empty.
struct AdjustEventReport {
  std::string message;
  std::string timestamp;
  std::string adid;
  std::string eventToken;
  std::string callbackId;
  std::string jsonResponse;
  bool willRetry = false;
};

/// How the SDK is started. The callbacks come on a thread of its own.
struct AdjustSettings {
  std::string appToken;
  std::array<int64_t, 5> appSecret{};
  AdjustEnvironment environment = AdjustEnvironment::Production;
  AdjustLogLevel logLevel = AdjustLogLevel::Suppress;
  Value::Map options;  ///< The switches that only the SDK interprets, by name.

  std::function<void(const std::string& line)> onLog;
  std::function<void(const AdjustEventReport&)> onEventTracked;
  std::function<void(const AdjustEventReport&)> onEventFailed;
  std::function<void(const std::string& url)> onDeferredDeeplink;
  std::function<void(const std::string& adid)> onAttributionChanged;
};

/// Attribution.
class IAdjust {
 public:
  virtual ~IAdjust() = default;

  virtual void Start(AdjustSettings settings) = 0;
  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
  /// The attribution id; empty while the SDK does not know it.
  virtual std::string GetAdid() const = 0;
  /// Answers on a thread of the SDK's.
  virtual void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) = 0;

  virtual void AppWillOpenUrl(const std::string& url) = 0;
  virtual void SetDeviceToken(const std::string& pushToken) = 0;
  virtual void SetOfflineMode(bool offline) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace OrvalleGames::Backends
