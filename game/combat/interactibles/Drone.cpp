/*
 * Drives a drone through idling, patrolling, fighting and death. A patrol keeps a slot of its own
 * for sub-states, in which moving and waiting alternate: each one's callback starts the next step.
 * Patrol and fight share a base that runs the hover effect between Enter and Exit. Idle, Patrol
 * and Fight pass through one check that turns them down once the drone is dead, while death itself
 * goes round it.
 */
#include "game/combat/interactibles/Drone.h"

#include "game/combat/ai/Steps.h"
#include "game/level/util/SceneBehaviours.h"

namespace Trevanik::Kestrum::Units {
namespace {

using DroneIdleState = State;
using DroneDeadState = State;
using DroneMoveSubState = MovementSubState<TransformMover>;

/// Levels the drone out while it waits.
class DroneWaitSubState : public WaitingSubState {
 public:
  // Keeps the heading and drops pitch and roll: a drone at (20, 90, 5) levels towards (0, 90, 0).
  // The goal is fixed when the wait begins.
  DroneWaitSubState(Transform& drone, float seconds, Action onWaitingComplete)
      : WaitingSubState(seconds, std::move(onWaitingComplete)),
        _drone(drone),
        _targetRot(Euler(0, drone.EulerAngles().y, 0)) {}

  void Tick() override {
    constexpr float kLevellingRate = 2.5f;
    _drone.SetRotation(Lerp(_drone.Rotation(), _targetRot, Time::Delta() * kLevellingRate));
    WaitingSubState::Tick();
  }

 private:
  Transform& _drone;
  Quat _targetRot;
};

class DroneHoveringState : public State {
 public:
  // Reads the hover from the body, so the drone must be wearing a DroneBody before it patrols or
  // fights.
  explicit DroneHoveringState(DroneStateMachine& machine) : stateMachine(machine), _hover(machine.Body()->hover) {}

  void Enter() override { _hover->SetStatus(true); }
  void Exit() override { _hover->SetStatus(false); }

 protected:
  DroneStateMachine& stateMachine;

 private:
  Handle<Hover> _hover;
};

class DronePatrolState : public DroneHoveringState {
 public:
  DronePatrolState(DroneStateMachine& machine, PatrolData patrolData, Action onPatrolComplete)
      : DroneHoveringState(machine),
        _patrolData(std::move(patrolData)),
        _onPatrolComplete(std::move(onPatrolComplete)) {}

  void Enter() override {
    DroneHoveringState::Enter();
    GoTo(0);
  }
  void Tick() override {
    _subState.Tick();
    // The sub-state's tick may have ended the patrol and moved the machine on, so a fight starts
    // only if this state is still the current one.
    if (stateMachine.CurrentState() == this && stateMachine.GetTarget()) stateMachine.Fight();
  }
  void Exit() override {
    DroneHoveringState::Exit();
    // The sub-state's callbacks hold a pointer to this state, so it must not outlast the patrol.
    _subState.Clear();
  }

 private:
  void GoTo(int index) {
    const PatrolPoint* point = _patrolData.PointAt(index);
    // No point at this index ends the patrol, so an empty route completes as soon as it is
    // entered.
    if (!point) return _onPatrolComplete();
    _subState.SwitchTo<DroneMoveSubState>(&stateMachine.transform(), stateMachine.Body()->GetAnimator(),
                                          point->destination->Position(), point->speed,
                                          [this, index] { OnReached(index); });
  }

  void OnReached(int index) {
    const Action goOn = [this, index] { GoTo(_patrolData.NextIndex(index)); };
    const float wait = _patrolData.patrolPoints[index].waitOnReachInSec;
    // A point with a wait of zero or less is passed without a waiting sub-state.
    if (wait <= 0) return goOn();
    _subState.SwitchTo<DroneWaitSubState>(stateMachine.transform(), wait, goOn);
  }

  PatrolData _patrolData;
  Action _onPatrolComplete;
  StateSlot<SubState> _subState;
};

class DroneFightState : public DroneHoveringState {
 public:
  using DroneHoveringState::DroneHoveringState;

  void Tick() override {
    constexpr float kTurnRate = 5;
    const Unit* target = stateMachine.GetTarget();
    // Losing the target ends the fight, and the return keeps the null pointer from being used
    // below.
    if (!target) return stateMachine.Idle();
    Transform& drone = stateMachine.transform();
    const Quat facing = LookRotation(target->MiddlePointOfSource()->Position() - drone.Position());
    // Covers a share of the remaining turn each frame: with a 0.02 s frame it is a tenth, so 90
    // degrees shrinks to about 81, then 73. The drone eases in rather than snapping round.
    drone.SetRotation(Lerp(drone.Rotation(), facing, Time::Delta() * kTurnRate));
  }
};

}  // namespace

void DroneStateMachine::Awake() { ListenForLife(GetComponent<DroneUnit>()->onDead, &DroneStateMachine::Dead); }

template <class Next, class... Args>
void DroneStateMachine::SwitchWhileAlive(const char* label, Args&&... args) {
  if (GetComponent<DroneUnit>()->GetHealth()->AmIDead()) return;
  state = label;
  SwitchTo<Next>(std::forward<Args>(args)...);
}

void DroneStateMachine::Idle() { SwitchWhileAlive<DroneIdleState>("Idle"); }

void DroneStateMachine::Patrol(const PatrolData& patrolData, Action onPatrolComplete) {
  SwitchWhileAlive<DronePatrolState>("Patrol", *this, patrolData, std::move(onPatrolComplete));
}

void DroneStateMachine::Fight() { SwitchWhileAlive<DroneFightState>("Fight", *this); }

void DroneStateMachine::Dead() {
  // Set directly, since SwitchWhileAlive refuses a dead drone.
  state = "Dead";
  SwitchTo<DroneDeadState>();
}

DroneBody* DroneStateMachine::Body() const { return dynamic_cast<DroneBody*>(GetComponent<DroneUnit>()->Body()); }

void DroneUnit::Deactivate() {
  InteractibleUnit::Deactivate();
  // Ends a living drone's patrol or fight, and with it the hover; a destroyed drone stays in its
  // dead state.
  GetStateMachine().Idle();
}

}  // namespace Trevanik::Kestrum::Units
