#include "sdk/backends/local/LocalBackends.h"

#include "engine/content/Reader.h"
#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/backends/Accounts.h"
#include "sdk/backends/Adjust.h"
#include "sdk/backends/Admost.h"
#include "sdk/backends/Firebase.h"
#include "sdk/backends/Notifications.h"
#include "sdk/backends/local/LocalMax.h"
#include "sdk/backends/local/LocalSdk.h"
#include "sdk/core/Logger.h"

namespace OrvalleGames::Backends {
namespace {

constexpr const char* kScriptedFailure = "failed as scripted";

/// Fills `values` from the file that stands in for a server; gives the reason when it cannot.
std::string FetchRemoteValues(Value::Map& values) {
  try {
    const std::optional<std::string> text = Platform::ReadFile(TheDevice().DataFolder() / "remote-config.json");
    // The assignment comes last, so a failure to read or parse leaves the old values in place.
    // When ReadFile gives no text, an empty object is parsed instead: the values become empty and
    // no error is reported.
    values = FromJson(text.value_or("{}")).AsMap();
    return {};
  } catch (const std::exception&) {
    // The parser's own message would quote the file, tokens and all.
    return "remote-config.json cannot be read as a JSON object";
  }
}

/// A structured remote value travels as JSON text.
std::string RemoteText(const Value& value) {
  // Lists and maps become JSON here because AsString serves the plain values alone.
  return value.If<Value::List>() || value.If<Value::Map>() ? ToJson(value) : value.AsString();
}

// Each name that LocalFirebase records or answers has its entry here, spelled the same way.
constexpr ScriptableCall kFirebaseCalls[] = {
    {"checkDependencies"}, {"setCrashUserId"},    {"logEvent"},    {"setUserProperty"}, {"setCollectionEnabled"},
    {"setUserId"},         {"setConfigSettings"}, {"setDefaults"}, {"fetch"},           {"activate"},
};
constexpr SdkCalls kFirebase{"firebase", kFirebaseCalls};

// Remote values pass through two stages. Fetch fills one map and Activate copies it to the map
// that the getters read. With a default of 1 and a file that says 2, GetLong gives 1 after the
// fetch and 2 after the activation.
class LocalFirebase final : public IFirebase, public LocalSdk<kFirebase> {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
    Record("checkDependencies");
    Answer("checkDependencies", Thread::Main,
           [onAnswer](bool ok) { onAnswer(ok ? DependencyStatus::Available : DependencyStatus::Unavailable); });
  }
  std::string DefaultApp() const override { return "local"; }
  void SetCrashUserId(const std::string& id) override { Record("setCrashUserId", {{"id", id}}); }

  void LogEvent(const std::string& name, const Value::Map& parameters) override {
    Record("logEvent", {{"name", name}, {"parameters", parameters}});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Record("setUserProperty", {{"name", name}, {"value", value}});
  }
  // The switch is journalled and nothing more: LogEvent goes on recording while collection is off.
  void SetAnalyticsCollectionEnabled(bool enabled) override { Record("setCollectionEnabled", {{"enabled", enabled}}); }
  void SetUserId(const std::string& id) override { Record("setUserId", {{"id", id}}); }

  void SetConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs, Done onDone) override {
    // The work has nothing to do, so this call fails only when the script says so.
    Run("setConfigSettings", {{"fetchTimeoutMs", fetchTimeoutMs}, {"minimumFetchIntervalMs", minimumFetchIntervalMs}},
        onDone, [] { return ""; });
  }
  void SetDefaults(const Value::Map& defaults, Done onDone) override {
    // The map is captured by value because the caller's may be gone when the answer comes. A
    // success replaces the earlier defaults as a whole; it does not merge them.
    Run("setDefaults", {{"count", Count(defaults)}}, onDone, [this, defaults] {
      _defaults = defaults;
      return "";
    });
  }
  void Fetch(int64_t cacheExpiryMs, Done onDone) override {
    // The expiry is recorded but not applied, so a successful call reads the file again however
    // recent the last fetch was.
    Run("fetch", {{"cacheExpiryMs", cacheExpiryMs}}, onDone, [this] { return FetchRemoteValues(_fetched); });
  }
  void Activate(Done onDone) override {
    Run("activate", {}, onDone, [this] {
      // This is a copy, so activating twice gives the same values. Before any fetch it leaves the
      // active map empty, and the defaults answer.
      _active = _fetched;
      return "";
    });
  }

  // The conversion happens at each read, so one key may be asked for in several forms. A key found
  // in neither map reaches the conversion as a none value.
  bool GetBool(const std::string& key) const override { return Get(key).AsBool(); }
  int64_t GetLong(const std::string& key) const override { return Get(key).AsInt64(); }
  double GetDouble(const std::string& key) const override { return Get(key).AsDouble(); }
  std::string GetString(const std::string& key) const override { return RemoteText(Get(key)); }

 private:
  /// The work gives an error, or an empty text.
  void Run(Call call, Value::Map arguments, const Done& onDone, std::function<std::string()> work) {
    // Recording comes first, so the journal shows the call even when it is scripted to fail.
    Record(call, std::move(arguments));
    // The work runs only when the script lets the call succeed; otherwise the maps keep what they
    // had. The final 0 takes the place of the usual delay.
    Answer(
        call, Thread::Main, [onDone, work](bool ok) { onDone(ok ? work() : kScriptedFailure); }, 0);
  }

  // An activated value wins over a default, key by key, so a remote file needs to name only what
  // it changes.
  Value Get(const std::string& key) const { return _active.GetOr(key, _defaults.GetOr(key)); }

  Value::Map _defaults;
  // Filled by Fetch and invisible to the getters until Activate copies it.
  Value::Map _fetched;
  Value::Map _active;
};

// The entry deferredDeeplink is no call that LocalAdjust makes: a script sends it, and the
// constructor's handler receives it. GetAdid records nothing, which is why adid is marked as
// unjournalled.
constexpr ScriptableCall kAdjustCalls[] = {
    {"start"},
    {"trackEvent"},
    {"trackAdRevenue"},
    Unjournalled({.name = "adid", .form = ScriptedForm::Text}),
    {.name = "advertisingId", .form = ScriptedForm::Text},
    {"appWillOpenUrl"},
    {"setDeviceToken"},
    {"setOfflineMode"},
    {"onPause"},
    {"onResume"},
    {.name = "deferredDeeplink", .form = ScriptedForm::Text, .isDecided = false, .canBeSent = true},
};
constexpr SdkCalls kAdjust{"adjust", kAdjustCalls};

// The callbacks arrive with the settings, so attribution and event reports need a Start first.
// Calls made earlier are still recorded.
class LocalAdjust final : public IAdjust, public LocalSdk<kAdjust> {
 public:
  LocalAdjust() {
    OnSend("deferredDeeplink", [this](const Value& url) {
      // A link sent before Start is dropped, as there is no callback to take it. The lambda
      // captures by reference, so it relies on RunOn finishing the work before it returns.
      if (_settings) RunOn(Thread::Other, [&] { _settings->onDeferredDeeplink(url.AsString()); });
    });
  }

  void Start(AdjustSettings settings) override {
    // The token and the secret go in masked, so that the journal never holds them. The other
    // fields must be read here, before the settings are moved away.
    Record("start", {{"appToken", kMasked},
                     {"appSecret", kMasked},
                     {"environment", std::string(NameOf(settings.environment))},
                     {"logLevel", std::string(NameOf(settings.logLevel))},
                     {"options", settings.options}});
    // The settings must be in place before the answer, which reads them.
    _settings = std::move(settings);
    Answer("start", Thread::Other, [this](bool ok) {
      // A scripted failure is told through the log callback alone, and only at a log level no
      // higher than Info in the enum's order. The attribution callback follows a success.
      if (_settings->logLevel <= AdjustLogLevel::Info) _settings->onLog(ok ? "Session tracked" : kScriptedFailure);
      if (ok) _settings->onAttributionChanged(GetAdid());
    });
  }

  void TrackEvent(const AdjustEvent& event) override {
    Value::Map arguments{{"token", event.token}, {"parameters", ToValue(event.callbackParameters)}};
    // The currency is recorded only beside a revenue; an event without revenue shows neither.
    if (event.revenue) {
      arguments["revenue"] = *event.revenue;
      arguments["currency"] = event.currency;
    }
    Record("trackEvent", std::move(arguments));
    // The event is in the journal by now, but without settings there is nobody to report to.
    if (!_settings) return;

    // The time and the id are those of the call, not of the later answer.
    AdjustEventReport report{.timestamp = Platform::FormatDate(TheDevice().UtcNow()), .adid = GetAdid()};
    report.eventToken = event.token;
    // The lambda is mutable because it completes its own copy of the report, once the outcome has
    // decided the message and which callback gets it.
    Answer("trackEvent", Thread::Other, [this, report](bool ok) mutable {
      report.message = ok ? "Event tracked" : kScriptedFailure;
      (ok ? _settings->onEventTracked : _settings->onEventFailed)(report);
    });
  }

  void TrackAdRevenue(const AdjustAdRevenue& revenue) override {
    Record("trackAdRevenue", {{"source", revenue.source},
                              {"revenue", revenue.revenue},
                              {"currency", revenue.currency},
                              {"network", revenue.network},
                              {"unit", revenue.unit},
                              {"placement", revenue.placement}});
  }

  // Empty until Start has stored the settings, even if the script names an id. After that it is
  // the scripted id, or else "local-attribution-id".
  std::string GetAdid() const override { return _settings ? ScriptedText("adid", "local-attribution-id") : ""; }

  void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) override {
    Record("advertisingId");
    // The id is settled at the time of the call, and the answer only chooses between it and an
    // empty text. Unlike GetAdid, this needs no Start.
    const std::string id = ScriptedText("advertisingId", "local-advertising-id");
    Answer("advertisingId", Thread::Other, [onAnswer, id](bool ok) { onAnswer(ok ? id : ""); });
  }

  void AppWillOpenUrl(const std::string& url) override { Record("appWillOpenUrl", {{"url", url}}); }
  void SetDeviceToken(const std::string& /*pushToken*/) override { Record("setDeviceToken", {{"token", kMasked}}); }
  void SetOfflineMode(bool offline) override { Record("setOfflineMode", {{"offline", offline}}); }
  void OnPause() override { Record("onPause"); }
  void OnResume() override { Record("onResume"); }

 private:
  std::string ScriptedText(Call call, std::string usual) const {
    // A none value means that the script gives no text of its own, so the usual one stands.
    const Value scripted = RuleFor(call).value;
    return scripted.IsNone() ? usual : scripted.AsString();
  }

  // Set by Start and never cleared, so answers may dereference it without a check.
  std::optional<AdjustSettings> _settings;
};

constexpr ScriptableCall kAdmostCalls[] = {{"start"}, {"setAdjustUserId"}};
constexpr SdkCalls kAdmost{"admost", kAdmostCalls};

class LocalAdmost final : public IAdmost, public LocalSdk<kAdmost> {
 public:
  void Start(const AdmostSettings& settings, Done onDone) override {
    Record("start", {{"applicationId", settings.applicationIdAndroid},
                     {"isUserChild", settings.isUserChild},
                     {"isHuaweiApp", settings.isHuaweiApp},
                     {"isApiHttps", settings.isApiHttps},
                     {"userConsent", settings.userConsent},
                     {"subjectToGDPR", settings.subjectToGDPR},
                     {"subjectToCCPA", settings.subjectToCCPA}});
    // The file is read when the answer comes, not when Start is called. It is read before onDone
    // moves to the other thread, so the values are there when the caller hears of the success.
    Answer("start", Thread::Main, [this, onDone](bool ok) {
      if (ok) FetchRemoteValues(_values);
      RunOn(Thread::Other, [&] { onDone(ok ? "" : kScriptedFailure); });
    });
  }
  void SetAdjustUserId(const std::string& id) override { Record("setAdjustUserId", {{"id", id}}); }

  bool GetBool(const std::string& key, bool fallback) const override { return _values.GetOr(key, fallback).AsBool(); }
  int64_t GetLong(const std::string& key, int64_t fallback) const override {
    return _values.GetOr(key, fallback).AsInt64();
  }
  double GetDouble(const std::string& key, double fallback) const override {
    return _values.GetOr(key, fallback).AsDouble();
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return RemoteText(_values.GetOr(key, fallback));
  }

 private:
  Value::Map _values;
};

constexpr ScriptableCall kServicesCalls[] = {{"initialize"}, {"setExternalUserId"}};
constexpr SdkCalls kServices{"services", kServicesCalls};

class LocalOnlineServices final : public IOnlineServices, public LocalSdk<kServices> {
 public:
  void Initialize(const std::string& environment, Action onDone) override {
    Record("initialize", {{"environment", environment}});
    // Set before Answer is called, so that the outcome is the last to write the state.
    _state = OnlineServicesState::Initializing;
    Answer("initialize", Thread::Main, [this, onDone](bool ok) {
      // A failure goes back to Uninitialized, and onDone carries no result. The caller must
      // therefore read State() to learn how it ended, which is why the state changes first.
      _state = ok ? OnlineServicesState::Initialized : OnlineServicesState::Uninitialized;
      onDone();
    });
  }
  OnlineServicesState State() const override { return _state; }
  void SetExternalUserId(const std::string& id) override { Record("setExternalUserId", {{"id", id}}); }

 private:
  OnlineServicesState _state = OnlineServicesState::Uninitialized;
};

constexpr ScriptableCall kFacebookCalls[] = {{"init"}, {"activateApp"}, {"setAdvertiserTracking"}};
constexpr SdkCalls kFacebook{"facebook", kFacebookCalls};

class LocalFacebook final : public IFacebook, public LocalSdk<kFacebook> {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Init(Action onDone) override {
    Record("init");
    Answer("init", Thread::Main, [this, onDone](bool ok) {
      // Written before onDone, which has no argument to tell the outcome. A later Init that fails
      // turns the flag off again.
      _isInitialized = ok;
      onDone();
    });
  }
  // Recorded whether or not Init has succeeded.
  void ActivateApp() override { Record("activateApp"); }
  void SetAdvertiserTrackingEnabled(bool enabled) override { Record("setAdvertiserTracking", {{"enabled", enabled}}); }

 private:
  bool _isInitialized = false;
};

constexpr ScriptableCall kReviewCalls[] = {{"request"}, {"launch"}};
constexpr SdkCalls kReview{"review", kReviewCalls};

class LocalReviewFlow final : public IReviewFlow, public LocalSdk<kReview> {
 public:
  void RequestReviewFlow(std::function<void(ReviewErrorCode, const std::string&)> onDone) override {
    Record("request");
    Answer("request", Thread::Main, [onDone](bool ok) {
      // The text handed out on success is what a caller passes on to LaunchReviewFlow, which
      // records it and does not check it. A failure gives an empty text.
      onDone(ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow, ok ? "local-review" : "");
    });
  }
  void LaunchReviewFlow(const std::string& info, std::function<void(ReviewErrorCode)> onDone) override {
    Record("launch", {{"info", info}});
    Answer("launch", Thread::Main,
           [onDone](bool ok) { onDone(ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow); });
  }
};

/// What IntentOf reads.
constexpr ScriptedKey kIntent[] = {{"id", ScriptedForm::WholeNumber}, {"data"}};
// The entry opened works in two ways: as a rule that the constructor reads and as something sent
// later. The entries received and scheduled are only sent. IsScheduled is journalled under the
// name status.
constexpr ScriptableCall kNotificationsCalls[] = {
    Unjournalled({"permission"}),
    {"requestPermission"},
    {"registerChannel"},
    {"initialize"},
    {"status"},
    {"cancelAll"},
    Unjournalled({.name = "opened", .keys = kIntent, .canBeSent = true}),
    {.name = "received", .keys = kIntent, .isDecided = false, .canBeSent = true},
    {.name = "scheduled", .form = ScriptedForm::WholeNumber, .isDecided = false, .canBeSent = true},
};
constexpr SdkCalls kNotifications{"notifications", kNotificationsCalls};

class LocalNotifications final : public INotificationService, public LocalSdk<kNotifications> {
 public:
  LocalNotifications() {
    // Without a scripted permission the field's own default stands, which is Allowed.
    if (const Value status = RuleFor("permission").value; !status.IsNone()) {
      _permission = FromValue<PermissionStatus>(status);
    }
    // A script may start the program in the middle of a request. The answer is then arranged here,
    // as no RequestPermission call would bring it.
    if (_permission == PermissionStatus::RequestPending) AnswerPermission();
    if (const Value opening = RuleFor("opened").value; !opening.IsNone()) _lastOpening = IntentOf(opening);
    // A later opening replaces the earlier one and raises no event, so the program must ask
    // LastOpening again to notice it.
    OnSend("opened", [this](const Value& sent) { _lastOpening = IntentOf(sent); });
    OnSend("received", [this](const Value& sent) { onReceived.Raise(IntentOf(sent)); });
    // The same id may be added twice; IsScheduled asks only whether it is present.
    OnSend("scheduled", [this](const Value& id) { _scheduled.push_back(id.AsInt()); });
  }

  PermissionStatus Permission() const override { return _permission; }
  void RequestPermission() override {
    Record("requestPermission");
    // The status turns to pending even if the permission was already given, and stays so until the
    // answer overwrites it.
    _permission = PermissionStatus::RequestPending;
    AnswerPermission();
  }

  void RegisterChannel(const NotificationChannel& channel) override {
    Record("registerChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance}});
  }
  void Initialize() override { Record("initialize"); }
  std::optional<NotificationIntent> LastOpening() const override { return _lastOpening; }
  bool IsScheduled(int id) override {
    Record("status", {{"id", id}});
    return Contains(_scheduled, id);
  }
  void CancelAllScheduled() override {
    Record("cancelAll");
    // After this IsScheduled is false for each id until a script sends one again.
    _scheduled.clear();
  }

 private:
  static NotificationIntent IntentOf(const Value& sent) {
    // The id must be there as a whole number, while missing data gives an empty text. For {"id":
    // 7, "data": {"a": 1}} the result is id 7 and the inner map as JSON text. The time is the
    // moment of this conversion, not something the script gives.
    return {sent["id"].AsInt(), sent["data"].IsNone() ? "" : RemoteText(sent["data"]), TheDevice().UtcNow()};
  }

  void AnswerPermission() {
    // Both a request and a start in the pending state follow the rule named requestPermission.
    Answer("requestPermission", Thread::Main,
           [this](bool ok) { _permission = ok ? PermissionStatus::Allowed : PermissionStatus::Denied; });
  }

  PermissionStatus _permission = PermissionStatus::Allowed;
  std::optional<NotificationIntent> _lastOpening;
  std::vector<int> _scheduled;
};

}  // namespace

const std::vector<LocalBackend>& LocalBackends() {
  static const std::vector<LocalBackend> kBackends{LocalBackendOf<IFirebase, LocalFirebase>(),
                                                   LocalBackendOf<IAdjust, LocalAdjust>(),
                                                   LocalBackendOf<IAdmost, LocalAdmost>(),
                                                   LocalBackendOf<IOnlineServices, LocalOnlineServices>(),
                                                   LocalBackendOf<IFacebook, LocalFacebook>(),
                                                   LocalBackendOf<IReviewFlow, LocalReviewFlow>(),
                                                   LocalBackendOf<INotificationService, LocalNotifications>(),
                                                   LocalMaxBackend()};
  return kBackends;
}

void InstallLocalBackends() {
  for (const LocalBackend& backend : LocalBackends()) backend.install();
}

}  // namespace OrvalleGames::Backends
