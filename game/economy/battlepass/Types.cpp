/*
 * Makes the battle pass manager and its reward and summary channels known to the type registry.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/battlepass/BattlePassManager.h"

namespace Trevanik::Kestrum {

void RegisterBattlePassTypes(TypeRegistry& types) {
  using namespace BattlePass;
  types.Add<BattlePassManager, BattlePassRewardEventChannelSO, BattlePassSummaryDataReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
