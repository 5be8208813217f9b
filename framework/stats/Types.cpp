/*
 * Registers the concrete stat types with the type registry; the class templates appear only
 * through their character versions.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/stats/StatEffects.h"

namespace Trevanik {

void RegisterStatTypes(TypeRegistry& types) {
  types.Add<LevelSystem::LevelController, StatEffectTypeSO>();
  types.Add<CharacterStatTypeSO, CharacterBaseStatContainerSO, CharacterStatContainer>();
}

}  // namespace Trevanik
