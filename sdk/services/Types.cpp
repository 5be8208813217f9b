/*
 * Makes the service layer's types known to the engine's registry in a single call. Config and view
 * types go through Add, grouped by the feature they belong to, and the managers go through
 * AddSingleton. The using-directives cover only some of the modules, so the other names stay
 * qualified.
 */
#include "sdk/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/markdown/Markdown.h"
#include "engine/ui/Widgets.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/analytics/Thessik.h"
#include "sdk/services/consent/ConsentViews.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/privacy/PrivacyPolicyView.h"
#include "sdk/services/promo/CrossPromoViews.h"
#include "sdk/services/promo/Halvick.h"
#include "sdk/services/rating/Pellam.h"
#include "sdk/services/rating/RatingPrompts.h"
#include "sdk/services/remote/Galvoy.h"
#include "sdk/services/remote/Providers.h"

namespace OrvalleGames {

void RegisterServiceTypes(TypeRegistry& types) {
  using namespace DataUsageConsent;
  using namespace HalvickModule::Views;
  using namespace PellamModule;
  // AdjustAnalyticsService loads its config by type through OVUtility::LoadConfig, and this line
  // registers that type. The service class itself is not registered here.
  types.Add<ThessikModule::ThessikConfig, ThessikModule::AdjustAnalyticsServiceConfig>();
  types.Add<GalvoyModule::GalvoyConfig, GalvoyModule::FirebaseRemoteConfigServiceConfig>();
  types.Add<NuvveyModule::NuvveyConfig>();
  types.Add<DataUsageConsentConfig, DetailedConsentView, DataConsentLocalizedView>();
  types.Add<PrivacyPolicyPopup::PrivacyPolicyConfig, PrivacyPolicyPopup::PrivacyPolicyView>();
  types.Add<HalvickModule::HalvickConfig, CrossPromoCard, CrossPromoImageView, CrossPromoVideoView>();
  types.Add<PellamConfig, SimpleRatingPrompt, StarredRatingPrompt, StarRatingButton>();
  // Only the managers are listed as singletons. Nuvvey, for one, is what the Adjust service
  // reaches through Instance() to get the device token.
  types.AddSingleton<DataUsageConsentManager>();
  types.AddSingleton<ThessikModule::Thessik>();
  types.AddSingleton<GalvoyModule::Galvoy>();
  types.AddSingleton<NuvveyModule::Nuvvey>();
  types.AddSingleton<PrivacyPolicyPopup::PrivacyPolicy>();
  types.AddSingleton<HalvickModule::Halvick>();
  types.AddSingleton<Pellam>();
}

}  // namespace OrvalleGames
