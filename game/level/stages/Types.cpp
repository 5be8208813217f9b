/*
 * Adds the types of the stage system to the type registry in four groups: the parts of a stage,
 * those of a phase, the event channels that carry either, and the actions of a level's script.
 */
#include "game/Types.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "game/level/stages/LevelActions.h"
#include "game/level/stages/PhaseConditions.h"
#include "game/level/stages/PlayerActions.h"
#include "game/level/stages/StageController.h"

namespace Trevanik::Kestrum {

void RegisterStageTypes(TypeRegistry& types) {
  using namespace GFAs;
  using namespace GFAs::Stages;
  types.Add<StageController, StageWeaponSwitchCounter, Stage, StageFinisher, StageUnitLoader, StagePhaseController>();
  types.Add<PhaseOfStage, PhaseOfStageFinisher, PhaseUnitLoader, KillAllUnitsInPhaseCondition,
            DecreaseHealthPercentageOrKillUnitPhaseCoindition>();
  types.Add<StageEventChannelSO, StageReturnEventChannelSO, PhaseOfStageEventChannelSO,
            PhaseOfStageReturnEventChannelSO>();
  // Stage is a GameFlowAction as well, but is added above with the components that it holds.
  types.Add<MoveToPoint, EnterToFight, ExitFromFight, Fight, MoveAndEnterFight, WeaponChange,
            TriggerUnitLoadAndSetTarget, TriggerSpawnAndSetTargetUnit, UnitIntroductionAction, WaitAction>();
}

}  // namespace Trevanik::Kestrum
