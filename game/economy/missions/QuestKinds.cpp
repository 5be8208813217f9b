/*
 * Turns wallet movements, level-ups and the records of finished levels into mission progress.
 * Handlers are connected in OnEnable, and subclasses choose what is counted by overriding Goal or
 * AmountIn.
 */
#include "game/economy/missions/QuestKinds.h"

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Quests {

void CurrencyQuest::OnMoneyMoved(CurrencyTypeSO* currency, int amount) {
  // With 30 remaining, a movement of 50 advances by 30. Other currencies are ignored, compared by
  // guid and not by pointer.
  if (SameGuid(currency, Goal().currencyType)) Advance(std::min(amount, Remaining()));
}

void CompleteMissionQuest::OnEnable() {
  Listen(_onLevelUp, [this] { Advance(1); });
}

void LevelStatisticsQuest::OnEnable() {
  Listen(_onPlayerInLevelStatisticsReadyToSave, [this](const LevelRecord& level) { Advance(AmountIn(level)); });
}

int TotalKillByItemTypeQuest::AmountIn(const LevelRecord& level) const {
  return _itemType ? level.TotalKillWithItemType.GetOr(_itemType->Guid()) : level.TotalUnitKillCount();
}

int TotalKillByLimbTypeQuest::AmountIn(const LevelRecord& level) const {
  return _limbType != LimbType::None ? level.TotalLimbKill.GetOr(_limbType) : level.TotalUnitKillCount();
}

int TotalKillByUnitTypeQuest::AmountIn(const LevelRecord& level) const {
  return _unitType ? level.TotalUnitKill.GetOr(_unitType->Guid()) : level.TotalUnitKillCount();
}

}  // namespace Trevanik::Kestrum::Quests
