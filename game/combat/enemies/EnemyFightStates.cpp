/*
 * Runs an enemy's fights as states, each made of steps that report through callbacks. In the open
 * or on the move the enemy raises its aim and shoots; from there it either reloads and raises the
 * aim again, or looks for another target and idles if there is none. Behind cover it slides in,
 * waits or reloads, leans out, shoots and hides, round and round. Enter and Exit work in pairs on
 * the animator's layers and flags and on the aim, and they call their base, so an override that
 * leaves out that call breaks the pair.
 */
#include "game/combat/enemies/EnemyFightStates.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/enemies/HumanAimAndShooter.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanReloader.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr int kUpperBodyLayer = 1;
// This layer and the one above get weight 1 when a fight that uses them begins, and 0 when it
// ends.
constexpr int kCoveringLayer = 2;
constexpr float kLeanSeconds = 0.4f;

void SetLeaningOut(HumanBody& body, bool isOut) {
  body.GetAnimator()->SetBool("fighting", isOut);
  body.GetAnimator()->SetBool("picking", isOut);
}

class EnemyAIOpeningIKSubState : public SubState {
 public:
  EnemyAIOpeningIKSubState(EnemyStateMachine& machine, Action onIKOpenComplete)
      : _opener(machine.Body().aimController, machine.ikPassSpeed, std::move(onIKOpenComplete)) {}

  void Enter() override { _opener.Enter(); }
  void Tick() override { _opener.Tick(); }
  void Exit() override { _opener.Exit(); }

 private:
  HumanIKOpener _opener;
};

class EnemyAIReloadingSubState : public SubState {
 public:
  EnemyAIReloadingSubState(EnemyStateMachine& machine, Action onReloadFinished)
      : _reloader(machine.Body().aimController, machine.Body().GetAnimator(),
                  machine.Body().humanWeaponController->CurrentWeapon(), machine.ikPassSpeed,
                  std::move(onReloadFinished)) {}

  void Enter() override { _reloader.Enter(); }
  void Exit() override { _reloader.Exit(); }

 private:
  HumanReloader _reloader;
};

/// Slides the body from one pose to another, then reports.
class CoverSlideSubState : public SubState {
 public:
  // The poses are copied here, so the path stays fixed although the slide moves the body, whose
  // own transform may be `from`.
  CoverSlideSubState(EnemyStateMachine& machine, const Transform& from, const Transform& to, float seconds,
                     Action onComplete)
      : _body(machine.Body()),
        _fromPosition(from.Position()),
        _toPosition(to.Position()),
        _fromRotation(from.Rotation()),
        _toRotation(to.Rotation()),
        _seconds(seconds),
        _onComplete(std::move(onComplete)) {}

  void Tick() override {
    // Completing is the last act of the tick, since the callback starts another step in place of
    // this one.
    if (Slide() >= 1) Complete();
  }

 protected:
  /// Gives how far it has come, 0 to 1 and beyond.
  float Slide() {
    // After the end the pose is left alone, so a step that waits for something else can go on
    // calling this.
    if (_timer >= 1) return _timer;
    // Each frame adds its share of the duration: 0.1 s of a 0.4 s slide adds 0.25. A duration of
    // zero or less finishes in one call.
    _timer += _seconds > 0 ? Time::Delta() / _seconds : 1;
    _body.transform().SetPose(Lerp(_fromPosition, _toPosition, _timer), Lerp(_fromRotation, _toRotation, _timer));
    return _timer;
  }
  void Complete() const { _onComplete(); }

  HumanBody& _body;

 private:
  Vec3 _fromPosition, _toPosition;
  Quat _fromRotation, _toRotation;
  float _seconds;
  Action _onComplete;
  float _timer = 0;
};

class EnemyAICoverFightEnteringSubState : public CoverSlideSubState {
 public:
  // Starts from wherever the body stands, while the later slides run between the two points of the
  // cover.
  EnemyAICoverFightEnteringSubState(EnemyStateMachine& machine, const CoverData& cover, Action onComplete)
      : CoverSlideSubState(machine, machine.Body().transform(), *cover.hidePoint, cover.timeToEnterInSec,
                           std::move(onComplete)) {}

  void Enter() override { _body.GetAnimator()->SetTrigger("enterToCover"); }
  void Exit() override { _body.GetAnimator()->ResetTrigger("enterToCover"); }
};

class EnemyAICoverFightHidingSubState : public CoverSlideSubState {
 public:
  EnemyAICoverFightHidingSubState(EnemyStateMachine& machine, const CoverData& cover, Action onComplete)
      : CoverSlideSubState(machine, *cover.pickPoint, *cover.hidePoint, kLeanSeconds, std::move(onComplete)) {}

  void Enter() override {
    SetLeaningOut(_body, false);
    _body.aimController->CloseDirectly();
  }
};

/// Leans out, raising the gun from half-way; done when both have finished.
class EnemyAICoverFightPickingSubState : public CoverSlideSubState {
 public:
  EnemyAICoverFightPickingSubState(EnemyStateMachine& machine, const CoverData& cover, Action onComplete)
      : CoverSlideSubState(machine, *cover.hidePoint, *cover.pickPoint, kLeanSeconds, std::move(onComplete)),
        _openIKSpeed(machine.ikPassSpeed / kLeanSeconds) {}

  void Enter() override {
    SetLeaningOut(_body, true);
    // Listening starts on entry, before Tick asks for the aim to open, so the event cannot come
    // too early to be heard.
    Listen(_body.aimController->onIKOpen, [this] { _ikOpen = true; });
  }

  void Tick() override {
    const float progress = Slide();
    // The exchange is reached only from half-way on, and it lets OpenAim through once.
    if (progress >= 0.5f && !std::exchange(_triggeredOpenIK, true)) _body.aimController->OpenAim(_openIKSpeed);
    // Whichever of the slide and the aim ends last completes the step; until then Slide keeps
    // giving its final value.
    if (progress >= 1 && _ikOpen) Complete();
  }

 private:
  // The pass speed divided by the 0.4 s of the lean: a pass speed of 2 gives 5.
  float _openIKSpeed;
  bool _triggeredOpenIK = false;
  bool _ikOpen = false;
};

class EnemyAICoverFightReloadingSubState : public SubState {
 public:
  EnemyAICoverFightReloadingSubState(EnemyStateMachine& machine, Action onReloaded)
      : _body(machine.Body()),
        _onReloaded(std::move(onReloaded)),
        _reload(_body.humanWeaponController->CurrentWeapon(), _body.GetAnimator()) {}

  void Enter() override {
    _body.aimController->CloseDirectly();
    _reload.Begin(_onReloaded);
    _reload.OwnerIsReady();
  }

  void Exit() override { _reload.End(false); }

 private:
  // Must stay declared before _reload, which is built from the weapon and the animator found
  // through it.
  HumanBody& _body;
  Action _onReloaded;
  ReloadSequence _reload;
};

}  // namespace

void EnemyAIFightState::Enter() {
  Animator& animator = *stateMachine.Body().GetAnimator();
  animator.SetLayerWeight(kUpperBodyLayer, 1);
  // Starts the aim point on the target instead of wherever the last fight left it. Without a
  // target it does not move.
  stateMachine.PlaceAimOnTarget();
}

void EnemyAIFightState::Exit() {
  HumanBody& body = stateMachine.Body();
  body.GetAnimator()->SetLayerWeight(kUpperBodyLayer, 0);
  EnemyBaseState::Exit();
  body.aimController->CloseDirectly();
  body.GetAnimator()->SetBool("fighting", false);
}

void EnemyAIFightState::LookForAnotherTarget() {
  // The death that is being announced may already have ended this fight.
  if (stateMachine.CurrentState() != this) return;
  // With a target in hand the enemy goes straight to aiming, without raising the gun again.
  stateMachine.GetTarget() ? Aiming() : stateMachine.IdleState();
}

void EnemyAIFightState::OpenIK(const char* label) {
  stateMachine.Body().GetAnimator()->SetBool("fighting", true);
  // The step that is running must let go of the aim's events before the opener takes them.
  currentSubState.Clear();
  // Goes through LookForAnotherTarget and not directly to Aiming, because the target may be lost
  // while the gun is being raised.
  ChangeSubState<EnemyAIOpeningIKSubState>(label, [this] { LookForAnotherTarget(); });
}

void EnemyAIFightState::Reload(const char* label) {
  // The label is kept for the step after the reload, which raises the aim again.
  ChangeSubState<EnemyAIReloadingSubState>("Reloading", [this, label] { OpenIK(label); });
}

void EnemyAIStandingFightState::Enter() {
  EnemyAIFightState::Enter();
  stateMachine.AimRandomizer().SetStatus(true);
  // Must follow SetStatus(true): UpdateAim switches the status off again when there is no target,
  // and the other order would undo that.
  stateMachine.AimRandomizer().UpdateAim();
}

void EnemyAIStandingFightState::Tick() {
  // IdleState replaces this state, so the rest of the tick must not run.
  if (!stateMachine.GetTarget()) return stateMachine.IdleState();
  stateMachine.AimRandomizer().Tick();
  EnemyAIFightState::Tick();
}

void EnemyAIStandingFightState::Exit() {
  EnemyAIFightState::Exit();
  stateMachine.AimRandomizer().SetStatus(false);
}

void EnemyAINormalFightState::Enter() {
  EnemyAIStandingFightState::Enter();
  OpenIK("OpeningIK");
}

void EnemyAINormalFightState::Aiming() {
  ChangeSubState<EnemyAINormalFightAimingSubState>(
      "Aiming", ShooterExits{[this] { Reload("OpeningIK"); }, [this] { LookForAnotherTarget(); }});
}

// Needs a live area, since its fields are read at once. The state machine tests the area before it
// asks for a cover fight.
void EnemyAICoverFightState::Enter() {
  EnemyAIStandingFightState::Enter();
  HumanBody& body = stateMachine.Body();
  Animator& animator = *body.GetAnimator();
  body.humanWeaponHandController->UpdateWeaponHand(_fightArea->cameraPointType);
  animator.SetBool("covering", true);
  animator.SetBool("crouching", _fightArea->crouchNeeded);
  // Always the opposite of "crouching" while in cover; Exit clears both.
  animator.SetBool("standing", !_fightArea->crouchNeeded);
  animator.SetLayerWeight(kCoveringLayer, 1);
  body.aimController->CloseDirectly();
  ChangeSubState<EnemyAICoverFightEnteringSubState>("Entering", _fightArea->coverData, [this] { WaitOrReload(); });
}

void EnemyAICoverFightState::Tick() {
  // The area goes with its level, a moment before the units are released.
  if (_fightArea) EnemyAIStandingFightState::Tick();
}

void EnemyAICoverFightState::Exit() {
  EnemyAIStandingFightState::Exit();
  HumanBody& body = stateMachine.Body();
  // The hand may have been changed for the side of this area, so the right side is put back for
  // the next state.
  body.humanWeaponHandController->UpdateWeaponHand(CameraPointType::Right);
  for (const char* parameter : {"covering", "crouching", "standing", "picking"})
    body.GetAnimator()->SetBool(parameter, false);
  body.GetAnimator()->SetLayerWeight(kCoveringLayer, 0);
  // Frees the area however the fight ends. Release ignores an area that someone else holds by now.
  if (_fightArea) _fightArea->Release(&stateMachine.GetUnit());
}

void EnemyAICoverFightState::GoToWaitAndPick() {
  ChangeSubState<EnemyAICoverFightHidingSubState>("Hiding", _fightArea->coverData, [this] { WaitOrReload(); });
}

void EnemyAICoverFightState::WaitOrReload() {
  const Weapon* weapon = stateMachine.Body().humanWeaponController->CurrentWeapon();
  const Action pick = [this] { Picking(); };
  // No weapon, rounds left or a reload already under way all lead to the wait, which lasts between
  // 0.5 and 2 seconds.
  if (weapon && weapon->AmmoEmpty() && !weapon->reloading) {
    ChangeSubState<EnemyAICoverFightReloadingSubState>("Reloading", pick);
  } else {
    ChangeSubState<EnemyAIWaitingSubState>(nullptr, Random::Range(0.5f, 2.0f), pick);
  }
}

void EnemyAICoverFightState::Picking() {
  // The wait or the reload may outlast the area, whose cover points are read next.
  if (!_fightArea) return;
  ChangeSubState<EnemyAICoverFightPickingSubState>("Picking", _fightArea->coverData, [this] { Aiming(); });
}

void EnemyAICoverFightState::Aiming() {
  const Action hide = [this] { GoToWaitAndPick(); };
  // Where the other fights reload, this one hides: WaitOrReload then finds the empty weapon and
  // reloads it out of sight.
  ChangeSubState<EnemyAICoverFightAimAndShootSubState>("AimAndShoot",
                                                       ShooterExits{hide, [this] { LookForAnotherTarget(); }}, hide);
}

EnemyAIFightWhileMoveState::EnemyAIFightWhileMoveState(EnemyStateMachine& machine, Vec3 destination, float speed,
                                                       Action onReachedToDestination)
    : EnemyAIFightState(machine),
      _mover(machine.Body().navMeshAgent, machine.Body().GetAnimator(), destination, speed,
             std::move(onReachedToDestination)) {}

void EnemyAIFightWhileMoveState::Enter() {
  constexpr float kWalkingRootAngle = 60;
  EnemyAIFightState::Enter();
  // Lasts only as long as this state, because Exit puts kStandingRootAngle back.
  stateMachine.Body().aimControllerIK->maxRootAngle = kWalkingRootAngle;
  _mover.Enter();
  OpenIK(nullptr);
}

void EnemyAIFightWhileMoveState::Tick() {
  if (!stateMachine.GetTarget()) return stateMachine.IdleState();
  EnemyAIFightState::Tick();
  // The tick above may have ended this fight, and Exit has then already stopped the mover. Moving
  // comes last because arriving can start the next state.
  if (stateMachine.CurrentState() == this) _mover.Tick();
}

void EnemyAIFightWhileMoveState::Exit() {
  // Undoes Enter in reverse, stopping the walk before the base lowers the gun.
  _mover.Exit();
  stateMachine.Body().aimControllerIK->maxRootAngle = kStandingRootAngle;
  EnemyAIFightState::Exit();
}

void EnemyAIFightWhileMoveState::Aiming() {
  ChangeSubState<EnemyAIFightWhileMoveAimAndShootSubState>(
      nullptr, ShooterExits{[this] { Reload(nullptr); }, [this] { LookForAnotherTarget(); }});
}

}  // namespace Trevanik::Kestrum::Humans
