/*
 * Runs the shared behaviour of people who are not the player: walking a route, waiting on it and
 * lying dead. A patrol alternates between a moving step and a waiting step, each of which calls
 * back into the state to choose the next.
 */
#include "game/combat/ai/HumanAIStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"

namespace Trevanik::Kestrum::Humans {

AIMoveToPointSubState::AIMoveToPointSubState(HumanAIStateMachine& machine, Vec3 destination, float speed,
                                             Action onReachedToDestination)
    : MovementSubState(machine.Body().navMeshAgent, machine.Body().GetAnimator(), destination, speed,
                       std::move(onReachedToDestination)) {}

AIWaitingSubState::AIWaitingSubState(HumanAIStateMachine& machine, float timeToWaitInSec, Action onWaitingComplete)
    : WaitingSubState(timeToWaitInSec, std::move(onWaitingComplete)) {
  machine.subStateName = fmt::format("WaitingFor_{}", timeToWaitInSec);
}

AIPatrolState::AIPatrolState(HumanAIStateMachine& machine, PatrolData patrolData, Action onPatrolComplete)
    : AIState(machine), _patrolData(std::move(patrolData)), _onPatrolComplete(std::move(onPatrolComplete)) {}

void AIPatrolState::Tick() {
  AIState::Tick();
  // The step's tick may have ended the route and switched the machine to another state, which then
  // does its own looking. After the first reaction LookOut is not asked again.
  if (!_triggered && stateMachine.CurrentState() == this) _triggered = stateMachine.LookOut();
}

void AIPatrolState::GoToPatrolPoint(int index) {
  const PatrolPoint* point = _patrolData.PointAt(index);
  // No point at this index means that the route is over.
  if (!point) return _onPatrolComplete();
  ChangeSubState<AIMoveToPointSubState>("MovingTopoint", point->destination->Position(), point->speed,
                                        [this, index] { OnReachedToPatrolPoint(index); });
}

void AIPatrolState::OnReachedToPatrolPoint(int index) {
  const Action goOn = [this, index] { GoToPatrolPoint(_patrolData.NextIndex(index)); };
  const float wait = _patrolData.patrolPoints[index].waitOnReachInSec;
  // A point without a wait leads straight to the next in the same call.
  if (wait <= 0) return goOn();
  // No label is passed because the waiting step's constructor writes its own, with the seconds in
  // it.
  ChangeSubState<AIWaitingSubState>(nullptr, wait, goOn);
}

void AIDeadState::Enter() {
  stateMachine.Body().aimController->CloseDirectly();
  stateMachine.Body().ragdollUtility->EnableRagdoll();
}

// Skips AIState::Exit, as this state never starts a step that would need clearing.
void AIDeadState::Exit() {
  stateMachine.Body().ragdollUtility->DisableRagdoll();
  stateMachine.GetUnit().GetHealth()->Revive(100);
}

}  // namespace Trevanik::Kestrum::Humans
