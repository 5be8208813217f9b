/*
 * Adds the aiming components and the aim point channels to a type registry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/combat/aim/AimInput.h"
#include "game/combat/aim/AimPoint.h"

namespace Trevanik::Kestrum {

void RegisterAimTypes(TypeRegistry& types) {
  // Only concrete classes are listed; bases with pure virtual methods, such as AimPointController,
  // cannot be instantiated.
  types.Add<FreeLookCameraAimPointController, AimInputController, FreeLookController, ControllerScheduler>();
  types.Add<SimpleCrosshair, SimpleCrosshairOnHitController, SimpleScope, SimpleScopeOnFireFeedback,
            ScopePositionUpdater>();
  types.Add<AimPointEventChannelSO, AimPointReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
