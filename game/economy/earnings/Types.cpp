/*
 * Registers the earnings table, the component that prices a level from it, and the two channels
 * that carry lists of limbs.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/earnings/InLevelEarnings.h"
#include "game/economy/statistics/InLevelStatistics.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum {

void RegisterEarningTypes(TypeRegistry& types) {
  using namespace Prices;
  types.Add<EarnInLevelContainerSO, InLevelEarnedCollector, PricingDataListReturnByLimbListEventChannelSO,
            LimbListEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
