/*
 * Adds the inventory asset and its manager to the given registry.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/inventory/InventoryManager.h"

namespace Trevanik {

void RegisterInventoryTypes(TypeRegistry& types) { types.Add<InventorySO, InventoryManager>(); }

}  // namespace Trevanik
