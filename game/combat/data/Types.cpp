/*
 * Registers the two fight area components and the channels that carry fight areas, kills and
 * cinematic shots, so that the registry knows these types.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/items/ItemSO.h"
#include "game/combat/data/CinematicData.h"
#include "game/combat/data/FightArea.h"
#include "game/combat/data/KillInfo.h"

namespace Trevanik::Kestrum {

void RegisterCombatDataTypes(TypeRegistry& types) {
  types.Add<FightArea, SimpleFightArea, FightAreaActionEventChannelSO, FightAreaEventChannelSO,
            FightAreaReturnEventChannelSO>();
  types.Add<KillInfoEventChannelSO, CinematicDataActionEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
