/*
 * Registers the concrete panel controllers, executers, commands and components with the type
 * registry, grouped into won panels, multiplier, rating and lost panel.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "game/level/util/InterfaceHelpers.h"
#include "game/ui/panels/CompleteInterstitialManager.h"
#include "game/ui/panels/CompletePanel.h"
#include "game/ui/panels/CompleteProgressCommand.h"
#include "game/ui/panels/FailPanel.h"
#include "game/ui/panels/Rating.h"
#include "game/ui/panels/RewardedMultiplier.h"

namespace Trevanik::Kestrum {

void RegisterPanelTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<CompletePanelController, BountyCompletePanelController, CompletePanelCommandExecuter,
            CompleteProgressCommand, CompleteEarnCommand, CompleteButtonCommand, CompleteNoThanksCommand,
            CompleteInterstitialManager, CompleteMainMenuLoadCommand>();
  types.Add<CompleteRewardedMultiplierCommand, RewardedMultiplier, RewardedMultiplierCore,
            RewardedMultiplierUIController>();
  types.Add<CompletePellamRatingCommand, PellamRating>();
  // FailButtonCommand is registered itself and is also the base of CompleteButtonCommand above,
  // while NoThanksCommand appears only through its two subclasses. A new concrete command needs
  // its own entry in one of these lists.
  types.Add<FailPanelController, FailPanelCommandExecuter, FailEarnCommand, FailReviveButtonInteractionCommand,
            FailButtonCommand, FailNoThanksCommand>();
}

}  // namespace Trevanik::Kestrum
