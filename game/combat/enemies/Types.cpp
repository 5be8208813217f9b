/*
 * Adds the enemy unit, its pool, its state machine and the components that go with them to the
 * type registry it is given, in a single call.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/indicator/Target.h"
#include "game/combat/enemies/EnemyAIUnit.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

void RegisterEnemyTypes(TypeRegistry& types) {
  types.Add<EnemyAIUnit, EnemyAIUnitPool, EnemyStateMachine, EnemyAIFightDecisionMaker, EnemyAIAlertListener,
            EnemyAITargetController, EnemyAIAimRandomizer, EnemyAIItemEquipper, EnemyAIMultipleFightAreaFighter,
            UnitConditionalPositionUpdater>();
}

}  // namespace Trevanik::Kestrum
