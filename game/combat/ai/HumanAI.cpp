/*
 * Ties a pooled unit that is not the player to its body and its state machine. IntegrateBody wires
 * the body's parts and hands it to the machine, which starts idle; DepartBody undoes this in
 * reverse, machine first. Death, the end of the level and deactivation also reach the machine as
 * state changes.
 */
#include "game/combat/ai/HumanAI.h"

#include "engine/animation/AimIK.h"
#include "engine/content/ContentCheck.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/indicator/Target.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanItemSlotTracer.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/economy/equipment/ItemSlots.h"

namespace Trevanik::Kestrum::Humans {

void HumanAIStateMachine::Awake() {
  _unit = GetComponent<Unit>();
  _targetController = GetComponent<UnitTargetController>();
  ListenForLife(_unit->onDead, &HumanAIStateMachine::DeadState);
}

void HumanAIStateMachine::OnEnable() {
  Listen(_onLevelFail, &HumanAIStateMachine::IdleState);
  Listen(_onLevelComplete, &HumanAIStateMachine::IdleState);
}

void HumanAIStateMachine::Setup(HumanBody* humanBody) {
  _humanBody = humanBody;
  _humanBody->thirdPersonIKController->aimTarget = _aimTarget;
  // Comes last because states reach the body through Body().
  IdleState();
}

void HumanAIStateMachine::RemoveBody() {
  // Without a body there is nothing to undo, so a repeated call does nothing.
  if (!_humanBody) return;
  IdleState();
  _humanBody->navMeshAgent->SetEnabled(false);
  _humanBody = nullptr;
}

void HumanAIUnit::IntegrateBody(HumanBody* body, bool /*isPlayer*/) {
  HumanUnit::IntegrateBody(body, false);
  // The base class is told of a null body too; the rest needs a real one.
  if (!body) return;
  body->humanWeaponController->Setup(this, false, _aimSphere);
  body->humanItemSlotTracer->Setup(GetUnitStatContainer(), false);
  body->aimControllerIK->maxRootAngle = kStandingRootAngle;
  // Setup goes idle at once, so the weapon, item and aim parts are wired before it.
  Machine().Setup(body);
  _indicatorTarget->Setup(body->MiddleOfBody());
  GetComponent<UnitAlertListener>()->Refresh();
}

void HumanAIUnit::DepartBody() {
  // First, while the state that it leaves still has a whole body to tidy up.
  Machine().RemoveBody();
  HumanUnit::DepartBody();
}

void HumanAIUnit::Restore() {
  HumanUnit::Restore();
  object().SetActive(true);
}

void HumanAIUnit::Deactivate() {
  HumanUnit::Deactivate();
  object().SetActive(false);
  Machine().IdleState();
  // The body may already have departed, while the targets belong to the unit and are cleared
  // either way.
  if (humanBody) humanBody->itemSlotController->RemoveAllItems();
  Machine().TargetController().RemoveAllTargets();
  _indicatorTarget->Release();
}

void HumanAIUnit::ReleaseToPool() {
  HumanUnit::ReleaseToPool();
  // Transition refuses a dead unit, so one reused without this could not leave its dead state for
  // the next body.
  health->Revive(100);
}

void HumanAIUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  HumanUnit::OnImDead(deadHealth, source);
  // Deactivate releases the marker as well, for a unit that is put away alive.
  _indicatorTarget->Release();
}

void HumanAIUnit::OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir,
                                         ISource* source) {
  HumanUnit::OnTakeDamageFromSource(damage, hitPoint, unit, limb, dir, source);
  // Checked after the base class has applied the damage, so a killing hit raises no alert.
  if (health->AmIDead() || !source || !source->IsPlayer()) return;
  _onTargetsDetected->RaiseEvent({dynamic_cast<Unit*>(source)});
}

void HumanAIUnit::Validate(ContentCheck& check) const {
  HumanUnit::Validate(check);
  check.Require(_indicatorTarget, "_indicatorTarget", "the marker that off-screen arrows point at");
  // Machine() and IntegrateBody use these lookups without a null check, so their presence is a
  // precondition.
  check.Require(
      GetComponent<HumanAIStateMachine>() && GetComponent<UnitAlertListener>() && GetComponent<UnitTargetController>(),
      "unit", "a state machine, an alert listener and a target controller beside it");
}

}  // namespace Trevanik::Kestrum::Humans
