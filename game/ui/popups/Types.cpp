/*
 * Adds the popup components and one event channel to the type registry, grouped as unit markers,
 * hit texts and notices.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/popups/HitText.h"
#include "game/ui/popups/Notices.h"
#include "game/ui/popups/UnitMarkers.h"

namespace Trevanik::Kestrum {

// The bases UIProcess and UIProcessExecuter are not added themselves; the classes derived from
// them are.
void RegisterPopupTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<HealthBarCanvasController, HealthBarFiller, HealthBarHider, HealthBarPool, BountyTargetIconController,
            BountyTargetIconPool>();
  types.Add<HitText, HitTextController, HitTextShower, HitTextHolder, HitTextHider, HitTextPool, HitTextManager,
            HitTextReturnEventChannelSO>();
  types.Add<IngameBonusEarnOBJ, IngameBonusEarnPool, IngameBonusEarnManager, ShootNotificationUI,
            ShootNotificationUIPool, ShootNotificationManager, WarningText, WarningTextPool, WarningTextManager>();
}

}  // namespace Trevanik::Kestrum
