/*
 * Adds the types behind cameras, drones, chests, locks and explosions to the type registry, one
 * call for each kind. Each call groups a unit with its body, body part, pools, loader and event
 * channels, plus whatever behaviour that kind has. A new component or channel for one of these
 * kinds belongs in its group.
 */
#include "game/Types.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/loaders/InteractibleLoaders.h"
#include "game/level/loaders/LevelTables.h"
#include "game/level/units/UnitStats.h"
#include "game/level/util/SceneBehaviours.h"

namespace Trevanik::Kestrum {

void RegisterInteractibleTypes(TypeRegistry& types) {
  types.Add<InteractibleBodyInitialiser>();
  types.Add<CameraUnit, CameraBody, CameraBodyPart, CameraStateMachine, CameraAlertListener, CameraTargetController,
            CameraUnitPool, CameraBodyPool, CameraUnitLoader, CameraUnitEventChannelSO,
            CameraUnitReturnEventChannelSO>();
  types.Add<DroneUnit, DroneBody, DroneBodyPart, DroneStateMachine, DroneAlertListener, DroneTargetController,
            DroneUnitPool, DroneBodyPool, DroneUnitLoader, DroneUnitEventChannelSO, DroneUnitReturnEventChannelSO>();
  // Chests have no state machine, alert listener or target controller to register, unlike cameras
  // and drones.
  types.Add<ChestUnit, ChestBody, ChestBodyPart, ChestUnitPool, ChestBodyPool, ChestUnitLoader, ChestUnitEventChannelSO,
            ChestUnitReturnEventChannelSO>();
  // Locks add a type creator and a second pool type for both units and bodies, and their return
  // channel goes by door type.
  types.Add<LockUnit, LockBody, LockBodyPart, LockStateMachine, LockTargetController, LockTypeCreator, LockUnitPool,
            LockUnitTypePool, LockBodyPool, LockBodyTypePool, LockUnitLoader, LockUnitEventChannelSO,
            LockUnitReturnByLockDoorTypeEventChannelSO>();
  types.Add<ExplosionUnit, ExplosionBody, ExplosionBodyPart, ExplosionBlowUp, ExplosionUnitPool, ExplosionBodyPool,
            ExplosionUnitLoader, ExplosionUnitEventChannelSO, ExplosionUnitReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
