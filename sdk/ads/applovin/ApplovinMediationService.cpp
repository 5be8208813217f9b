/*
 * Starts the mediation SDK in stages and builds the ad objects once it reports back. Initialize
 * checks the key, subscribes to the SDK's event and lets the SDK start only when the consent
 * manager is done. OnSdkInitializedEvent then applies the settings, creates the ads and answers
 * through the stored callback. The settings come from one lazily loaded config object, which
 * Inject also registers for remote values.
 */
#include "sdk/ads/applovin/ApplovinMediationService.h"

#include "engine/core/Text.h"
#include "sdk/ads/applovin/BannerSelection.h"
#include "sdk/ads/applovin/FullScreenSelection.h"
#include "sdk/core/startup/PlayerData.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

using DataUsageConsent::DataUsageConsentManager;
using ThessikModule::AdjustAnalyticsService;

ApplovinMediationService::ApplovinMediationService()
    : _appOpen(std::make_unique<Applovin::AppOpenAd>()), _mrec(std::make_unique<Applovin::MrecAd>()) {}

void ApplovinMediationService::Inject() {
  GalvoyModule::Galvoy::RegisterConfig(&Instance().ServiceConfig());
  Instance().RegisterToModule();
}

// The pointer is cached only after a load succeeds. Until then each call tries the load again and
// hands out the fallback object.
ApplovinMediationServiceConfig& ApplovinMediationService::ServiceConfig() {
  if (!_serviceConfig) _serviceConfig = OVUtility::LoadConfig<ApplovinMediationServiceConfig>();
  return _serviceConfig ? *_serviceConfig : PerRun<ApplovinMediationServiceConfig>();
}

void ApplovinMediationService::OpenDebugMenu() { Sdk().ShowMediationDebugger(); }

// An empty key ends the start at once with a failure result, before a time limit, a listener or
// any SDK call is set up.
void ApplovinMediationService::Initialize(ResultCallback setResult) {
  _initEvent = std::move(setResult);
  if (ServiceConfig().ApplicationID().empty()) {
    logger().Error("Application ID is invalid!");
    return _initEvent(InitializationResult::FailedToInitialize);
  }
  LimitWait(GameUtilities::GameConfig::Load().initializationTimeout);
  // Subscribed before InitializeSdk can run, so the event cannot arrive unheard.
  Listen(Sdk().onSdkInitialized, &ApplovinMediationService::OnSdkInitializedEvent);
  Sdk().SetVerboseLogging(ServiceConfig().VerboseLogging);
  Sdk().SetSdkKey(ServiceConfig().ApplicationID());
  AdjustAnalyticsService::Instance().WhenInitialized(Bind(this, &ApplovinMediationService::SetUserId));
  WaitFor(DataUsageConsentManager::Instance(), [] { Sdk().InitializeSdk(); });
}

void ApplovinMediationService::SetUserId() {
  if (!ServiceConfig().SetAdjustIdAsUserId) return;
  const std::string id = AdjustAnalyticsService::AdjustID();
  // With no Adjust id the SDK's user id is left unset rather than set to an empty string.
  if (id.empty()) return;
  logger().Debug("MaxSdk user id set to: " + id);
  Sdk().SetUserId(id);
}

void ApplovinMediationService::OnSdkInitializedEvent(const MaxConfiguration& configuration) {
  // The formats hold on to the first set of ad objects.
  if (_banner) return;
  logger().Debug("Initialized: {0}", BoolText(configuration.isSuccessful));
  logger().Debug("Consent Status: {0}", NameOf(configuration.consentDialogState));
  logger().Debug("Country Code: " + configuration.countryCode);

  // A call that throws still ends in a result, and at once, rather than at the time limit.
  bool isUsable = false;
  Guarded(this, [&] {
    ConfigureSdk();
    CreateAds();
    // Assigned last, so a throw in either call above leaves it false and the result is a failure
    // even if the SDK reported success.
    isUsable = configuration.isSuccessful;
  });
  _initEvent(isUsable ? InitializationResult::Initialized : InitializationResult::FailedToInitialize);
}

void ApplovinMediationService::ConfigureSdk() {
  Sdk().SetIsAgeRestrictedUser(ServiceConfig().IsChildApp());
  Sdk().SetMuted(ServiceConfig().MuteAudio);
  Sdk().SetCreativeDebuggerEnabled(Zorrin::IsTesterDevice());
  if (Zorrin::IsTesterDevice() && Zorrin::Config()->OpenMediationDebuggerOnTestDevices) OpenDebugMenu();
  // Any response other than Yes is passed on as no consent.
  Sdk().SetHasUserConsent(DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes);
}

void ApplovinMediationService::CreateAds() {
  _banner = std::make_unique<BusinessBannerAd>();
  _interstitial = std::make_unique<BusinessInterstitialAd>();
  _rewardedVideo = std::make_unique<BusinessRewardedVideoAd>();
  // The app-open and MREC objects have existed since construction but are initialized only here,
  // along with the three new ones.
  for (IAd* ad : std::initializer_list<IAd*>{Banner(), Interstitial(), RewardedVideo(), AppOpen(), Mrec()}) {
    ad->Initialize();
  }
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
