/*
 * Registers the guidance components together with their pools, managers and the two request
 * channels, so that each kind of piece is listed beside the channel that asks for it.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/level/guidance/UnitKillGuidance.h"

namespace Trevanik::Kestrum {

void RegisterGuidanceTypes(TypeRegistry& types) {
  using namespace Guidance;
  types.Add<UnitKillGuidance, GuidanceTextHider, GuidanceTextTester>();
  types.Add<GuidanceArrow, GuidanceArrowPool, GuidanceArrowManager, GuidanceArrowReturnEventChannelSO>();
  types.Add<GuidanceText, GuidanceTextPool, GuidanceTextManager, GuidanceTextReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
