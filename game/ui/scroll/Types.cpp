/*
 * Adds the list-snapping component to the type registry that the caller passes in.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/scroll/SnapFocusController.h"

namespace Trevanik::Kestrum {

void RegisterScrollTypes(TypeRegistry& types) { types.Add<Snap::SnapFocusController>(); }

}  // namespace Trevanik::Kestrum
