/*
 * Connects the game's analytics calls to the Adjust SDK and keeps the Adjust id in a preferences
 * store for other SDKs to use. Initialize checks the config, hooks up deep links, starts the SDK,
 * saves its id and then follows pause and network changes. The send methods copy their arguments
 * into actions for WhenInitialized, and the checks run inside those actions. SDK callbacks take
 * the opposite way: they are queued to the main thread before they touch the service.
 */
#include "sdk/services/analytics/AdjustAnalyticsService.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "sdk/backends/Admost.h"
#include "sdk/core/Managers.h"
#include "sdk/core/startup/Bridges.h"
#include "sdk/core/store/StoredEntry.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::ThessikModule {
namespace {

using Self = AdjustAnalyticsService;
// StoredEntries, AdjustID and Initialize share this key, and all of them treat the value as a
// string. Under a changed key, ids that are already saved would no longer be found.
constexpr const char* kIdKey = "AdjustID";

std::string TokenOf(const std::string& eventName) {
  return ThessikUtility::GetToken<IAdjustAnalyticsService>(eventName);
}

/// Empty for a mediation SDK that Adjust does not know.
std::string RevenueSourceOf(const std::string& sdkSource) {
  constexpr std::pair<const char*, const char*> kSources[] = {{"applovin", "applovin_max_sdk"},
                                                              {"admost", "admost_sdk"},
                                                              {"mopub", "mopub"},
                                                              {"admob", "admob_sdk"},
                                                              {"ironsource", "ironsource_sdk"}};
  // The match is a lower-case substring and the first hit wins. "AppLovinMax" gives
  // "applovin_max_sdk", and a name that holds both "mopub" and "admob" gives "mopub".
  for (const auto& [part, source] : kSources) {
    if (ToLower(sdkSource).find(part) != std::string::npos) return source;
  }
  return {};
}

/// A callback for the SDK's thread that does all of its work on the main one.
template <class Argument>
std::function<void(const Argument&)> Queued(Self* service, void (Self::*handler)(const Argument&)) {
  // The inner lambda holds a copy of the argument, because the SDK's reference need not last until
  // the main thread gets to it. The service is held as a plain pointer, so it must still exist
  // when the queued work runs.
  return [=](const Argument& argument) { MainThreadDispatcher::Enqueue([=] { (service->*handler)(argument); }); };
}

}  // namespace

// Ties each remote key to the address of a field in this object, so the list must not be used
// after the config is gone. Environment has no entry and cannot be set through this list.
std::vector<RemoteSettingAttribute> AdjustAnalyticsServiceConfig::RemoteSettings() const {
  const auto secret = [](const char* key, const void* field) {
    return RemoteSettingAttribute{.Name = key, .field = field, .isSecret = true};
  };
  std::vector<RemoteSettingAttribute> settings{
      secret("adjustAndroidToken", &androidAppToken),
      secret("adjustIosToken", &iosAppToken),
      {"adjustDeeplink", &deeplink},
      {"adjustLogLevel", &logLevel},
      {"adjustEventBuffering", &eventBuffering},
      {"adjustSendInBackground", &sendInBackground},
      {"adjustLaunchDeferredDeeplink", &launchDeferredDeeplink},
      {"adjustNeedsCost", &needsCost},
      {"adjustCoppaCompliant", &coppaCompliant},
      {"adjustLinkMe", &linkMe},
      {"adjustDefaultTracker", &defaultTracker},
      {"adjustUrlStrategy", &urlStrategy},
      {"adjustStartDelay", &startDelay},
      secret("adjustSecretId", &secretId),
      secret("adjustInfo1", &info1),
      secret("adjustInfo2", &info2),
      secret("adjustInfo3", &info3),
      secret("adjustInfo4", &info4),
      {"adjustPreinstallTracking", &preinstallTracking},
      {"adjustPreinstallFilePath", &preinstallFilePath},
      {"adjustPlayStoreKidsApp", &playStoreKidsApp},
      {"adjustIadInfoReading", &iadInfoReading},
      {"adjustAdServicesInfoReading", &adServicesInfoReading},
      {"adjustIdfaInfoReading", &idfaInfoReading},
      {"adjustSkAdNetworkHandling", &skAdNetworkHandling},
  };
  // Set in one pass, so that a newly added entry gets the flag as well.
  for (RemoteSettingAttribute& setting : settings) setting.UseAsDefault = true;
  return settings;
}

// Copies the fields into the form that the back end takes. The options are looked up by text, so a
// mistyped name here would not be caught by the compiler. urlStrategy is sent as its lower-case
// enumerator name, DataResidencyEU as "dataresidencyeu", so renaming an enumerator changes what
// the SDK receives.
AdjustSettings AdjustAnalyticsServiceConfig::ToSettings() const {
  return {
      .appToken = androidAppToken,
      .appSecret = {secretId, info1, info2, info3, info4},
      .environment = Environment,
      .logLevel = logLevel,
      .options = {{"sendInBackground", sendInBackground},
                  {"eventBuffering", eventBuffering},
                  {"launchDeferredDeeplink", launchDeferredDeeplink},
                  {"defaultTracker", defaultTracker},
                  {"urlStrategy", ToLower(NameOf(urlStrategy))},
                  {"startDelay", startDelay},
                  {"needsCost", needsCost},
                  {"preinstallTracking", preinstallTracking},
                  {"preinstallFilePath", preinstallFilePath},
                  {"iadInfoReading", iadInfoReading},
                  {"adServicesInfoReading", adServicesInfoReading},
                  {"idfaInfoReading", idfaInfoReading},
                  {"coppaCompliant", coppaCompliant},
                  {"playStoreKidsApp", playStoreKidsApp},
                  {"linkMe", linkMe},
                  {"skAdNetworkHandling", skAdNetworkHandling}},
  };
}

std::vector<KobbinModule::StoredEntry> AdjustAnalyticsService::StoredEntries() {
  return {KobbinModule::Stored<std::string>(kIdKey)};
}

// The SDK's id is only the fallback, yet it is fetched on every call, because the argument is
// evaluated before Get runs.
std::string AdjustAnalyticsService::AdjustID() { return Instance().Store().Get(kIdKey, Backend<IAdjust>().GetAdid()); }

void AdjustAnalyticsService::WhenIdKnown(std::function<void(const std::string&)> callback) {
  Instance().WhenInitialized([callback = std::move(callback)] {
    // The id is read when the action runs, not when the caller registers, so it can be the one
    // that Initialize has just saved. With an empty id the callback is dropped, and nothing here
    // tries again later.
    if (const std::string id = AdjustID(); !id.empty()) callback(id);
  });
}

void AdjustAnalyticsService::RegisterToModule() {
  GalvoyModule::Galvoy::RegisterConfig(_config);
  // The override replaces the base version, so the service's own registration happens only through
  // this call.
  Service::RegisterToModule();
}

void AdjustAnalyticsService::SendCustom(const std::string& eventName, const EventParameters& parameters) {
  // Both arguments are captured by value, since the caller's references may be gone by the time
  // the action runs. An empty name is therefore reported by TrackCustom and not to the caller.
  WhenInitialized([=, this] { TrackCustom(eventName, parameters); }, "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                                           const std::string& placement, const std::string& sdkSource,
                                           const std::string& currency) {
  // The source is resolved at once, and the record then travels as one value. TrackRevenue decides
  // later whether it is fit to send.
  const AdjustAdRevenue record{RevenueSourceOf(sdkSource), revenue, currency, networkName, adUnitId, placement};
  WhenInitialized([=, this] { TrackRevenue(record); }, "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) {
  const Action send = [=, this] {
    if (eventName.empty()) return logger().Error("eventName is invalid!");
    // The eCPM goes out as the revenue of an ordinary event, with no scaling, and not as an ad
    // revenue record.
    const AdjustEvent event{.token = TokenOf(eventName), .revenue = ecpm, .currency = currency};
    Track(event);
    logger().Debug("Send ECPM event: {0} ({1})", eventName, event.token);
  };
  WhenInitialized(send, "SendECPMEvent");
}

void AdjustAnalyticsService::Initialize(ResultCallback setResult) {
  // ToSettings sends the Android token, so that is the one checked. A missing config fails the
  // same way, and the order of the two tests keeps a null pointer from being read. Nothing has
  // been hooked up yet when this path returns.
  if (!_config || _config->androidAppToken.empty()) {
    logger().Error("App Token is invalid.");
    return setResult(InitializationResult::FailedToInitialize);
  }
  FollowDeepLinks();
  StartSdk();
  // The push token may come long after this method has ended, so sending it is left to an action
  // that waits for Nuvvey.
  NuvveyModule::Nuvvey::Instance().WhenInitialized(Bind(this, &Self::SendTokenForUninstallTrack));

  const std::string adid = Backend<IAdjust>().GetAdid();
  // An SDK that has no id yet must not wipe the saved one, and an unchanged id needs no write.
  // With "a" saved, an empty id leaves "a", while "b" replaces it.
  if (!adid.empty() && adid != Store().Get<std::string>(kIdKey)) Store().Set(kIdKey, adid);
  logger().Debug(fmt::format("AppToken: {}; UserID: {}", kMasked, AdjustID()));

  FollowDevice();
  setResult(InitializationResult::Initialized);
}

void AdjustAnalyticsService::FollowDeepLinks() {
  Platform::Device& device = TheDevice();
  device.onDeepLink = [](const std::string& url) { Backend<IAdjust>().AppWillOpenUrl(url); };
  if (device.info.launchUrl.empty()) return;
  logger().Debug("Cold start from URL: " + device.info.launchUrl);
  // The URL that launched the app goes through the same handler as later ones, so both are
  // reported alike.
  device.onDeepLink(device.info.launchUrl);
}

void AdjustAnalyticsService::StartSdk() {
  AdjustSettings settings = _config->ToSettings();
  // ToSettings leaves the callbacks unset. They have to be filled in before Start, which takes the
  // settings over.
  settings.onLog = Queued(this, &Self::OnSdkLog);
  settings.onEventTracked = Queued(this, &Self::OnEventTracked);
  settings.onEventFailed = Queued(this, &Self::OnEventFailed);
  settings.onDeferredDeeplink = Queued(this, &Self::OnDeeplink);
  settings.onAttributionChanged = Queued(this, &Self::OnAttributionChanged);
  Backend<IAdjust>().Start(std::move(settings));
}

void AdjustAnalyticsService::SendTokenForUninstallTrack() {
  const std::string& token = NuvveyModule::Nuvvey::Instance().DeviceToken;
  // Nuvvey can be ready without a device token, and then there is nothing to register.
  if (token.empty()) return;
  Backend<IAdjust>().SetDeviceToken(token);
  logger().Debug(fmt::format("SendTokenForUninstallTrack: {}", kMasked));
}

void AdjustAnalyticsService::FollowDevice() {
  PauseStateManager::Paused().Subscribe(this, [](bool init, bool paused) {
    // A call flagged init is skipped, so the SDK gets neither OnPause nor OnResume for it.
    if (init) return;
    Guarded(nullptr, [&] { paused ? Backend<IAdjust>().OnPause() : Backend<IAdjust>().OnResume(); });
  });
  // The state is read at the time of the call, so one action serves both for losing the connection
  // and for getting it back.
  const Action setOfflineMode = [] { Backend<IAdjust>().SetOfflineMode(!InternetConnectionManager::IsOnline()); };
  Listen(InternetConnectionManager::NetworkReachabilityChanged(), setOfflineMode);
  // The listener reports changes, so a start without a connection has to be passed on here. When
  // online, the SDK is left as it is.
  if (!InternetConnectionManager::IsOnline()) setOfflineMode();
}

void AdjustAnalyticsService::TrackCustom(const std::string& eventName, const EventParameters& parameters) {
  if (eventName.empty()) return logger().Error("eventName is invalid!");
  AdjustEvent event{TokenOf(eventName)};
  std::string lines;
  for (const auto& [key, value] : parameters) {
    // The values are sent as text: a level of 3 becomes "3" in the event and adds "\nlevel: 3" to
    // the log. The leading line break puts each parameter on a line of its own below
    // "Parameters:".
    event.callbackParameters[key] = ToString(value);
    lines += fmt::format("\n{}: {}", key, ToString(value));
  }
  logger().Debug("Send custom event: {0} ({1})", eventName, event.token);
  if (!parameters.empty()) logger().Debug("Parameters:" + lines);
  Track(event);
}

void AdjustAnalyticsService::TrackRevenue(const AdjustAdRevenue& revenue) {
  // Written as a negated comparison so that NaN is turned away together with zero and negative
  // amounts. A plain revenue <= 0 would let NaN pass.
  if (!(revenue.revenue > 0)) return logger().Error("Revenue value is invalid.");
  // The source is empty when RevenueSourceOf did not recognise the mediation SDK.
  if (revenue.source.empty()) return logger().Error("source is invalid!");
  Guarded(nullptr, [&] { Backend<IAdjust>().TrackAdRevenue(revenue); });
  // The result of Guarded is not looked at, so this line records an attempt and not a delivery.
  logger().Debug("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", revenue.source, revenue.network,
                 revenue.revenue, revenue.currency, revenue.unit, revenue.placement);
}

void AdjustAnalyticsService::Track(const AdjustEvent& event) {
  // A fault of the SDK's must not unwind the game code that reported the event.
  Guarded(nullptr, [&] { Backend<IAdjust>().TrackEvent(event); });
}

void AdjustAnalyticsService::OnEventTracked(const AdjustEventReport& report) {
  logger().Debug("Event tracked successfully!");
  LogReport(report);
}

void AdjustAnalyticsService::OnEventFailed(const AdjustEventReport& report) {
  logger().Debug("Event tracking failed!");
  LogReport(report);
  logger().Debug(fmt::format("WillRetry: {}", BoolText(report.willRetry)));
}

void AdjustAnalyticsService::OnDeeplink(const std::string& url) {
  if (url.empty()) return;
  if (_config->deeplink) {
    // StartSdk installs this callback before Initialize reports its result, so the event waits for
    // the service to be ready. The log line below is written whether or not the config asks for
    // the event.
    WhenInitialized([=, this] { Track({TokenOf("onDeeplink"), {{"deeplink", url}}}); }, "OnDeeplink");
  }
  logger().Debug("Deeplink URL: " + url);
}

void AdjustAnalyticsService::OnAttributionChanged(const std::string& adid) {
  // Kept in a member because the action below captures only the service. If "a" and then "b"
  // arrive before Admost is ready, both actions send "b".
  _attributionId = adid;
  AdmostBridge::OVAdmostBridge::Instance().WhenInitialized([this] {
    // An attribution that comes without an id, as one can before the SDK has its own, leaves the one that is kept.
    const std::string id = _attributionId.empty() ? AdjustID() : _attributionId;
    Backend<IAdmost>().SetAdjustUserId(id);
    logger().Debug("Setting adjust ad id to admost. Adjust Ad Id: " + id);
  });
}

void AdjustAnalyticsService::LogReport(const AdjustEventReport& report) {
  // The pairs refer to the report's own strings without copying them, so the array must not
  // outlive the report. Empty fields are left out of the log.
  const std::pair<const char*, const std::string&> fields[] = {{"Message: ", report.message},
                                                               {"Timestamp: ", report.timestamp},
                                                               {"Adid: ", report.adid},
                                                               {"EventToken: ", report.eventToken},
                                                               {"CallbackId: ", report.callbackId},
                                                               {"JsonResponse: ", report.jsonResponse}};
  for (const auto& [label, text] : fields) {
    if (!text.empty()) logger().Debug(label + text);
  }
}

Kobbin& AdjustAnalyticsService::Store() {
  // Opened on first use and then owned by the service. Callers get a reference that is valid as
  // long as the service is, including the static AdjustID, which comes here through Instance().
  if (!_store) _store = Kobbin::Preferences(kStoreId, {}, true);
  return *_store;
}

}  // namespace OrvalleGames::ThessikModule
