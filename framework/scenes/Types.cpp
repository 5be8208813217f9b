/*
 * Registers the scene system's assets, then its event channels, then its components; of the
 * loaders, the concrete classes are listed and their abstract base is not.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/scenes/LevelSceneLoader.h"

namespace Trevanik {

void RegisterSceneTypes(TypeRegistry& types) {
  types.Add<LevelTypeSO, LevelSceneSO, MultipleLevelSceneSO>();
  types.Add<LevelLoadEventChannelSO, LevelTypeEventChannelSO, LevelTypeReturnEventChannelSO>();
  types
      .Add<SimpleSceneLoader, CachedSceneLoader, MainMenuSceneLoader, LevelSceneLoader, LevelStarter, SceneDestroyer>();
}

}  // namespace Trevanik
