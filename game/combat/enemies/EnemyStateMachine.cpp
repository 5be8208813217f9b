/*
 * Turns requests into enemy states and keeps track of the fight area that the enemy holds. The
 * decision maker raises one event for each decision: the machine answers idle and normal fight
 * itself, while a list of positions comes back to it through MoveToFightPositionAndFight. That
 * method, death and the removal of the body all release the held area through _fightPositionData.
 * The aim randomizer meanwhile draws the aim point towards the target.
 */
#include "game/combat/enemies/EnemyStateMachine.h"

#include "game/combat/enemies/EnemyFightStates.h"
#include "game/combat/enemies/EnemyStates.h"
#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanBody.h"

namespace Trevanik::Kestrum::Humans {

void EnemyAIFightDecisionMaker::MakeFightDecision() {
  // The target is tested first, so a list of positions has no effect until there is someone to
  // fight.
  if (!GetComponent<EnemyAITargetController>()->GetTarget()) return onIdle.Raise();
  if (fightPositionUpdateData.fightPositionDatas.empty()) return onNormalFight.Raise();
  onFightMultipleArea.Raise(fightPositionUpdateData);
}

void EnemyAIAimRandomizer::UpdateAim() {
  if (!_enemyAITargetController->GetTarget()) return SetStatus(false);
  // One draw scales the whole rate: a draw of -0.5 gives minus half of it.
  _offsetPoint = _aimRandomizeRate * Random::Range(-1.0f, 1.0f);
}

void EnemyAIAimRandomizer::Tick() {
  const Unit* target = _enemyAITargetController->GetTarget();
  if (!_active || !target) return;
  const Vec3 point = target->MiddlePointOfSource()->Position() + _offsetPoint;
  // Covers a fraction of the remaining gap: at speed 5, a frame of 0.02 s closes a tenth of it, so
  // the aim slows as it nears the point.
  _aimTarget->SetPosition(Lerp(_aimTarget->Position(), point, Time::Delta() * _aimSpeed));
}

void EnemyStateMachine::Awake() {
  HumanAIStateMachine::Awake();
  _aimRandomizer = GetComponent<EnemyAIAimRandomizer>();
  ListenForLife(DecisionMaker().onIdle, &EnemyStateMachine::IdleState);
  ListenForLife(DecisionMaker().onNormalFight, &EnemyStateMachine::NormalFight);
}

void EnemyStateMachine::IdleState() { Transition<EnemyAIIdleState>(*this, "Idle"); }

void EnemyStateMachine::Patroling(const PatrolData& patrolData, Action onPatrolComplete) {
  Transition<EnemyAIPatrolState>(*this, "Patroling", patrolData, std::move(onPatrolComplete));
}

void EnemyStateMachine::DetectUnit() { Transition<EnemyAIUnitDetectionState>(*this, "Detecting"); }

void EnemyStateMachine::Move(Vec3 destination, float speed, Action onReached) {
  Transition<EnemyAIMoveState>(*this, "Move", destination, speed, std::move(onReached));
}

void EnemyStateMachine::FightWhileMove(Vec3 destination, float speed, Action onReached) {
  Transition<EnemyAIFightWhileMoveState>(*this, "FightWhileMove", destination, speed, std::move(onReached));
}

void EnemyStateMachine::NormalFight() { Transition<EnemyAINormalFightState>(*this, "NormalFight"); }

void EnemyStateMachine::CoverFight(FightArea* fightArea) {
  Transition<EnemyAICoverFightState>(*this, "CoverFight", fightArea);
}

void EnemyStateMachine::EnterToFightState() { Transition<EnemyAIEnterToFightState>(*this, "EnterToFight"); }

void EnemyStateMachine::ExitFromFightState(Action onComplete) {
  Transition<EnemyAIExitFromFightState>(*this, "ExitFromFight", std::move(onComplete));
}

void EnemyStateMachine::ReloadState() { Transition<EnemyAIReloadState>(*this, "Reload"); }

void EnemyStateMachine::DeadState() {
  ReleaseFightArea();
  stateName = "Dead";
  SwitchTo<EnemyAIDeadState>(*this);
}

void EnemyStateMachine::MoveToFightPositionAndFight(const FightPositionData& data) {
  const Handle<FightArea> area = data.fightArea;
  // An area that this enemy already holds is not available either, so asking for it again leaves
  // the present move or fight running.
  if (IsDead() || !area || !area->Available()) return;
  // Must come before the new data is stored, since the old area is found through the old data.
  ReleaseFightArea();
  _fightPositionData = data;

  // Runs on arrival, when the area may be gone; the enemy then fights in the open.
  const Action fight = [this, area] { area && area->covering ? CoverFight(area) : NormalFight(); };
  if (data.fightWhileMoving) {
    FightWhileMove(area->enterPoint->Position(), data.speedWhileFighting, fight);
  } else {
    Move(area->enterPoint->Position(), data.speedWhileNotFighting, fight);
  }
  // Last, because a cover fight gives up its area as it exits, and this may be the same one.
  area->Reserve(&GetUnit());
}

void EnemyStateMachine::SetDetectable(bool detectable) {
  Body().humanAIInRangeUnitDetector->Setup(&GetUnit(), detectable);
}

bool EnemyStateMachine::LookOut() {
  // A unit being detected comes before a known target. False means that there was neither and that
  // nothing was started.
  if (_humanBody && _humanBody->humanAIInRangeUnitDetector->Detecting()) {
    DetectUnit();
    return true;
  }
  if (!GetTarget()) return false;
  DecisionMaker().MakeFightDecision();
  return true;
}

void EnemyStateMachine::RemoveBody() {
  HumanAIStateMachine::RemoveBody();
  ReleaseFightArea();
  // Cleared after the release, which needs it, so that the next body starts without an old
  // position.
  _fightPositionData = {};
}

void EnemyStateMachine::PlaceAimOnTarget() const {
  if (const Unit* target = GetTarget()) AimTarget().SetPosition(target->MiddlePointOfSource()->Position());
}

void EnemyStateMachine::ReleaseFightArea() {
  // Release ignores areas held by others, so calling this again after the area has been given up
  // does no harm.
  if (_fightPositionData.fightArea) _fightPositionData.fightArea->Release(&GetUnit());
}

}  // namespace Trevanik::Kestrum::Humans
