/*
 * Hands the level utilities to the type registry in one function, so that a single call makes the
 * effect pools, scene behaviours, banner types and interface helpers known to it.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/ui/Widgets.h"
#include "game/level/util/BannerReactors.h"
#include "game/level/util/InterfaceHelpers.h"
#include "game/level/util/NoAdsTestingController.h"
#include "game/level/util/PooledEffects.h"
#include "game/level/util/SceneBehaviours.h"

namespace Trevanik::Kestrum {

void RegisterLevelUtilityTypes(TypeRegistry& types) {
  // The plain pool is listed beside the listening pool derived from it, as each is a type of its
  // own. The two channel types are registered along with the components that use them.
  types.Add<ParticleSystemController, ParticleSystemControllerPool, ListenerParticleSystemControllerPool,
            RandomParticleSystemControllerBringer, ParticleSystemControllerReturnEventChannelSO,
            ParticleSystemControllerEventChannelSO>();
  types.Add<MainCameraLooker, Hover, RigidbodyFreezeTimer, ForwardGizmoCaster, NoAdsTestingController>();
  types.Add<BannerStatusCatcher, CameraViewportRectUpdater, UIAnchorUpdater>();
  types.Add<ImageRefLoader, CountdownUI, LayoutOptimizer, TextAlphaUpdater, TextColorChanger, WarningButtonHandler>();
}

}  // namespace Trevanik::Kestrum
