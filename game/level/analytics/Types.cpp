/*
 * Adds the analytics handler and the business event types, from levels to the shop and lootboxes,
 * to the type registry in a single call.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum {

void RegisterAnalyticsTypes(TypeRegistry& types) {
  using namespace EventHelpers;
  types.Add<EventBusinessHandler, LevelEventBusiness, LevelActionEventBusiness, LootboxEventBusiness,
            AvailableCurrencyEventBusiness, ShopEventBusiness, ShopItemEventBusiness, SpacedLevelCompleteEventBusiness,
            StageEventBusiness>();
}

}  // namespace Trevanik::Kestrum
