/*
 * Runs a soldier's states outside an actual fight: noticing an intruder, walking, raising the gun,
 * lowering it and reloading. Each state sets up its listeners or sub-state in Enter and then
 * waits, leaving through a callback or a threshold checked in Tick that calls back into the state
 * machine. Aim changes go through the body's aim controller, which may report before its own call
 * returns, so listeners have to be in place before a blend starts.
 */
#include "game/combat/enemies/EnemyStates.h"

#include "engine/animation/Animator.h"
#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/level/units/DetectionBar.h"

namespace Trevanik::Kestrum::Humans {

// Borrows a detection bar by raising a request event. The answer may be null, in which case
// detection still runs, only without a bar to show it; Exit hands a borrowed bar back.
void EnemyAIUnitDetectionState::Enter() {
  HumanBody& body = stateMachine.Body();
  body.GetAnimator()->SetFloat("speed", 0);
  _detectionBarController = body.humanAIInRangeUnitDetector->onDetectionBarControllerRequested->RaiseEvent();
  if (!_detectionBarController) return;
  _detectionBarController->Place(body.DetectionBarPoint());
  _detectionBarController->ActivateDetectioning();
}

void EnemyAIUnitDetectionState::Tick() {
  HumanAIInRangeUnitDetector& detector = *stateMachine.Body().humanAIInRangeUnitDetector;
  const float step = Time::Delta() / detector.timeToDetect;
  // The fill changes by the same rate both ways. With timeToDetect at 5, two seconds of detecting
  // bring it to 0.4, and it takes two more to drain.
  _timer += detector.Detecting() ? step : -step;
  if (_detectionBarController) _detectionBarController->SetDetectionPercentage(_timer);

  if (!detector.Detecting()) {
    if (_timer <= 0) stateMachine.IdleState();
    return;
  }
  // The list cannot be empty here, as Detecting() has just been true. The soldier faces whoever
  // entered first, even when others follow.
  RotateToUnit(detector.DetectedTargets().front());
  if (_timer < 1) return;
  detector.SendAllDetectedTargetsToAlert();
  stateMachine.DecisionMaker().MakeFightDecision();
}

void EnemyAIUnitDetectionState::Exit() {
  if (_detectionBarController) _detectionBarController->ReleaseToPool();
}

void EnemyAIUnitDetectionState::RotateToUnit(const Unit* unit) const {
  constexpr float kTurnRate = 2;
  if (!unit || !unit->Body()) return;
  Transform& body = stateMachine.Body().transform();
  // Only the yaw is used, so a target on higher or lower ground does not tilt the body. The turn
  // eases out: a 0.02 s frame covers 4% of the angle left.
  const float yaw = Yaw(unit->Body()->GO().transform().Position() - body.Position());
  body.SetRotation(Lerp(body.Rotation(), Euler(0, yaw, 0), kTurnRate * Time::Delta()));
}

// The walk is built here but starts in Enter, which gives it up with a move, so treat a state
// object as good for one entry.
EnemyAIMoveState::EnemyAIMoveState(EnemyStateMachine& machine, Vec3 destination, float speed,
                                   Action onReachedToDestination)
    : EnemyBaseState(machine),
      _walk(std::make_shared<EnemyAIMoveToPointSubState>(machine, destination, speed,
                                                         std::move(onReachedToDestination))) {}

void EnemyAIEnterToFightState::Enter() {
  constexpr float kAheadOfEyes = 2;
  constexpr float kPauseOnceOpen = 0.1f;
  HumanBody& body = stateMachine.Body();
  stateMachine.AimTarget().SetPosition(body.Eyes()->Position() + body.Eyes()->Forward() * kAheadOfEyes);
  // Must come before OpenAim: an aim that is already open reports inside that call, and a later
  // listener would miss it.
  Listen(body.aimController->onIKOpen, [this, kPauseOnceOpen] {
    ChangeSubState<EnemyAIWaitingSubState>(nullptr, kPauseOnceOpen, [this] { stateMachine.NormalFight(); });
  });
  body.aimController->OpenAim(stateMachine.lookAtSpeed);
}

void EnemyAIEnterToFightState::Tick() {
  // The timer is the blend factor itself and keeps growing, so the aim closes in faster and
  // faster. At a lookAtSpeed of 2 it reaches 1 after half a second, just as the IK blend ends.
  _timer += Time::Delta() * stateMachine.lookAtSpeed;
  if (const Unit* target = stateMachine.GetTarget()) {
    Transform& aim = stateMachine.AimTarget();
    aim.SetPosition(Lerp(aim.Position(), target->MiddlePointOfSource()->Position(), _timer));
  }
  EnemyBaseState::Tick();
}

void EnemyAIExitFromFightState::Enter() {
  HumanAimController& aim = *stateMachine.Body().aimController;
  // Listening comes first because closing an aim that is already closed reports at once. Without a
  // callback the gun is simply lowered.
  if (_onStateComplete) Listen(aim.onIKClose, _onStateComplete);
  aim.CloseAim(1);
}

void EnemyAIReloadState::Enter() {
  Weapon* weapon = stateMachine.Body().humanWeaponController->CurrentWeapon();
  if (!weapon) return;
  // A reload that is cut short ends the state just as a finished one does.
  Listen(weapon->onWeaponReloadComplete, [this] { stateMachine.IdleState(); });
  Listen(weapon->onWeaponReloadCut, [this] { stateMachine.IdleState(); });
  weapon->Reload();
}

}  // namespace Trevanik::Kestrum::Humans
