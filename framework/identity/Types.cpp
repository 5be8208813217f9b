/*
 * Enters one described asset base, the team asset and the four source channels in the registry it
 * is given.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/identity/Source.h"

namespace Trevanik {

void RegisterIdentityTypes(TypeRegistry& types) {
  types.Add<DescriptionBaseSO, TeamTypeSO>();
  types.Add<SourceEventChannelSO, SourceReturnEventChannelSO, BoolReturnBySourceListEventChannelSO,
            SpriteReturnBySourceTypeEventChannelSO>();
}

}  // namespace Trevanik
