/*
 * Registers the component types that make up a human: body and movement, aiming and hands, weapons
 * and reloading, and detection.
 */
#include "game/Types.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanItemSlotTracer.h"
#include "game/combat/humans/HumanLocomotion.h"
#include "game/combat/humans/HumanReloader.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/SecondaryHandSmoothRecoil.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/level/units/DetectionBar.h"
#include "game/level/units/UnitDamageTakeHandler.h"
#include "game/level/units/UnitStats.h"
#include "game/level/util/PooledEffects.h"

namespace Trevanik::Kestrum {

void RegisterHumanTypes(TypeRegistry& types) {
  types.Add<HumanBody, HumanBodyInitialiser, HumanBodyPart, HumanBodyPool, HumanRagdollUtility,
            HumanFootstepSoundManager, HumanLocomotion>();
  // ThirdPersonIKController finds AnimatorController3rdPersonIK on its own object with
  // GetComponent, so both are registered. Their abstract relative AnimatorController3rdPerson is
  // not listed: its Move is pure virtual, so no object of just that type can be made.
  types.Add<HumanAimController, ThirdPersonIKController, AnimatorController3rdPersonIK, SecondaryHandSmoothRecoil>();
  types.Add<HumanWeaponController, HumanWeaponHandController, HumanWeaponAttackController, HumanItemSlotTracer,
            HumanReloadController>();
  types.Add<HumanAIInRangeUnitDetector, HumanAIDamageSourceUnitDetector>();
}

}  // namespace Trevanik::Kestrum
