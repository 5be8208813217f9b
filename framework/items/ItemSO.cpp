/*
 * Lowercases the stored event name on each call, leaving the field unchanged.
 */
#include "framework/items/ItemSO.h"

#include "engine/core/Text.h"

namespace Trevanik::InventorySystem {

std::string ItemSO::EventName() const { return ToLower(_eventName); }

}  // namespace Trevanik::InventorySystem
