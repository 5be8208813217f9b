#pragma once

#include "game/combat/ai/HumanAI.h"
#include "game/combat/ai/Steps.h"

// The states and steps that soldiers and marked targets share. Each gives them its own names.
namespace Trevanik::Kestrum::Humans {

/// A state of one kind of machine, which it may run in steps.
template <class Machine>
class AIState : public State {
 public:
  explicit AIState(Machine& machine) : stateMachine(machine) {}

  void Tick() override { currentSubState.Tick(); }
  void Exit() override { currentSubState.Clear(); }

 protected:
  /// Labels and starts the next step, whose constructor takes the machine first.
  template <class Next, class... Args>
  void ChangeSubState(const char* label, Args&&... args) {
    if (label) stateMachine.subStateName = label;
    currentSubState.template SwitchTo<Next>(stateMachine, std::forward<Args>(args)...);
  }

  Machine& stateMachine;
  StateSlot<SubState> currentSubState;
};

/// Walks the body to a point.
class AIMoveToPointSubState : public MovementSubState<Mover> {
 public:
  AIMoveToPointSubState(HumanAIStateMachine& machine, Vec3 destination, float speed, Action onReachedToDestination);
};

class AIWaitingSubState : public WaitingSubState {
 public:
  AIWaitingSubState(HumanAIStateMachine& machine, float timeToWaitInSec, Action onWaitingComplete);
};

class AIIdleState : public AIState<HumanAIStateMachine> {
 public:
  using AIState::AIState;
  void Tick() override { stateMachine.LookOut(); }
};

/// Walks a route, waiting at its points, until it ends or something is noticed.
class AIPatrolState : public AIState<HumanAIStateMachine> {
 public:
  AIPatrolState(HumanAIStateMachine& machine, PatrolData patrolData, Action onPatrolComplete);

  void Enter() override { GoToPatrolPoint(0); }
  void Tick() override;

 private:
  void GoToPatrolPoint(int index);
  void OnReachedToPatrolPoint(int index);

  PatrolData _patrolData;
  Action _onPatrolComplete;
  bool _triggered = false;
};

/// A corpse goes back to its pool in this state, and leaves it only when it is given its next body.
class AIDeadState : public AIState<HumanAIStateMachine> {
 public:
  using AIState::AIState;
  void Enter() override;
  void Exit() override;
};

}  // namespace Trevanik::Kestrum::Humans
