/*
 * Registers the ad feature's types: the module's settings, those of two mediation services, the
 * local test ads with their view and card, and Zorrin itself as a singleton.
 */
#include "sdk/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "sdk/ads/Zorrin.h"
#include "sdk/ads/applovin/ApplovinMediationServiceConfig.h"
#include "sdk/backends/local/TestAds.h"

namespace OrvalleGames {

void RegisterAdTypes(TypeRegistry& types) {
  using namespace ZorrinModule;
  types.Add<ZorrinConfig, Services::Applovin::ApplovinMediationServiceConfig,
            Services::Dummy::DummyMediationServiceConfig>();
  types.Add<LocalAdsConfig, TestAdView, TestAdCard>();
  types.AddSingleton<Zorrin>();
}

}  // namespace OrvalleGames
