/*
 * Registers the mission components, the concrete mission kinds and the summary channel with the
 * type registry. CurrencyQuest and LevelStatisticsQuest are not listed: they have pure virtual
 * methods, so no object can be made of them directly.
 */
#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/economy/missions/QuestController.h"
#include "game/economy/missions/QuestKinds.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum {

void RegisterMissionTypes(TypeRegistry& types) {
  using namespace Quests;
  types.Add<QuestController, PeriodTypeQuestController, QuestContainer,
            AllPeriodsAndQuestsSummaryDataReturnEventChannelSO>();
  types.Add<EarnCurrencyQuest, SpendCurrencyQuest, CompleteMissionQuest, DamageDealQuest, DamageTakenQuest,
            OneShotMultipleKillQuest, PiercingShotQuest>();
  types.Add<TotalKillQuest, TotalKillByItemTypeQuest, TotalKillByLimbTypeQuest, TotalKillByUnitTypeQuest>();
}

}  // namespace Trevanik::Kestrum
