/*
 * Runs the player's movement, fight entry and exit, death and vault as separate states that reach
 * the shared body, cameras and weapon through PlayerParts. Enter sets a state going and Tick
 * advances a timer or watches the navigation agent. The end is reported through a stored action
 * that runs at most once. That action may switch the machine to another state, so a state should
 * do no more work of its own after calling it.
 */
#include "game/combat/player/PlayerStates.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr float kAimSettleSeconds = 0.3f;
constexpr float kAlmostThereDistance = 1;
constexpr float kEnteringAimDistance = 15;
constexpr float kExitWaitSeconds = 0.5f;
constexpr float kExitAimCloseSpeed = 5;

// Empties the member before calling, so a second call finds nothing to run. The local copy also
// keeps the function alive while it executes: a callback may switch states, and
// PlayerMoveState::Exit clears that very member.
void CallOnce(Action& action) {
  if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace

// These accessors dereference without a check, so they need a machine whose Setup and Awake have
// run. CurrentWeapon alone hands back a pointer that callers must test.
Transform& PlayerParts::BodyTransform() const { return stateMachine.Body().transform(); }

Animator& PlayerParts::BodyAnimator() const { return *stateMachine.Body().GetAnimator(); }

HumanAimController& PlayerParts::Aim() const { return *stateMachine.Body().aimController; }

Health& PlayerParts::PlayerHealth() const { return *stateMachine.GetUnit()->GetHealth(); }

PlayerWeaponController& PlayerParts::WeaponHub() const { return *stateMachine.GetUnit()->playerWeaponController; }

Weapon* PlayerParts::CurrentWeapon() const { return WeaponHub().CurrentWeapon(); }

bool PlayerParts::NeedsReload() const {
  return CurrentWeapon() && CurrentWeapon()->AmmoEmpty() && !stateMachine.GetUnit()->WeaponChanging();
}

void PlayerParts::ShowFreeLookCam() const { BlendToCamera(stateMachine.freeLookCam); }

void PlayerParts::Zoom(bool isAiming) const {
  const Weapon* weapon = CurrentWeapon();
  // With no weapon there is no field of view to pick, and the camera keeps its present one.
  if (weapon) stateMachine.cameraFOVUpdater->UpdateFOV(isAiming ? weapon->onFpsCamFov : weapon->onTpsCamFov);
}

void PlayerBaseSubState::Enter() {
  // The label is set before OnEnter and cleared after OnExit, so both hooks run with it showing.
  stateMachine.subState = _label;
  OnEnter();
}

void PlayerBaseSubState::Exit() {
  OnExit();
  stateMachine.subState.clear();
}

void AimSettleTimer::Watch(HumanAimController& aim) {
  // Drops every earlier listener on this event, so an aim has one watcher at a time.
  aim.onIKOpen.Clear();
  Listen(aim.onIKOpen, [this] { _ikOpen = true; });
}

bool AimSettleTimer::Tick() {
  if (!_ikOpen) return false;
  _ikTimer += Time::Delta();
  // With frames of 0.125 s the timer reads 0.125, 0.25 and 0.375; the third passes 0.3, clears
  // _ikOpen and returns true. The next tick then stops at the first test.
  _ikOpen = _ikTimer < kAimSettleSeconds;
  return !_ikOpen;
}

PlayerReload::PlayerReload(PlayerStateMachine& machine)
    : PlayerParts(machine), _sequence(CurrentWeapon(), &BodyAnimator()) {}

void PlayerReload::Begin(Action onComplete) {
  _sequence.Begin(std::move(onComplete), [this] { WeaponInput().setWeaponButtonActive->RaiseEvent(false); });
}

PlayerMoveState::PlayerMoveState(PlayerStateMachine& machine, Vec3 destination, Action onReached,
                                 Action onAlmostReached)
    : PlayerBaseState(machine),
      _destination(destination),
      _onReachedToDestination(std::move(onReached)),
      _onAlmostReachToDestination(std::move(onAlmostReached)),
      _reload(machine) {}

void PlayerMoveState::Enter() {
  // Lasts for the whole run; Exit takes it back however the run ends.
  PlayerHealth().SetUntouchableStatus(true);
  NavMeshAgent& agent = *stateMachine.Body().navMeshAgent;
  agent.SetEnabled(true);
  agent.SetDestination(_destination);
  BodyAnimator().SetBool("moving", true);
  BlendToCamera(stateMachine.followCam);
  if (!NeedsReload()) return stateMachine.CloseUpperBodyLayerWeight();

  stateMachine.OpenUpperBodyLayerWeight();
  _reload.Begin([this] { OnReloadComplete(); });
  Aim().CloseDirectly();
  // Comes last, so the weapon's timer is not let go until the aim is down.
  _reload.OwnerIsReady();
}

void PlayerMoveState::Tick() {
  if (_arrive) return;
  const NavMeshAgent& agent = *stateMachine.Body().navMeshAgent;
  BodyAnimator().SetFloat("speed", glm::length(agent.Velocity()));
  // Until the path is worked out, arrival and remaining distance have nothing reliable to go by.
  if (agent.PathPending()) return;

  if (agent.HasArrived()) {
    _arrive = true;
    // An arrival during a reload is only noted here, and OnReloadComplete makes the call later. If
    // the reload finishes first, the call is made here on arrival. The next state therefore waits
    // for both.
    if (!_reload.IsRunning()) CallOnce(_onReachedToDestination);
  } else if (agent.RemainingDistance() <= kAlmostThereDistance) {
    // Remaining distances of 0.9, 0.6 and 0.3 all pass the test, but only the first finds an
    // action to call.
    CallOnce(_onAlmostReachToDestination);
  }
}

void PlayerMoveState::Exit() {
  PlayerHealth().SetUntouchableStatus(false);
  // Cleared before the reload is ended, so a completion reported during the cut would find nothing
  // to call and could not start a fight from an abandoned run.
  _onReachedToDestination = nullptr;
  stateMachine.Body().navMeshAgent->SetEnabled(false);
  BodyAnimator().SetFloat("speed", 0);
  BodyAnimator().SetBool("moving", false);
  _reload.End();
  stateMachine.subState.clear();
}

void PlayerMoveState::OnReloadComplete() {
  stateMachine.CloseUpperBodyLayerWeight();
  if (_arrive) CallOnce(_onReachedToDestination);
}

PlayerEnterToFightState::PlayerEnterToFightState(PlayerStateMachine& machine, FightArea* fightArea, float lookAtSpeed,
                                                 Action onStateComplete)
    : PlayerBaseState(machine),
      _fightArea(fightArea),
      _lookAtSpeed(lookAtSpeed),
      _onStateComplete(std::move(onStateComplete)) {}

void PlayerEnterToFightState::Enter() {
  // Listens before Tick can open the aim, so that the report is not missed.
  _settle.Watch(Aim());
  stateMachine.AttachFreeLookCam(*_fightArea);
  ShowFreeLookCam();
  BodyAnimator().SetBool("fighting", true);
  _targetRot = _fightArea->cameraPoint->Rotation();
  _startRot = BodyTransform().Rotation();
}

void PlayerEnterToFightState::Tick() {
  // Returns at once, since the action may already have replaced this state.
  if (_settle.Tick()) return CallOnce(_onStateComplete);

  _timer += Time::Delta() * _lookAtSpeed;
  const Transform& camera = stateMachine.freeLookCam->transform();
  stateMachine.aimTarget->SetPosition(camera.Position() + camera.Forward() * kEnteringAimDistance);
  BodyTransform().SetRotation(Lerp(_startRot, _targetRot, _timer));
  // The weapon starts to rise halfway through the turn. The exchange is reached only from 0.5 on,
  // and lets OpenAim run a single time.
  if (_timer >= 0.5f && !std::exchange(_ikOpenTriggered, true)) Aim().OpenAim(_lookAtSpeed);
}

void PlayerEnterToFightState::Exit() { Aim().onIKOpen.Clear(); }

PlayerExitFromFightState::PlayerExitFromFightState(PlayerStateMachine& machine, Action onStateComplete)
    : PlayerBaseState(machine), _onStateComplete(std::move(onStateComplete)) {}

void PlayerExitFromFightState::Enter() {
  // Hooked up on entry, well before Tick closes the aim, because the close may report immediately.
  Listen(Aim().onIKClose, [this] { CallOnce(_onStateComplete); });
  BodyAnimator().SetBool("fighting", false);
}

void PlayerExitFromFightState::Tick() {
  _timer += Time::Delta();
  // The order of the tests matters: _active is spent only once the wait is over. With ticks of 0.2
  // s the timer reads 0.2, 0.4 and 0.6; the third closes the aim and later ones return here.
  if (_timer < kExitWaitSeconds || !std::exchange(_active, false)) return;
  // Before the aim is closed, which may report at once and start the next fight.
  BodyAnimator().SetBool("fighting", false);
  Aim().CloseAim(kExitAimCloseSpeed);
}

void PlayerDeadState::Enter() {
  Aim().CloseDirectly();
  stateMachine.Body().ragdollUtility->EnableRagdoll();
  BlendToCamera(stateMachine.tpsCam);
}

void PlayerDeadState::Exit() { stateMachine.Body().ragdollUtility->DisableRagdoll(); }

PlayerJumpOverState::PlayerJumpOverState(PlayerStateMachine& machine, Vec3 destination, float duration,
                                         Action onJumpOverComplete)
    : PlayerBaseState(machine),
      _destination(destination),
      _duration(duration),
      _onJumpOverComplete(std::move(onJumpOverComplete)) {}

void PlayerJumpOverState::Enter() {
  Log::Info("JUMPING STATE ENTER");
  stateMachine.Body().navMeshAgent->SetEnabled(false);
  BodyAnimator().SetTrigger("onJumpingOver");
  stateMachine.transform().LookAt(_destination);
}

void PlayerJumpOverState::Tick() {
  // Counts the share of the duration that has passed: at 2 s, a frame of 0.5 s adds 0.25, so the
  // fourth completes the jump. Nothing here moves the player toward the destination.
  _timer += Time::Delta() / _duration;
  if (_timer >= 1) CallOnce(_onJumpOverComplete);
}

// A trigger that the animator has not consumed stays set, and could start the vault again later.
void PlayerJumpOverState::Exit() { BodyAnimator().ResetTrigger("onJumpingOver"); }

}  // namespace Trevanik::Kestrum::Humans
