/*
 * Puts the one type that this function registers, AssetRefIconContainer, into the caller's
 * registry.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/utility/AssetRefIconContainer.h"

namespace Trevanik {

void RegisterUtilityTypes(TypeRegistry& types) { types.Add<AssetRefIconContainer>(); }

}  // namespace Trevanik
