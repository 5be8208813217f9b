#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Weapons {
class Weapon;
}

namespace Trevanik::Kestrum::Units {

class ILimb;
class Unit;
class UnitTypeSO;

using UnitList = std::vector<Handle<Unit>>;

EVENT_CHANNEL(UnitEventChannelSO, Unit*);
EVENT_CHANNEL(UnitListEventChannelSO, const UnitList&);
EVENT_CHANNEL(BoolUnitListEventChannelSO, bool, const UnitList&);
EVENT_CHANNEL(UnitTransformEventChannelSO, Unit*, Transform*);
/// Damage, hit point, the damaged unit, its limb, the hit's direction.
EVENT_CHANNEL(UnitDamageTakeEventChannelSO, float, Vec3, Unit*, ILimb*, Vec3);
/// The weapon that fired, and who holds it.
EVENT_CHANNEL(WeaponUnitEventChannelSO, Weapon*, Unit*);
REQUEST_CHANNEL(UnitListReturnEventChannelSO, UnitList);
REQUEST_CHANNEL(UnitReturnEventChannelSO, Unit*);
/// Asked with a unit type and a level index.
REQUEST_CHANNEL_OR(IntReturnByUnitTypeEventChannelSO, 1, int, UnitTypeSO*, int);

}  // namespace Trevanik::Kestrum::Units
