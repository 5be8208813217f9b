#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/combat/interactibles/Interactible.h"
#include "game/level/units/Alerts.h"
#include "game/level/units/Movers.h"

namespace Trevanik::Kestrum::Util {
class Hover;
}

namespace Trevanik::Kestrum::Units {

class DroneBodyPart : public LooseBodyPart {};
class DroneTargetController : public UnitTargetController {};

class DroneBody : public InteractibleBody {
 public:
  Handle<Hover> hover;

  REFLECT(DroneBody, InteractibleBody, FIELDS(hover))
};

/// Flies a drone's route until the level is alerted; from then on it hangs where it is and faces its target.
class DroneStateMachine : public StateMachine {
 public:
  // These do nothing once it is destroyed.
  void Idle();
  void Patrol(const PatrolData& patrolData, Action onPatrolComplete);
  void Fight();

  DroneBody* Body() const;
  Unit* GetTarget() const { return GetComponent<DroneTargetController>()->GetTarget(); }

 private:
  void Awake() override;
  void Dead();
  template <class Next, class... Args>
  void SwitchWhileAlive(const char* label, Args&&... args);

  std::string state;

  REFLECT(DroneStateMachine, StateMachine, FIELDS(state))
};

class DroneAlertListener : public UnitAlertListener {
 private:
  void OnAlerted() override { GetComponent<DroneStateMachine>()->Fight(); }
  void OnAlertGone() override { GetComponent<DroneStateMachine>()->Idle(); }
};

/// An unarmed flying machine.
class DroneUnit : public FragileMachineUnit {
 public:
  void Deactivate() override;
  DroneStateMachine& GetStateMachine() const { return *GetComponent<DroneStateMachine>(); }
};

class DroneUnitPool : public UnitPool<DroneUnit> {};
class DroneBodyPool : public UnitBodyPool<DroneBody> {};
EVENT_CHANNEL(DroneUnitEventChannelSO, DroneUnit*);
REQUEST_CHANNEL(DroneUnitReturnEventChannelSO, DroneUnit*);

}  // namespace Trevanik::Kestrum::Units
