/*
 * Decides which position an enemy fights from, and ties that to the life of its body. The
 * conditional updater gives a stage's positions to the decision maker, whose event starts the area
 * fighter; the fighter picks a free position on a timer and sends the state machine there. The
 * machine reserves the area, and the fighter gives it back in RemoveAll.
 */
#include "game/combat/enemies/EnemyAIUnit.h"

#include "engine/content/ContentCheck.h"
#include "game/combat/humans/HumanBody.h"
#include "game/economy/equipment/ItemSlots.h"

namespace Trevanik::Kestrum::Humans {

using Conditions::ConditionABS;

void EnemyAIItemEquipper::Setup(const HumanBody& body) { _itemSlotController = body.itemSlotController; }

void EnemyAIItemEquipper::EquipItem(Inventory::EquipItemSO* item) {
  if (!_itemSlotController) return Log::Error("AI ITEM SLOT CONTROLLER NOT FOUND.");
  _itemSlotController->EquipFromPool(item);
}

void EnemyAIMultipleFightAreaFighter::Awake() {
  ListenForLife(Machine().DecisionMaker().onFightMultipleArea, &EnemyAIMultipleFightAreaFighter::SetAndStartFight);
}

void EnemyAIMultipleFightAreaFighter::SetAndStartFight(const FightPositionUpdateData& data) {
  if (data.fightPositionDatas.empty()) return;
  // Must come before the copy: it finds the held area through the old list and the old index.
  RemoveAll();
  _active = true;
  _fightPositionUpdateData = data;
  SetNewFightArea();
}

void EnemyAIMultipleFightAreaFighter::RemoveAll() {
  if (_fightPositionIndex != kNoPosition) {
    FightArea* held = _fightPositionUpdateData.fightPositionDatas[_fightPositionIndex].fightArea;
    if (held) held->Release(&Machine().GetUnit());
  }
  _fightPositionUpdateData = {};
  _fightPositionIndex = kNoPosition;
  _normalFighing = _active = false;
}

void EnemyAIMultipleFightAreaFighter::Update() {
  if (!_active) return;
  if (!Machine().GetTarget()) return EndMultipleAreaFight();
  _timeUntilNextPick -= Time::Delta();
  if (_timeUntilNextPick <= 0) SetNewFightArea();
}

void EnemyAIMultipleFightAreaFighter::SetNewFightArea() {
  // Set before the search, so that a failed search can replace it with its own delay.
  _timeUntilNextPick = Random::Range(_minTimeToUpdateFightArea, _maxTimeToUpdateFightArea);
  _fightPositionIndex = FindAvailableFightPositionIndex();
  if (_fightPositionIndex == kNoPosition) return OnAvailablePointCouldNotFound();
  _normalFighing = false;
  // When the search falls back on the present index and that area is still held, the machine
  // refuses the move and the enemy stays where it is.
  Machine().MoveToFightPositionAndFight(_fightPositionUpdateData.fightPositionDatas[_fightPositionIndex]);
}

void EnemyAIMultipleFightAreaFighter::OnAvailablePointCouldNotFound() {
  _timeUntilNextPick = _relookForAvailableFightAreaTime;
  // Repeated failures start the normal fight only once; a position found in between arms it again.
  if (!std::exchange(_normalFighing, true)) Machine().NormalFight();
}

int EnemyAIMultipleFightAreaFighter::FindAvailableFightPositionIndex() const {
  const FightPositionUpdateData& data = _fightPositionUpdateData;
  // Without loop or random, only positions below the present index are offered: from index 3 these
  // are 0, 1 and 2. The first pick is made from the whole list.
  const bool offersAll = data.loop || data.random || _fightPositionIndex == kNoPosition;
  std::vector<int> candidates;
  for (int i = 0; i < (offersAll ? data.FightPositionDataCount() : _fightPositionIndex); ++i) {
    const FightArea* area = data.fightPositionDatas[i].fightArea;
    if (area && area->Available()) candidates.push_back(i);
  }
  if (candidates.empty()) return _fightPositionIndex;
  if (data.random) return Random::Pick(candidates);
  // Takes the nearest index. At the first pick the present index is -1, so free positions 0 and 2
  // lie 1 and 3 away and 0 wins. On a tie min_element keeps the lower index.
  return *std::min_element(candidates.begin(), candidates.end(), [this](int a, int b) {
    return std::abs(a - _fightPositionIndex) < std::abs(b - _fightPositionIndex);
  });
}

void UnitConditionalPositionUpdater::Init(std::vector<Conditions::ConditionalFightPositionData> stages) {
  _conditionalFightPositionDatas = std::move(stages);
  _conditionIndex = 0;
  ActivateNextCondition();
}

void UnitConditionalPositionUpdater::RegisterCondition(ConditionABS* condition) {
  // Drops an earlier listener first, so that registering twice still gives one call.
  UnregisterCondition(condition);
  ListenForLife(condition->onConditionFullfilled, &UnitConditionalPositionUpdater::OnConditionFullfilled);
}

void UnitConditionalPositionUpdater::UnregisterCondition(ConditionABS* condition) {
  condition->onConditionFullfilled.RemoveAll(this);
}

void UnitConditionalPositionUpdater::OnConditionFullfilled(ConditionABS* condition) {
  // Comes before the next stage is activated, because that stage may register the same condition
  // and would lose its new listener.
  UnregisterCondition(condition);
  ++_conditionIndex;
  ActivateNextCondition();
}

void UnitConditionalPositionUpdater::ActivateNextCondition() {
  EnemyStateMachine& machine = *GetComponent<EnemyStateMachine>();
  // Running past the last stage ends the sequence and leaves that stage's positions in force.
  if (machine.IsDead() || !IsIndexOf(_conditionalFightPositionDatas, _conditionIndex)) return;

  const Conditions::ConditionalFightPositionData& stage = _conditionalFightPositionDatas[_conditionIndex];
  // A stage without a condition registers nothing, so no condition moves the enemy on from it.
  if (stage.condition) RegisterCondition(stage.condition);
  machine.IdleState();
  machine.DecisionMaker().fightPositionUpdateData = stage.fightPositionUpdateData;
  machine.DecisionMaker().MakeFightDecision();
}

void EnemyAIUnit::IntegrateBody(HumanBody* body, bool isPlayer) {
  HumanAIUnit::IntegrateBody(body, isPlayer);
  if (body) ItemEquipper().Setup(*body);
}

void EnemyAIUnit::DepartBody() {
  HumanAIUnit::DepartBody();
  ItemEquipper().RemoveBody();
}

void EnemyAIUnit::Deactivate() {
  HumanAIUnit::Deactivate();
  GetComponent<EnemyAIMultipleFightAreaFighter>()->RemoveAll();
}

void EnemyAIUnit::Validate(ContentCheck& check) const {
  HumanAIUnit::Validate(check);
  check.Require(GetComponent<EnemyAIFightDecisionMaker>() && GetComponent<EnemyAIAimRandomizer>() &&
                    GetComponent<EnemyAIItemEquipper>() && GetComponent<EnemyAIMultipleFightAreaFighter>(),
                "unit", "a decision maker, an aim randomizer, an item equipper and an area fighter beside it");
}

}  // namespace Trevanik::Kestrum::Humans
