/*
 * Adds the concrete unit types to the type registry: alerts, detection bars, obstacles, doors and
 * event channels. Abstract classes such as Unit and UnitAlertListener are not listed, since no
 * object of them can be made.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/combat/weapons/Weapon.h"
#include "game/level/units/Alerts.h"
#include "game/level/units/DetectionBar.h"
#include "game/level/units/Door.h"
#include "game/level/units/Obstacle.h"
#include "game/level/units/UnitDamageTakeHandler.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

void RegisterUnitTypes(TypeRegistry& types) {
  types.Add<UnitTypeSO, InteractibleUnitTypeSO, UnitDamageTakeHandler>();
  types.Add<LevelAlertController, DetectionBarController, DetectionBarPool,
            DetectionBarControllerReturnEventChannelSO>();
  types.Add<ObstacleUnit, ObstacleBody, ObstacleBodyPart, PositionalDoorOfLock, DoorTypeSO, LockTypeSO>();
  // Each channel kind is a type of its own and gets its own entry; LevelAlertController alone has
  // fields of five of these.
  types.Add<UnitEventChannelSO, UnitListEventChannelSO, BoolUnitListEventChannelSO, UnitTransformEventChannelSO,
            UnitDamageTakeEventChannelSO, WeaponUnitEventChannelSO, UnitListReturnEventChannelSO,
            UnitReturnEventChannelSO, IntReturnByUnitTypeEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
