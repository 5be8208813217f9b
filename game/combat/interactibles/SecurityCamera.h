#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/combat/interactibles/Interactible.h"
#include "game/level/units/Alerts.h"

namespace Trevanik::Kestrum::Units {

class CameraBodyPart : public LooseBodyPart {};
class CameraTargetController : public UnitTargetController {};

class CameraBody : public InteractibleBody {
 public:
  Handle<Transform> camBody;  ///< The head that turns.

  REFLECT(CameraBody, InteractibleBody, FIELDS(camBody))
};

/// Sweeps a camera's head while the level is calm, and turns it after its target once it is not.
class CameraStateMachine : public StateMachine {
 public:
  // These do nothing once it is destroyed.
  void Idle();
  void Patrol();
  void Fight();

  Transform& Head() const;
  Unit* GetTarget() const { return GetComponent<CameraTargetController>()->GetTarget(); }

  float rotationAngle = 0;  ///< Degrees to each side.

 private:
  void Awake() override;
  void Dead();
  template <class Next>
  void SwitchWhileAlive(const char* label);

  std::string _state;

  REFLECT(CameraStateMachine, StateMachine, FIELDS(_state))
};

class CameraAlertListener : public UnitAlertListener {
 private:
  void OnAlerted() override { GetComponent<CameraStateMachine>()->Fight(); }
  void OnAlertGone() override { GetComponent<CameraStateMachine>()->Patrol(); }
};

/// A security camera. It only watches.
class CameraUnit : public FragileMachineUnit {
 public:
  void Deactivate() override;
  CameraStateMachine& GetStateMachine() const { return *GetComponent<CameraStateMachine>(); }
};

class CameraUnitPool : public UnitPool<CameraUnit> {};
class CameraBodyPool : public UnitBodyPool<CameraBody> {};
EVENT_CHANNEL(CameraUnitEventChannelSO, CameraUnit*);
REQUEST_CHANNEL(CameraUnitReturnEventChannelSO, CameraUnit*);

}  // namespace Trevanik::Kestrum::Units
