/*
 * Declares the two channels that ask for a weapon, either by item or by a reference to one.
 */
#pragma once

#include "framework/items/ItemSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Weapons {

// A forward declaration is enough, as the channels only pass pointers.
class Weapon;

REQUEST_CHANNEL(WeaponReturnByItemEventChannelSO, Weapon*, ItemSO*);
REQUEST_CHANNEL(WeaponReturnByAssetRefEventChannelSO, Weapon*, const AssetReference& /*item*/);

}  // namespace Trevanik::Kestrum::Weapons
