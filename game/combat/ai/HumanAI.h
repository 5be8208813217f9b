#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/combat/humans/HumanUnit.h"
#include "game/level/units/Alerts.h"
#include "game/level/units/Movers.h"

namespace Trevanik::Indicator {
class Target;
}

// What soldiers and marked targets have in common.
namespace Trevanik::Kestrum::Humans {

/// Drives one person who is not the player. While the unit is dead every transition but DeadState is ignored.
class HumanAIStateMachine : public StateMachine {
 public:
  /// Takes the body over and goes idle.
  void Setup(HumanBody* humanBody);
  virtual void RemoveBody();

  virtual void IdleState() = 0;
  virtual void Patroling(const PatrolData& patrolData, Action onPatrolComplete) = 0;
  virtual void DeadState() = 0;
  /// What an idle or patrolling person checks each frame; true when it has reacted to something.
  virtual bool LookOut() = 0;

  Unit& GetUnit() const { return *_unit; }
  HumanBody& Body() const { return *_humanBody; }
  Transform& AimTarget() const { return *_aimTarget; }
  UnitTargetController& TargetController() const { return *_targetController; }
  /// The unit that it is after, or null.
  Unit* GetTarget() const { return _targetController->GetTarget(); }
  bool IsDead() const { return _unit->GetHealth()->AmIDead(); }

  std::string stateName;
  std::string subStateName;

 protected:
  void Awake() override;
  void OnEnable() override;

  template <class Next, class Machine, class... Args>
  static void Transition(Machine& machine, const char* label, Args&&... args) {
    if (machine.IsDead()) return;
    if (label) machine.stateName = label;
    machine.template SwitchTo<Next>(machine, std::forward<Args>(args)...);
  }

  Handle<HumanBody> _humanBody;

 private:
  Handle<Transform> _aimTarget;
  VoidEventChannelSO* _onLevelFail = nullptr;
  VoidEventChannelSO* _onLevelComplete = nullptr;
  Handle<Unit> _unit;
  Handle<UnitTargetController> _targetController;

  REFLECT(HumanAIStateMachine, StateMachine,
          FIELDS(_aimTarget, stateName, subStateName, _onLevelFail, _onLevelComplete))
};

/// A pooled person with a HumanAIStateMachine and a UnitAlertListener beside it. Hurting it alerts the level.
class HumanAIUnit : public HumanUnit {
 public:
  void IntegrateBody(HumanBody* body, bool isPlayer) override;
  void DepartBody() override;
  void Restore() override;
  void Deactivate() override;
  void ReleaseToPool() override;
  void Validate(ContentCheck& check) const override;

 protected:
  void OnImDead(Health* deadHealth, SceneObject* source) override;
  void OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir, ISource* source) override;

 private:
  HumanAIStateMachine& Machine() const { return *GetComponent<HumanAIStateMachine>(); }

  Handle<Indicator::Target> _indicatorTarget;
  UnitListEventChannelSO* _onTargetsDetected = nullptr;

  REFLECT(HumanAIUnit, HumanUnit, FIELDS(_indicatorTarget, _onTargetsDetected))
};

/// How far a standing person's aim may stray from straight ahead, in degrees, before the feet turn.
inline constexpr float kStandingRootAngle = 5;

}  // namespace Trevanik::Kestrum::Humans
