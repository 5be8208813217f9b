/*
 * Enters the health types in the registry that the caller passes.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/health/Health.h"

namespace Trevanik {

void RegisterHealthTypes(TypeRegistry& types) { types.Add<Health, DeathCounter>(); }

}  // namespace Trevanik
