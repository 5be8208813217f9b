/*
 * Registers the concrete components of the level flow with the type registry; LevelInitializer and
 * UnitCatcher are abstract and serve only as bases of registered types.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/level/flow/GameController.h"
#include "game/level/flow/LevelInitializer.h"
#include "game/level/flow/SceneSwitching.h"
#include "game/level/flow/TargetEscapeCatcher.h"

namespace Trevanik::Kestrum {

void RegisterLevelFlowTypes(TypeRegistry& types) {
  using namespace Core;
  types.Add<InitialSceneBootstrap, SceneLoaderController, EnvironmentHolder, NewGameInitiater, GameController>();
  types.Add<Level::SimpleLevelInitializer, LevelModes::TargetEscapeCatcher>();
}

}  // namespace Trevanik::Kestrum
