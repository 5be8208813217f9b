#pragma once

#include "game/combat/ai/HumanAI.h"
#include "game/combat/data/FightArea.h"

namespace Trevanik::Kestrum::Humans {

class EnemyAITargetController : public UnitTargetController {};

/// Chooses between standing down, fighting on the spot and fighting from positions.
class EnemyAIFightDecisionMaker : public Component {
 public:
  void MakeFightDecision();

  FightPositionUpdateData fightPositionUpdateData;
  Event<> onIdle;
  Event<const FightPositionUpdateData&> onFightMultipleArea;
  Event<> onNormalFight;
};

/// Scatters an enemy's aim along a diagonal through its target, so that some shots miss.
class EnemyAIAimRandomizer : public Component {
 public:
  /// Draws a new offset.
  void UpdateAim();
  /// Moves the aim target toward the offset point.
  void Tick();
  void SetStatus(bool active) { _active = active; }

 private:
  Handle<EnemyAITargetController> _enemyAITargetController;
  Handle<Transform> _aimTarget;
  float _aimSpeed = 5;
  Vec3 _aimRandomizeRate{1};
  Vec3 _offsetPoint{0};
  bool _active = false;

  REFLECT(EnemyAIAimRandomizer, Component, FIELDS(_enemyAITargetController, _aimTarget, _aimSpeed, _aimRandomizeRate))
};

/// Every mode of a soldier, and the ways between them.
class EnemyStateMachine : public HumanAIStateMachine {
 public:
  void IdleState() override;
  void Patroling(const PatrolData& patrolData, Action onPatrolComplete) override;
  void DetectUnit();
  void Move(Vec3 destination, float speed, Action onReached);
  void FightWhileMove(Vec3 destination, float speed, Action onReached);
  void NormalFight();
  void CoverFight(FightArea* fightArea);
  void EnterToFightState();
  void ExitFromFightState(Action onComplete);
  void ReloadState();
  void DeadState() override;

  /// Reserves the position, goes there and fights from it. Does nothing when anybody holds it.
  void MoveToFightPositionAndFight(const FightPositionData& data);
  /// Whether it notices those who come near.
  void SetDetectable(bool detectable);
  bool LookOut() override;
  void RemoveBody() override;

  void PlaceAimOnTarget() const;
  EnemyAIFightDecisionMaker& DecisionMaker() const { return *GetComponent<EnemyAIFightDecisionMaker>(); }
  EnemyAIAimRandomizer& AimRandomizer() const { return *_aimRandomizer; }

  float lookAtSpeed = 2;
  int backToBackShoot = 2;  ///< Shots in a burst.
  float ikPassSpeed = 2;    ///< How fast the aim opens and closes.

 private:
  void Awake() override;
  void ReleaseFightArea();

  Handle<EnemyAIAimRandomizer> _aimRandomizer;
  FightPositionData _fightPositionData;

  REFLECT(EnemyStateMachine, HumanAIStateMachine, FIELDS(lookAtSpeed, backToBackShoot, ikPassSpeed))
};

class EnemyAIAlertListener : public UnitAlertListener {
 private:
  void OnAlerted() override { GetComponent<EnemyAIFightDecisionMaker>()->MakeFightDecision(); }
  void OnAlertGone() override { GetComponent<EnemyStateMachine>()->IdleState(); }
};

}  // namespace Trevanik::Kestrum::Humans
