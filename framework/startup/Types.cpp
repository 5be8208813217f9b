/*
 * Registers the start-up components with the type registry; LoadCommandABS is abstract, so only
 * the concrete commands derived from it are listed.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/startup/InitialLoadCommandExecuter.h"
#include "framework/startup/LoadCommands.h"
#include "framework/startup/SimpleLoader.h"

namespace Trevanik {

void RegisterStartupTypes(TypeRegistry& types) {
  types.Add<InitialLoadCommandExecuter, SimpleLoader>();
  types.Add<InitialSaveLoadCommand, SimpleSceneLoadCommand, TestingLoadCommand>();
}

}  // namespace Trevanik
