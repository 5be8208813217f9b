/*
 * Makes ProjectSettings known to the type registry it is given.
 */
#include "engine/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/ProjectSettings.h"

namespace Engine {

void RegisterCoreTypes(TypeRegistry& types) { types.Add<ProjectSettings>(); }

}  // namespace Engine
