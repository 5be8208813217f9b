/*
 * Decides at start-up whether the player must be asked for consent, and checks by a web request
 * whether the device is in the European Economic Area. The region check and the prompt run side by
 * side: the check only sets the area and a failure flag, while the stored or new answer ends the
 * initialization. EndInitialization then turns the failure flag, as it stands at that moment, into
 * the module's result. The answer is kept in the device preferences, so the prompt opens only
 * while it is Unknown.
 */
#include "sdk/services/consent/DataUsageConsentManager.h"

#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/core/Managers.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/core/localization/Vantrel.h"
#include "sdk/services/Prompt.h"
#include "sdk/services/consent/ConsentViews.h"

namespace OrvalleGames::DataUsageConsent {
namespace {

using Manager = DataUsageConsentManager;
constexpr const char* kConsentKey = "userConsent";
constexpr const char* kContext = "DataUsageConsentManager";
constexpr float kRegionCheckSeconds = 7;

class DataUsageConsentDebugger : public ModuleDebugger {
  void InitializeRequiredParameters() override {
    ModuleDebugger::InitializeRequiredParameters();
    const Getter consent = [] { return std::string(NameOf(Manager::UserConsent())); };
    const Getter tracking = [] { return std::string(NameOf(Manager::UserAdTracking())); };
    AddRequiredView("UserConsent", consent, {}, kFirst + 5);
    AddRequiredView("UserAdTracking", tracking, {}, kFirst + 6);
    AddRequiredView("IsGDPRRequired", Manager::IsGDPRRequired, {}, kFirst + 6);
    AddRequiredView("IsCCPARequired", Manager::IsCCPARequired, {}, kFirst + 7);
    AddRequiredView("GDPRFailure", Manager::GDPRFailure, {}, kFirst + 8);
  }

  void InitializeOptionalParameters() override {
    for (const UserResponse answer : {UserResponse::Yes, UserResponse::No, UserResponse::Unknown}) {
      AddOptionalButton(fmt::format("SetUserConsentTo{}", NameOf(answer)),
                        [answer] { Manager::SetUserConsent(answer); });
    }
  }
};

}  // namespace

void DataUsageConsentManager::Inject() {
  Instance().InitializeDebugger<DataUsageConsentDebugger>();
  Instance().AutoInitialize();
}

UserResponse DataUsageConsentManager::UserConsent() {
  const auto stored = static_cast<UserResponse>(TheDevice().preferences.GetInt(kConsentKey));
  // A stored number that matches no enumerator has no name and reads as Unknown, so the player is
  // asked again.
  return NameOf(stored).empty() ? UserResponse::Unknown : stored;
}

// Storing Unknown brings the prompt back at the next start.
void DataUsageConsentManager::SetUserConsent(UserResponse response) {
  TheDevice().preferences.SetInt(kConsentKey, static_cast<int>(response));
  Instance().logger().Info("Set user consent: {0}", NameOf(response));
}

void DataUsageConsentManager::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  Localization::Vantrel::Instance()->Initialize();
  // The context must exist before CheckRegion, which starts listening for its timeout.
  TimeoutManager::Instance()->CreateContext(kContext, kRegionCheckSeconds);
  CheckRegion();

  if (UserConsent() == UserResponse::Unknown) {
    RoutineManager::Run(Prompt());
    return;
  }
  logger().Info(fmt::format("UserConsent is already given: {}. Dismissed.", NameOf(UserConsent())));
  // The region reply is not awaited here. One that comes later still updates the area and the
  // failure flag, but not the result already given.
  EndInitialization();
}

void DataUsageConsentManager::CheckRegion() {
  logger().Debug("Checking connection...");
  if (!InternetConnectionManager::IsOnline()) return FailCheck("No internet");
  logger().Debug("Connected to network!");
  const std::string& host = Config()->regionHost;
  // Without a host the check is skipped and not failed: the area stays as it was and the failure
  // flag is not set.
  if (host.empty()) return;

  logger().Debug("Request geolocation check for EEA");
  const char* scheme = Platform::IsWebAddress(host) ? "" : "https://";
  // Set before the request goes out, because OnRegionReply ignores a reply that nobody awaits.
  _awaitsReply = true;
  TheDevice().http.Get({.url = scheme + host + "/getconfig/pubvendors", .maxBytes = 64 << 10},
                       Bind(this, &Manager::OnRegionReply));
  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &Manager::OnTimeout);
}

void DataUsageConsentManager::OnRegionReply(const Platform::HttpResponse& reply) {
  // Whichever comes first, reply or timeout, clears the flag, so a reply after the timeout cannot
  // overwrite the outcome.
  if (!std::exchange(_awaitsReply, false)) return;
  TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &Manager::OnTimeout);
  if (!reply.Succeeded()) return FailCheck("Request error - " + reply.error);

  try {
    // A reply without the key counts as outside the area. If reading it throws, the check fails
    // instead, and neither field has been changed by then.
    const bool isInEea = FromJson(reply.body).AsMap().GetOr("is_request_in_eea_or_unknown", false).AsBool();
    logger().Info("Request Finished (" + reply.body + ")");
    logger().Info(isInEea ? "Current Area is EEA" : "Current Area is Safe");
    _area = isInEea ? Area::EuropeEconomicArea : Area::Safe;
    _hasCheckFailed = false;
  } catch (const std::exception& error) {
    FailCheck(error.what());
  }
}

void DataUsageConsentManager::OnTimeout() {
  _awaitsReply = false;
  FailCheck("request time out");
}

void DataUsageConsentManager::FailCheck(const std::string& reason) {
  logger().Error("GDPR fetching failed. Reason: " + reason);
  // A failed check leaves the same area as a reply from outside the EEA; only GDPRFailure tells
  // the two apart.
  _area = Area::Safe;
  _hasCheckFailed = true;
}

Routine DataUsageConsentManager::Prompt() {
  logger().Info("Waiting for user response to ATT Request");
  co_await NextFrame();
  logger().Info("ATT response given. Opening in game prompt...");

  const Handle<ConsentPromptViewBase> view = OpenPrompt<ConsentPromptViewBase>(Config()->promptPrefab, logger());
  // Without a view nobody could answer, so the module fails here instead of waiting for a
  // dismissal.
  if (!view) co_return _setResult(InitializationResult::FailedToInitialize);
  view->Set(*Config());
  view->OnPromptDismissed = [this, view] {
    logger().Info("Dismissed at prompt instantiated at ContinueWithUserResponse");
    EndInitialization();
    // Comes last because this callback is stored in the view that is being destroyed.
    Destroy(&view->object());
  };
}

void DataUsageConsentManager::EndInitialization() {
  _setResult(_hasCheckFailed ? InitializationResult::FailedToInitialize : InitializationResult::Initialized);
}

}  // namespace OrvalleGames::DataUsageConsent
