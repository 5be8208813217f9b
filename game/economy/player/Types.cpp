/*
 * Puts eight classes that deal with the player's items, money and start-up loading into the type
 * registry that the caller passes in. Nothing is created here, and the registry stays the
 * caller's.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/startup/InitialLoadCommandExecuter.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/economy/player/PlayerEquipment.h"
#include "game/economy/player/PlayerSaveLoadCommand.h"
#include "game/economy/player/PlayerWallet.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum {

void RegisterPlayerItemTypes(TypeRegistry& types) {
  types.Add<PlayerItemTypeLevelController, PlayerMainItemController, ItemBuyController, PlayerInitiater>();
  types.Add<PlayerSaveLoadCommand, PlayerWallet, PlayerItemEquipper, PlayerItemTypeUpgradeController>();
}

}  // namespace Trevanik::Kestrum
