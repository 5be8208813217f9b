/*
 * Hands the type registry the player and AI unit loaders, the spawner with two of its request
 * channels, and the health and explosive tables with the component that answers health requests.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/combat/humans/HumanBody.h"
#include "game/level/loaders/HumanLoaders.h"
#include "game/level/loaders/InteractibleLoaders.h"
#include "game/level/loaders/LevelTables.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

void RegisterLoaderTypes(TypeRegistry& types) {
  types.Add<PlayerLoader, EnemyAIUnitLoader, BossAIUnitLoader, TargetAIUnitLoader>();
  types.Add<UnitSpawner, EnemyAIUnitReturnEventChannelSO, TargetAIUnitReturnEventChannelSO>();
  types.Add<UnitTypeLevelHealthDataSO, UnitTypeLevelHealthDataController, ExplosiveDataByLevelContainer>();
}

}  // namespace Trevanik::Kestrum
