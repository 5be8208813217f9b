/*
 * Enters the player's components and the two channels that return player objects into the type
 * registry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/audio/Vibration.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/player/PlayerHealth.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/player/PlayerEquipment.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

// A new player component needs an entry here besides its REFLECT block. The template call names
// the classes themselves, which is why their full headers are included.
void RegisterPlayerTypes(TypeRegistry& types) {
  types.Add<PlayerUnit, PlayerSpawner, PlayerHealthController, PlayerReviver, PlayerStateMachine,
            PlayerWeaponController, PlayerWeaponInputController>();
  types.Add<PlayerUnitReturnEventChannelSO, PlayerStateMachineReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
