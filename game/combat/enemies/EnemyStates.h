#pragma once

#include "game/combat/ai/HumanAIStates.h"
#include "game/combat/enemies/EnemyStateMachine.h"

namespace Trevanik::Kestrum::Units {
class DetectionBarController;
}

// A soldier's states outside a fight.
namespace Trevanik::Kestrum::Humans {

using EnemyBaseState = AIState<EnemyStateMachine>;
using EnemyAIIdleState = AIIdleState;
using EnemyAIPatrolState = AIPatrolState;
using EnemyAIDeadState = AIDeadState;
using EnemyAIMoveToPointSubState = AIMoveToPointSubState;
using EnemyAIWaitingSubState = AIWaitingSubState;

/// Turns toward whoever came near while a bar fills; a full bar alerts the level.
class EnemyAIUnitDetectionState : public EnemyBaseState {
 public:
  using EnemyBaseState::EnemyBaseState;
  void Enter() override;
  void Tick() override;
  void Exit() override;

 private:
  void RotateToUnit(const Unit* unit) const;

  Handle<DetectionBarController> _detectionBarController;
  float _timer = 0;  ///< The bar's fill, 0 to 1.
};

class EnemyAIMoveState : public EnemyBaseState {
 public:
  EnemyAIMoveState(EnemyStateMachine& machine, Vec3 destination, float speed, Action onReachedToDestination);
  void Enter() override { currentSubState.Switch(std::move(_walk)); }

 private:
  std::shared_ptr<SubState> _walk;
};

/// Raises the gun from straight ahead to the target, then fights.
class EnemyAIEnterToFightState : public EnemyBaseState {
 public:
  using EnemyBaseState::EnemyBaseState;
  void Enter() override;
  void Tick() override;

 private:
  float _timer = 0;
};

/// Lowers the gun, then reports.
class EnemyAIExitFromFightState : public EnemyBaseState {
 public:
  EnemyAIExitFromFightState(EnemyStateMachine& machine, Action onStateComplete)
      : EnemyBaseState(machine), _onStateComplete(std::move(onStateComplete)) {}
  void Enter() override;

 private:
  Action _onStateComplete;
};

/// Reloads, then goes idle.
class EnemyAIReloadState : public EnemyBaseState {
 public:
  using EnemyBaseState::EnemyBaseState;
  void Enter() override;
};

}  // namespace Trevanik::Kestrum::Humans
