#pragma once

#include "framework/stats/StatContainer.h"
#include "game/Game.h"

// For a weapon with stats of its own. Guns use those of the unit that holds them.
namespace Trevanik::Kestrum::Weapons {

class WeaponStatTypeSO : public StatTypeSO {};
class WeaponBaseStatContainerSO : public BaseStatContainerSO<WeaponStatTypeSO> {};
class WeaponStatContainer : public StatContainerABS<WeaponStatTypeSO> {};

}  // namespace Trevanik::Kestrum::Weapons
