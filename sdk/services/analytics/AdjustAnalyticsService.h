#pragma once

#include "sdk/backends/Adjust.h"
#include "sdk/core/store/Kobbin.h"
#include "sdk/services/analytics/Thessik.h"

namespace OrvalleGames::ThessikModule {

enum class AdjustUrlStrategy { Default, DataResidencyEU, DataResidencyTK, DataResidencyUS, India, China };
ENUM_NAMES(AdjustUrlStrategy, Default, DataResidencyEU, DataResidencyTK, DataResidencyUS, India, China);

class AdjustAnalyticsServiceConfig : public ConfigAsset {
 public:
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;
  /// Without the callbacks.
  AdjustSettings ToSettings() const;

  std::string androidAppToken;
  std::string iosAppToken;
  bool deeplink = false;  ///< Reports a deferred deep link as an event.
  AdjustLogLevel logLevel = AdjustLogLevel::Suppress;
  AdjustEnvironment Environment = AdjustEnvironment::Production;
  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  bool needsCost = false;
  bool coppaCompliant = false;
  bool linkMe = false;
  std::string defaultTracker;
  AdjustUrlStrategy urlStrategy = AdjustUrlStrategy::Default;
  double startDelay = 0;
  int64_t secretId = 0;
  int64_t info1 = 0;
  int64_t info2 = 0;
  int64_t info3 = 0;
  int64_t info4 = 0;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool playStoreKidsApp = false;
  bool iadInfoReading = true;
  bool adServicesInfoReading = true;
  bool idfaInfoReading = true;
  bool skAdNetworkHandling = true;

  REFLECT(AdjustAnalyticsServiceConfig, ConfigAsset,
          FIELDS(androidAppToken, iosAppToken, deeplink, logLevel, Environment, eventBuffering, sendInBackground,
                 launchDeferredDeeplink, needsCost, coppaCompliant, linkMe, defaultTracker, urlStrategy, startDelay,
                 secretId, info1, info2, info3, info4, preinstallTracking, preinstallFilePath, playStoreKidsApp,
                 iadInfoReading, adServicesInfoReading, idfaInfoReading, skAdNetworkHandling))
};

/// The attribution back end. It also keeps the id that the other SDKs take as their user id.
class AdjustAnalyticsService : public Service<AdjustAnalyticsService, Thessik>, public IAdjustAnalyticsService {
 public:
  /// The id of the store that it keeps in the preferences.
  static constexpr const char* kStoreId = "AdjustAnalyticsService";
  /// The entries that it reads in it.
  static std::vector<KobbinModule::StoredEntry> StoredEntries();
  using Startable::Initialize;

  /// The stored id, or else the SDK's, which may be empty.
  static std::string AdjustID();
  /// Hands over AdjustID() once the service has started, unless it is empty then.
  static void WhenIdKnown(std::function<void(const std::string&)> callback);

  void RegisterToModule() override;
  void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) override;
  void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                     const std::string& placement, const std::string& sdkSource, const std::string& currency) override;
  void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) override;

 private:
  void Initialize(ResultCallback setResult) override;
  void FollowDeepLinks();
  void StartSdk();
  void SendTokenForUninstallTrack();
  void FollowDevice();

  void TrackCustom(const std::string& eventName, const EventParameters& parameters);
  void TrackRevenue(const AdjustAdRevenue& revenue);
  void Track(const AdjustEvent& event);

  void OnSdkLog(const std::string& line) { logger().Debug(line); }
  void OnEventTracked(const AdjustEventReport& report);
  void OnEventFailed(const AdjustEventReport& report);
  void OnDeeplink(const std::string& url);
  void OnAttributionChanged(const std::string& adid);
  void LogReport(const AdjustEventReport& report);
  Kobbin& Store();

  AdjustAnalyticsServiceConfig* _config = OVUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
  std::string _attributionId;
  std::unique_ptr<Kobbin> _store;
};

}  // namespace OrvalleGames::ThessikModule
