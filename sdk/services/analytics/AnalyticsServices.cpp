/*
 * Holds two analytics back ends, one that sends events to Firebase and one for Admost that takes
 * part in startup but only warns about custom events. Each keeps the result callback in
 * _setResult, because either the SDK's bridge or the timeout may report the outcome. Firebase
 * events pass through LogEvent, which converts each parameter to a type that the back end is given
 * and drops the rest.
 */
#include "sdk/services/analytics/AnalyticsServices.h"

#include "engine/serialization/Json.h"
#include "sdk/backends/Firebase.h"
#include "sdk/core/Managers.h"
#include "sdk/core/startup/Bridges.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"

namespace OrvalleGames::ThessikModule {
namespace {

// Listening is started and stopped with the same context in both services, so the two calls always
// match.
constexpr const char* kContext = TimeoutManager::InitializationContext;

}  // namespace

void FirebaseAnalyticsService::SendCustom(const std::string& eventName, const EventParameters& parameters) {
  const Action send = [=, this] {
    // The name is checked when the action runs, so the error appears in the log at that point and
    // the caller learns nothing of it.
    if (eventName.empty()) return logger().Error("EventName is invalid: Empty");
    LogEvent("SendCustom", ThessikUtility::GetToken<IFirebaseAnalyticsService>(eventName), parameters);
  };
  WhenInitialized(send, "SendCustom");
}

void FirebaseAnalyticsService::SendAdImpression(double revenue, const std::string& networkName,
                                                const std::string& adUnitId, const std::string& adFormat,
                                                const std::string& sdkSource, const std::string& currency,
                                                const EventParameters& extraParameters) {
  EventParameters parameters{{IFirebase::ParameterAdPlatform, sdkSource}, {IFirebase::ParameterAdSource, networkName},
                             {IFirebase::ParameterAdUnitName, adUnitId},  {IFirebase::ParameterAdFormat, adFormat},
                             {IFirebase::ParameterValue, revenue},        {IFirebase::ParameterCurrency, currency}};
  // Extra parameters are written last and win over the standard ones. One named
  // IFirebase::ParameterValue replaces the revenue.
  for (const auto& [name, value] : extraParameters) parameters[name] = value;
  WhenInitialized([=, this] { LogEvent("SendAdImpression", IFirebase::EventAdImpression, parameters); },
                  "SendAdImpression");
}

void FirebaseAnalyticsService::Initialize(ResultCallback setResult) {
  // Stored before any listening starts, since both OnTimeout and the bridge's callback call it.
  _setResult = std::move(setResult);
  auto& bridge = FirebaseBridge::OVFirebaseBridge::Instance();
  logger().Debug("Firebase ready: {0}", ToString(bridge.Ready()));
  if (!bridge.Ready()) {
    logger().Debug("Firebase not ready, waiting...");
    TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &FirebaseAnalyticsService::OnTimeout);
  }
  bridge.WhenReady([this](InitializationResult result) {
    // Reached also when the bridge was ready from the start and no listening had begun.
    TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &FirebaseAnalyticsService::OnTimeout);
    // The SDK is touched only after the bridge succeeded. Any other result is passed on as it
    // came.
    _setResult(result == InitializationResult::Initialized ? SetUpSdk() : result);
  });
}

InitializationResult FirebaseAnalyticsService::SetUpSdk() {
  const bool setUp = Guarded(nullptr, [this] {
    Backend<IFirebase>().SetUserProperty(IFirebase::UserPropertyAllowAdPersonalizationSignals, "true");
    Backend<IFirebase>().SetAnalyticsCollectionEnabled(true);
    // The user id comes from Adjust and may arrive after this method has returned. Startup does
    // not wait for it, and without an Adjust id no user id is set here.
    AdjustAnalyticsService::WhenIdKnown([this](const std::string& id) {
      Backend<IFirebase>().SetUserId(id);
      logger().Debug("Firebase user id set to: " + id);
    });
  });
  // A fault in the calls above turns into a failed start instead of reaching the bridge's
  // callback.
  return setUp ? InitializationResult::Initialized : InitializationResult::FailedToInitialize;
}

void FirebaseAnalyticsService::OnTimeout() {
  logger().Info("Initialization timeout!");
  _setResult(InitializationResult::FailedToInitialize);
}

void FirebaseAnalyticsService::LogEvent(const char* sender, const std::string& name,
                                        const EventParameters& parameters) {
  Value::Map converted;
  for (const auto& [key, value] : parameters) {
    // A parameter that cannot be converted is left out, and the event still goes out with the
    // others.
    if (Value sent = Convert(key, value); !sent.IsNone()) converted[key] = std::move(sent);
  }
  // A fault of the SDK's must not unwind the game code that reported the event.
  Guarded(nullptr, [&] { Backend<IFirebase>().LogEvent(name, converted); });
  logger().Debug("{0}: {1} {2}", sender, name, ToJson(converted));
}

// Tries the possible types one after the other and widens what it finds: whole numbers become
// int64_t and fractions become double. None tells LogEvent to leave the parameter out.
Value FirebaseAnalyticsService::Convert(const std::string& name, const ParameterValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return int64_t{*number};
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* number = std::get_if<float>(&value)) return double{*number};
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<uint64_t>(&value)) {
    logger().Warning("Parameter " + name + " is ulong. Casted to long");
    // Values above the int64_t maximum wrap round, so 18446744073709551615 is sent as -1.
    return static_cast<int64_t>(*number);
  }
  if (const auto* number = std::get_if<uint32_t>(&value)) {
    logger().Warning("Parameter " + name + " is uint. Casted to int");
    // The value goes through int32_t first, so large ones turn negative: 3000000000 is sent as
    // -1294967296.
    return int64_t{static_cast<int32_t>(*number)};
  }
  logger().Error("Parameter " + name + " isn't int, float, long, double or string. Thus it won't be sent");
  return {};
}

void AdmostAnalyticsService::SendCustom(const std::string& /*eventName*/, const EventParameters& /*parameters*/) {
  WhenInitialized([this] { logger().Warning("Sending custom events is not available"); }, "SendCustom");
}

void AdmostAnalyticsService::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  // Listening starts before the action is handed over, so that an action that runs at once can
  // still end it.
  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &AdmostAnalyticsService::OnTimeout);
  AdmostBridge::OVAdmostBridge::Instance().WhenInitialized([this] {
    TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &AdmostAnalyticsService::OnTimeout);
    _setResult(InitializationResult::Initialized);
  });
}

void AdmostAnalyticsService::OnTimeout() {
  logger().Info("Initialized with failure. Reason: Timeout");
  _setResult(InitializationResult::FailedToInitialize);
}

}  // namespace OrvalleGames::ThessikModule
