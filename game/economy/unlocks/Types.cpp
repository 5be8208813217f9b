/*
 * Enters the item progress component in the type registry, with the channels that ask for the
 * active item and for an item's lock.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/chapters/LevelLoadController.h"
#include "game/economy/unlocks/ItemProgressController.h"

namespace Trevanik::Kestrum {

void RegisterUnlockTypes(TypeRegistry& types) {
  using namespace Items;
  types.Add<ItemProgressController, ActiveItemProgressDataReturnEventChannelSO, LockDataRefByItemEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
