/*
 * Registers the bounty feature's types with the given registry, grouped as data, game logic,
 * screen parts and event channels. Each type is passed as a template argument, so its declaration
 * has to be visible through the includes here.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/bounty/BountyLevels.h"
#include "game/economy/bounty/BountyManager.h"
#include "game/economy/bounty/BountyScreen.h"

namespace Trevanik::Kestrum {

void RegisterBountyTypes(TypeRegistry& types) {
  using namespace Bounty;
  types.Add<BountySceneSO, BountyDataSO, BountyDataContainerSO, BountyPricesOnLevelSO, BountyAIBuffRateContainer>();
  types.Add<BountyManager, BountyDataListHolder, BountyCountdownManager, BountyProgressNodeManager,
            BountyLevelLoadController, BountyLevelInitializer>();
  types.Add<BountyUIManager, BountyNode, BountyMoneyCollectPanelManager, BountyProgressNodeUIManager,
            BountyProgressNode>();
  // BountyDataEventChanelSO is spelled with a single n, as it is declared, and a corrected
  // spelling here alone would not compile.
  types.Add<BountyEventChannelSO, BountyListEventChannelSO, BountyDifficultyReturnEventChannelSO,
            BountyDataEventChanelSO, ProgressDataEventChannelSO, ProgressDataReturnEventChannelSO,
            ProgressDataProgressEventChannelSO, ProgressDataProgressReturnEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
