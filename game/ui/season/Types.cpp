/*
 * Adds the season screen's types to the registry it is given: the screen's controllers, the
 * mission nodes and the reward track.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/scroll/SnapFocusController.h"
#include "game/ui/season/MissionNodes.h"
#include "game/ui/season/RewardTrack.h"
#include "game/ui/season/SeasonController.h"
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum {

// Lies in the namespace that encloses UI, so the using directive is enough to name the types
// unqualified.
void RegisterSeasonTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<SeasonController, SeasonProgressController, SeasonMissionsPanelController, SeasonRewardsPanelController>();
  types.Add<MissionNodeController, MissionTitleNode, MissionNode>();
  types.Add<RewardedNodeController, SeasonRewardedNode, SeasonRewardButtonController,
            RewardedNodeParticleRewardTransformDataHolder, BattlePassRewardedNotificationController>();
}

}  // namespace Trevanik::Kestrum
