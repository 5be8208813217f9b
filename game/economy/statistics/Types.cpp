/*
 * Enters the statistics components, and the channel that carries a level's record, in the type
 * registry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/statistics/PlayerStatistics.h"

namespace Trevanik::Kestrum {

void RegisterStatisticsTypes(TypeRegistry& types) {
  using namespace Statistics;
  types.Add<InLevelTimer, PlayerInLevelStatistics, PlayerStatistics, PlayerInLevelStatisticsDataEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
