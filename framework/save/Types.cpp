/*
 * Adds the save system's request channel and its components to the type registry in one call.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/save/SavingSystem.h"

namespace Trevanik {

void RegisterSaveTypes(TypeRegistry& types) {
  types.Add<SaveableListEventChannelSO, SaveableEntity, SaveAndLoadBridge, SavingSystem, SavingWrapper, SaveTrigger>();
}

}  // namespace Trevanik
