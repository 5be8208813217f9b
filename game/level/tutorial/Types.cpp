/*
 * Adds the tutorial types to the type registry: managers, commands, the hand and its lender, the
 * order channel, and the triggerers. TutorialManagerABS enters only through its two subclasses.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/level/tutorial/TutorialTriggers.h"

namespace Trevanik::Kestrum {

void RegisterTutorialTypes(TypeRegistry& types) {
  using namespace Tutorial;
  types.Add<MandatoryTutorialManager, NonMandatoryTutorialManager, TutorialCommand, TutorialFadeCanvasManager,
            TutoriaHand, TutorialManagerOrderEventChannelSO>();
  types.Add<TutorialScenarioTriggerer, StageListenerTutorialTriggerer, StageAndPlayerFightListenerTriggerer,
            StageWeaponChangeUIController>();
}

}  // namespace Trevanik::Kestrum
