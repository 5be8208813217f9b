/*
 * Drives a security camera's head through states that the alert listener and the camera's own
 * target choose. Patrol sweeps from side to side by chaining turn and wait steps, and hands over
 * to the fight state once there is a target. The fight state follows that target and goes back to
 * patrol when it is lost. Death overrides them all, and later requests are then ignored.
 */
#include "game/combat/interactibles/SecurityCamera.h"

#include "game/combat/ai/Steps.h"

namespace Trevanik::Kestrum::Units {
namespace {

using CameraRotateSubState = MovementSubState<Rotator>;
using CameraWaitingSubState = WaitingSubState;

class CameraBaseState : public State {
 public:
  explicit CameraBaseState(CameraStateMachine& machine) : stateMachine(machine) {}

 protected:
  CameraStateMachine& stateMachine;
};

using CameraIdleState = CameraBaseState;
using CameraDeadState = CameraBaseState;

class CameraPatrolState : public CameraBaseState {
 public:
  using CameraBaseState::CameraBaseState;

  // The side flips after each wait: an angle of 30 gives 30, -30, 30 and so on. Each turn draws a
  // new duration, while the wait is drawn once per patrol.
  void Enter() override { TurnTo(stateMachine.rotationAngle); }
  void Exit() override { _subState.Clear(); }
  void Tick() override {
    _subState.Tick();
    if (stateMachine.GetTarget()) stateMachine.Fight();
  }

 private:
  void TurnTo(float yaw) {
    _subState.SwitchTo<CameraRotateSubState>(
        &stateMachine.Head(), Euler(0, yaw, 0), Random::Range(3.0f, 5.0f),
        [this, yaw] { _subState.SwitchTo<CameraWaitingSubState>(_randomWaitTime, [this, yaw] { TurnTo(-yaw); }); });
  }

  StateSlot<SubState> _subState;
  float _randomWaitTime = Random::Range(1.0f, 3.0f);
};

class CameraFightState : public CameraBaseState {
 public:
  using CameraBaseState::CameraBaseState;

  void Tick() override {
    constexpr float kTurnRate = 5;
    const Unit* target = stateMachine.GetTarget();
    if (!target) return stateMachine.Patrol();
    Transform& head = stateMachine.Head();
    const float yaw = Yaw(target->MiddlePointOfSource()->Position() - head.Position());
    // Covers a share of the remaining angle each frame, about 8% at 60 frames a second, so the
    // head slows as it nears the target.
    head.SetRotation(Lerp(head.Rotation(), Euler(0, yaw, 0), Time::Delta() * kTurnRate));
  }
};

}  // namespace

void CameraStateMachine::Awake() { ListenForLife(GetComponent<CameraUnit>()->onDead, &CameraStateMachine::Dead); }

template <class Next>
void CameraStateMachine::SwitchWhileAlive(const char* label) {
  // An alert that comes after death must not wake the camera. Dead() skips this check because
  // health is already gone when it runs.
  if (GetComponent<CameraUnit>()->GetHealth()->AmIDead()) return;
  _state = label;
  SwitchTo<Next>(*this);
}

void CameraStateMachine::Idle() { SwitchWhileAlive<CameraIdleState>("idle"); }
void CameraStateMachine::Patrol() { SwitchWhileAlive<CameraPatrolState>("patrol"); }
void CameraStateMachine::Fight() { SwitchWhileAlive<CameraFightState>("fight"); }

void CameraStateMachine::Dead() {
  _state = "dead";
  SwitchTo<CameraDeadState>(*this);
}

Transform& CameraStateMachine::Head() const {
  // The unit must be wearing a CameraBody: the reference cast throws for another type.
  return *dynamic_cast<CameraBody&>(*GetComponent<CameraUnit>()->Body()).camBody;
}

void CameraUnit::Deactivate() {
  InteractibleUnit::Deactivate();
  GetStateMachine().Idle();
}

}  // namespace Trevanik::Kestrum::Units
