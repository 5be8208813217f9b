/*
 * Starts three outside SDKs behind a common bridge class and turns each one's way of answering
 * into one InitializationResult. Admost first waits for the consent manager, Firebase begins with
 * a dependency check, and the online services start from the main-thread queue. The SDK calls run
 * inside TryStart, so an exception there becomes a logged failure, while ordinary answers come
 * back through callbacks. Once Firebase or the online services are up, they also receive the
 * Adjust id as their user id.
 */
#include "sdk/core/startup/Bridges.h"

#include "sdk/backends/Accounts.h"
#include "sdk/backends/Admost.h"
#include "sdk/backends/Firebase.h"
#include "sdk/core/Managers.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace OrvalleGames {
namespace {

using Consent = DataUsageConsent::DataUsageConsentManager;
using ThessikModule::AdjustAnalyticsService;

const char* Flag(bool value) { return value ? "1" : "0"; }

/// An SDK that throws as it is started has failed.
void TryStart(Startable& bridge, const ResultCallback& setResult, const Action& start) {
  // A normal return is not yet a success: the start itself, or the SDK's callback, still has to
  // report the result.
  if (Guarded(nullptr, start)) return;
  bridge.logger().Error("Couldn't initialized.");
  setResult(InitializationResult::FailedToInitialize);
}

}  // namespace

namespace AdmostBridge {

void OVAdmostBridge::Inject() {
  OVAdmostBridge& self = Instance();
  if (!self._admostConfig) return self.logger().Error("Admost Config is corrupt!");
  if (self._admostConfig->AutoInitialize) self.Initialize();
}

void OVAdmostBridge::Initialize(ResultCallback setResult) {
  // Stored before the wait, because Fail and OnInitialized report through it, possibly after this
  // call has returned.
  _initEvent = std::move(setResult);
  WaitFor(Consent::Instance(), [this] { TryStart(*this, _initEvent, [this] { StartSdk(); }); });
}

void OVAdmostBridge::StartSdk() {
  if (!_admostConfig) return Fail("Admost Config is corrupt!");
  if (_admostConfig->AndroidAppId.empty()) return Fail("Application ID is invalid!");

  // Consent is read here, after the wait, and not in Initialize, where the answer might not be
  // known yet. Any response but Yes gives "0".
  const AdmostSettings settings{.applicationIdAndroid = _admostConfig->AndroidAppId,
                                .isUserChild = Flag(IsChildApp),
                                .isHuaweiApp = _admostConfig->IsHuaweiApp,
                                .isApiHttps = _admostConfig->IsApiHttps,
                                .userConsent = Flag(Consent::UserConsent() == DataUsageConsent::UserResponse::Yes),
                                .subjectToGDPR = Flag(Consent::IsGDPRRequired()),
                                .subjectToCCPA = Flag(Consent::IsCCPARequired())};
  // The error is copied into the queued lambda, since the reference need not outlive the SDK's
  // callback.
  Backend<IAdmost>().Start(settings, [this](const std::string& error) {
    MainThreadDispatcher::Enqueue([this, error] { OnInitialized(error); });
  });
}

void OVAdmostBridge::OnInitialized(const std::string& error) {
  if (!error.empty()) return Fail("OnInitialized: " + error);
  logger().Info("OnInitialized");
  _initEvent(InitializationResult::Initialized);
}

void OVAdmostBridge::Fail(std::string_view message) {
  logger().Error(message);
  _initEvent(InitializationResult::FailedToInitialize);
}

}  // namespace AdmostBridge

void FirebaseBridge::OVFirebaseBridge::Initialize(ResultCallback setResult) {
  // Holds setResult by copy, because the answer may come after Initialize has returned. The lambda
  // given to TryStart can capture by reference, as it runs before TryStart returns.
  const auto onAnswer = [this, setResult](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      logger().Error(fmt::format("Firebase app init result: {}", NameOf(status)));
      return setResult(InitializationResult::FailedToInitialize);
    }
    FirebaseApp = Backend<IFirebase>().DefaultApp();
    logger().Info("Firebase app initialization completed.");
    setResult(InitializationResult::Initialized);
    // Registered on the success path alone, so the id is not passed to a Firebase that failed to
    // start.
    AdjustAnalyticsService::WhenIdKnown([](const std::string& id) { Backend<IFirebase>().SetCrashUserId(id); });
  };
  TryStart(*this, setResult, [&] { Backend<IFirebase>().CheckAndFixDependencies(onAnswer); });
}

void ServicesBridge::OVServicesBridge::Initialize(ResultCallback setResult) {
  MainThreadDispatcher::EnqueueAsync([this, setResult] {
    const Action onDone = [this, setResult] { OnStarted(setResult); };
    TryStart(*this, setResult, [&] { Backend<IOnlineServices>().Initialize("production", onDone); });
  });
}

void ServicesBridge::OVServicesBridge::OnStarted(const ResultCallback& setResult) {
  // The completion callback carries no result, so the backend's state decides; any state but
  // Initialized counts as a failure.
  const OnlineServicesState state = Backend<IOnlineServices>().State();
  if (state != OnlineServicesState::Initialized) {
    logger().Error(fmt::format("Online services init result: {}", NameOf(state)));
    return setResult(InitializationResult::FailedToInitialize);
  }
  logger().Info("Online services initialization completed.");
  setResult(InitializationResult::Initialized);
  AdjustAnalyticsService::WhenIdKnown([](const std::string& id) { Backend<IOnlineServices>().SetExternalUserId(id); });
}

}  // namespace OrvalleGames
