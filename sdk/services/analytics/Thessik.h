#pragma once

#include <variant>

#include "sdk/core/Module.h"

namespace OrvalleGames::ThessikModule {

/// Each back end says which of these kinds it sends.
using ParameterValue =
    std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, float, double, std::string>;
using EventParameters = OrderedMap<std::string, ParameterValue>;

std::string ToString(const ParameterValue& value);

/// An analytics back end. What is sent before it is ready is held until then, and lost when it fails.
class IAnalyticsService : public virtual IStartable {
 public:
  virtual void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class IFirebaseAnalyticsService : public IAnalyticsService {
 public:
  virtual void SendAdImpression(double revenue, const std::string& networkName, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& sdkSource, const std::string& currency,
                                const EventParameters& extraParameters = {}) = 0;
};

class IAdjustAnalyticsService : public IAnalyticsService {
 public:
  virtual void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                             const std::string& placement, const std::string& sdkSource,
                             const std::string& currency) = 0;
  virtual void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) = 0;
};

class IAdmostAnalyticsService : public IAnalyticsService {};

/// The names under which the outside services know an event.
struct AnalyticsEvent {
  const std::string& AdjustToken() const;

  std::string token;
  std::string _adjustToken;
  bool _overrideAdjustTokenForIOS = false;
  std::string _adjustTokenIOS;
  bool isConversionEvent = false;
  int conversionValue = 0;

  RECORD(FIELDS(token, _adjustToken, _overrideAdjustTokenForIOS, _adjustTokenIOS, isConversionEvent, conversionValue))
};

/// A formatter is empty for plain digits, or sets their least number: "000" or "D3".
class ThessikConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;

  bool UseDefaultTimeoutForServices = true;
  int CustomTimeoutForServices = 10;
  OrderedMap<std::string, AnalyticsEvent> events;
  std::string DefaultECPMEventTag = "ecpmGreaterThan";
  std::string DefaultECPMEventFormatter;
  std::string DefaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
  std::string DefaultCumulativeRevenueEventFormatter;
  std::string DefaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
  std::string DefaultCumulativeRevenueCountEventFormatter;
  std::string DefaultLevelEventTag = "level";
  std::string DefaultLevelEventFormatter;

  REFLECT(ThessikConfig, ModuleConfig,
          FIELDS(UseDefaultTimeoutForServices, CustomTimeoutForServices, events, DefaultECPMEventTag,
                 DefaultECPMEventFormatter, DefaultCumulativeRevenueEventTag, DefaultCumulativeRevenueEventFormatter,
                 DefaultCumulativeRevenueCountEventTag, DefaultCumulativeRevenueCountEventFormatter,
                 DefaultLevelEventTag, DefaultLevelEventFormatter))
};

/// The analytics module. It starts the back ends and succeeds once all have answered; events go to them directly.
class Thessik : public Module<Thessik, ThessikConfig> {
 public:
  using Startable::Initialize;

  static void Inject();
  static void RegisterService(IAnalyticsService& service);
  static const std::vector<IAnalyticsService*>& Services() { return Instance()._services; }

  /// The first back end that is a T, or null.
  template <class T>
  static T* Service() {
    for (IAnalyticsService* service : Services()) {
      if (T* match = dynamic_cast<T*>(service)) return match;
    }
    return nullptr;
  }

 private:
  void Initialize(ResultCallback setResult) override;
  void StartServices(ResultCallback setResult);

  std::vector<IAnalyticsService*> _services;
  int _initializedServiceCount = 0;
};

namespace ThessikUtility {

std::string GetToken(const std::string& eventName, bool forAdjust);
/// What a kind of back end calls an event; the name itself when the table lacks it.
template <class TService>
std::string GetToken(const std::string& eventName) {
  return GetToken(eventName, std::is_same_v<TService, IAdjustAnalyticsService>);
}

std::string GetECPMEventName(int ecpm);
std::string GetCumulativeRevenueEventName(int revenueInCents);
std::string GetCumulativeRevenueCountEventName(int revenueInCents);

}  // namespace ThessikUtility
}  // namespace OrvalleGames::ThessikModule
