/*
 * Starts the program's managers, services and modules in a fixed order, split into one batch for
 * before the first scene and one for after it. The first batch sets up the shared managers, then
 * registers services, then injects most of the modules. The second injects the rest and finishes
 * with the bridges. Neither function returns a result or checks one, so the order of the lines is
 * what has to be kept.
 */
#include "sdk/LoadHooks.h"

#include "sdk/ads/applovin/ApplovinMediationService.h"
#include "sdk/core/Managers.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/localization/Vantrel.h"
#include "sdk/core/startup/Bridges.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/analytics/AnalyticsServices.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/promo/Halvick.h"
#include "sdk/services/rating/Pellam.h"
#include "sdk/services/remote/Providers.h"

namespace OrvalleGames {

void BeforeFirstScene() {
  InternetConnectionManager::Instance();
  MainThreadDispatcher::Instance();
  GlobalEventsManager::Inject();
  Localization::DefaultLocalizeService::Inject();

  // Services come ahead of the modules, which may start themselves.
  GalvoyModule::FirebaseRemoteConfigService::Instance().RegisterToModule();
  // Galvoy itself is injected only in AfterFirstScene, so what is registered here waits for it
  // across the first scene.
  GalvoyModule::AdmostRemoteConfigService::Instance().RegisterToModule();
  ThessikModule::FirebaseAnalyticsService::Instance().RegisterToModule();
  ThessikModule::AdjustAnalyticsService::Instance().RegisterToModule();
  ThessikModule::AdmostAnalyticsService::Instance().RegisterToModule();
  // These two go straight to Thessik's RegisterService, still ahead of its Inject below.
  ThessikModule::Thessik::RegisterService(ThessikModule::NullEngineAnalyticsService::Instance());
  ThessikModule::Thessik::RegisterService(ThessikModule::NullGameAnalyticsService::Instance());
  // Injected before Zorrin, which comes last in this function.
  ZorrinModule::Services::Applovin::ApplovinMediationService::Inject();

  OstrelModule::Ostrel::Inject();
  ThessikModule::Thessik::Inject();
  NuvveyModule::Nuvvey::Inject();
  PrivacyPolicyPopup::PrivacyPolicy::Inject();
  HalvickModule::Halvick::Inject();
  PellamModule::Pellam::Inject();
  ZorrinModule::Zorrin::Inject();
}

void AfterFirstScene() {
  PauseStateManager::Instance();
  DataUsageConsent::DataUsageConsentManager::Inject();
  GalvoyModule::Galvoy::Inject();
  AdmostBridge::OVAdmostBridge::Inject();
  // Unlike the steps above, the last two bridges are started by an explicit Initialize on their
  // instance.
  FirebaseBridge::OVFirebaseBridge::Instance().Initialize();
  ServicesBridge::OVServicesBridge::Instance().Initialize();
}

}  // namespace OrvalleGames
