/*
 * Registers the navigation surface and agent components with the type registry in one call.
 */
#include "engine/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavMeshSurface, NavMeshAgent>(); }

}  // namespace Engine
