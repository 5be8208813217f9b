/*
 * Registers the concrete ad components. RewardedButtonHandler is not listed: it is abstract, so
 * only a subclass can be instantiated.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/ads/AdHooks.h"
#include "sdk/core/inventory/Ostrel.h"

namespace Trevanik::Kestrum {

void RegisterAdHookTypes(TypeRegistry& types) {
  using namespace AdManagement;
  types.Add<BannerViewportController, InterstitialAdController, RewardedAdController, SimpleRewardedAdButtonHandler>();
}

}  // namespace Trevanik::Kestrum
