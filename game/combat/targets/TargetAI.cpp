/*
 * Drives a target that flees instead of fighting. Idle, patrol and death reuse the shared human AI
 * states, and escaping has a state of its own. LookOut() starts the escape once there is a target;
 * the state waits, moves to the escape point, and reports back through OnReachedToEscapePoint().
 */
#include "game/combat/targets/TargetAI.h"

#include "game/combat/ai/HumanAIStates.h"

namespace Trevanik::Kestrum::Humans {
namespace {

using TargetAIIdleState = AIIdleState;
using TargetAIPatrolState = AIPatrolState;
using TargetAIDeadState = AIDeadState;
using TargetAIMoveToPointSubState = AIMoveToPointSubState;
using TargetAIWaitingSubState = AIWaitingSubState;

class TargetAIEscapeState : public AIState<TargetAIStateMachine> {
 public:
  // Takes its own copy of the settings, so a later SetEscapeSettings() does not change an escape
  // under way.
  TargetAIEscapeState(TargetAIStateMachine& machine, EscapeData data) : AIState(machine), _data(std::move(data)) {}

  void Enter() override {
    // A delay of 0 or less runs at once; 1.5 waits 1.5 seconds first.
    if (_data.initialDelay <= 0) return Run();
    ChangeSubState<TargetAIWaitingSubState>(nullptr, _data.initialDelay, [this] { Run(); });
  }

 private:
  void Run() {
    if (!_data.escapePoint) return;
    // The position is read once, at the start of the run, so a point that moves later is not
    // followed.
    ChangeSubState<TargetAIMoveToPointSubState>("MovingTopoint", _data.escapePoint->Position(), _data.speed,
                                                [this] { stateMachine.OnReachedToEscapePoint(); });
  }

  EscapeData _data;
};

}  // namespace

void TargetAIStateMachine::IdleState() { Transition<TargetAIIdleState>(*this, "Idle"); }

void TargetAIStateMachine::Patroling(const PatrolData& patrolData, Action onPatrolComplete) {
  Transition<TargetAIPatrolState>(*this, "Patroling", patrolData, std::move(onPatrolComplete));
}

void TargetAIStateMachine::Escape() { Transition<TargetAIEscapeState>(*this, nullptr, _escapeData); }

void TargetAIStateMachine::DeadState() {
  stateName = "Dead";
  SwitchTo<TargetAIDeadState>(*this);
}

bool TargetAIStateMachine::LookOut() {
  if (!GetTarget()) return false;
  Escape();
  return true;
}

void TargetAIStateMachine::OnReachedToEscapePoint() {
  // Raised before the switch to idle, so listeners hear of the escape first.
  _onUnitEscape->RaiseEvent(&GetUnit());
  IdleState();
}

}  // namespace Trevanik::Kestrum::Humans
