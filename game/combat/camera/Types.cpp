/*
 * Adds the camera effect components to a type registry; BlendToCamera, being a free function,
 * needs no entry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/combat/camera/CameraEffects.h"

namespace Trevanik::Kestrum {

void RegisterCameraEffectTypes(TypeRegistry& types) {
  types.Add<CameraFOVUpdater, CameraPointOffsetController, CameraShaker, RifleAttackCameraAnimationController,
            AimTargetLooker>();
}

}  // namespace Trevanik::Kestrum
