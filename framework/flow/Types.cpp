/*
 * Adds the flow controller and the action that runs a list to the type registry.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow/GameFlowAction.h"

namespace Trevanik {

void RegisterFlowTypes(TypeRegistry& types) { types.Add<GameFlowActionController, MultipleActionExecuterAction>(); }

}  // namespace Trevanik
