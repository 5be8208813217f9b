/*
 * Enters the target's unit, pool, state machine, alert listener and target controller into the
 * type registry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/indicator/Target.h"
#include "game/combat/targets/TargetAI.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

void RegisterTargetTypes(TypeRegistry& types) {
  types.Add<TargetAIUnit, TargetAIUnitPool, TargetAIStateMachine, TargetAIAlertListener, TargetAITargetController>();
}

}  // namespace Trevanik::Kestrum
