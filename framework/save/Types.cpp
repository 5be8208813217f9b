#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/save/SaveableEntity.h"

namespace Trevanik {

void RegisterSaveTypes(TypeRegistry& types) {
  types.Add<SaveableListEventChannelSO, SaveableEntity, SaveAndLoadBridge>();
}

}  // namespace Trevanik
