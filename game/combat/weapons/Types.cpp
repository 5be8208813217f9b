/*
 * Makes the weapon components and stat types known to the registry; Weapon, ProjectileLauncher and
 * GunTriggerController are not listed, being abstract classes of which no object can be made.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/GunControllers.h"
#include "game/combat/weapons/WeaponStats.h"
#include "game/level/units/UnitStats.h"
#include "game/level/util/PooledEffects.h"

namespace Trevanik::Kestrum {

void RegisterWeaponTypes(TypeRegistry& types) {
  types.Add<Gun, Magazine, GunReloader, Bullet, BulletMover, BulletPool>();
  types.Add<AutomaticRifleController, BoltActionRifleController, GunMuzzleParticleController>();
  types.Add<WeaponStatTypeSO, WeaponBaseStatContainerSO, WeaponStatContainer>();
}

}  // namespace Trevanik::Kestrum
