/*
 * Carries the player from one behaviour to the next: each request swaps the running state through
 * SwitchTo and records a label for it. The two MoveAnd calls chain a run and a fight by handing
 * the move state callbacks that bring in the camera and then start fighting. Event channels hooked
 * up in OnEnable lead to the same methods. Setup has to run before a state that touches the body,
 * since Body() dereferences the handle stored there.
 */
#include "game/combat/player/PlayerStateMachine.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/player/PlayerCoverFightState.h"
#include "game/combat/player/PlayerNormalFightState.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponInputController.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr int kUpperBodyLayer = 1;
// Used both as turning rate and as aim opening speed on entering a fight. The turn's progress
// grows by 3 a second, so it reaches 1 after about 0.33 s.
constexpr float kLookAtSpeed = 3;
constexpr float kIKSpeed = 2.5f;
constexpr float kFirstAimDistance = 5;

}  // namespace

void PlayerStateMachine::Setup(HumanBody* humanBody) {
  _humanBody = humanBody;
  playerWeaponInputController->aimController = humanBody->aimControllerIK;
  // The body's aiming parts share one target transform, so moving aimTarget redirects them
  // together.
  humanBody->thirdPersonIKController->aimTarget = aimTarget;
  humanBody->aimIK->target = aimTarget;
  humanBody->aimControllerIK->target = aimTarget;

  Transform* middle = humanBody->MiddleOfBody();
  freeLookCam->lookAt = middle;
  _aimTargetLooker->Setup(middle);
  tpsCam->follow = &_aimTargetLooker->transform();
  followCam->follow = middle;
  followCam->lookAt = middle;
}

void PlayerStateMachine::IdleStay() {
  SwitchTo<PlayerIdleState>(*this);
  _state = "idle";
}

void PlayerStateMachine::MoveToPoint(Transform* destination, Action onReached, Action onAlmostReached) {
  SwitchTo<PlayerMoveState>(*this, destination->Position(), std::move(onReached), std::move(onAlmostReached));
  _state = "move";
}

void PlayerStateMachine::EnterToFightState(FightArea* fightArea, Action onStateComplete) {
  _fightArea = fightArea;
  SwitchTo<PlayerEnterToFightState>(*this, fightArea, kLookAtSpeed, std::move(onStateComplete));
  _state = "enterToFight";
}

void PlayerStateMachine::FightState() {
  SwitchTo<PlayerNormalFightState>(*this, kIKSpeed, kIKSpeed);
  _state = "uncover fight";
}

// Leaves _fightArea as it is; the move calls below have already recorded the area by the time they
// get here.
void PlayerStateMachine::CoverFight(FightArea* fightArea) {
  SwitchTo<PlayerCoverFightState>(*this, kIKSpeed, fightArea);
  _state = "cover fight";
}

void PlayerStateMachine::ExitFromFightState(Action onStateComplete) {
  SwitchTo<PlayerExitFromFightState>(*this, std::move(onStateComplete));
  _state = "exit from fight";
}

void PlayerStateMachine::Dead() {
  SwitchTo<PlayerDeadState>(*this);
  _state = "dead";
}

void PlayerStateMachine::JumpOver(Vec3 destination, float duration, Action onJumpOverComplete) {
  SwitchTo<PlayerJumpOverState>(*this, destination, duration, std::move(onJumpOverComplete));
  _state = "jump over";
}

void PlayerStateMachine::MoveAndEnterNextFightArea(FightArea* fightArea) {
  _fightArea = fightArea;
  const auto onAlmostReached = [this, fightArea] {
    // The recoil object is the same point that the free-look camera is about to look at.
    _rifleAttackCameraAnimationController->SetRifleRecoilObject(fightArea->cameraLookAtPoint);
    ShowFightCamera(*fightArea);
  };
  const auto onReached = [this, fightArea] {
    const Transform& cameraPoint = *fightArea->cameraPoint;
    // Starts the aim straight ahead of the area's camera: a camera point at (0, 1, 0) facing (0,
    // 0, 1) puts the target at (0, 1, 5).
    aimTarget->SetPosition(cameraPoint.Position() + cameraPoint.Forward() * kFirstAimDistance);
    FightAt(*fightArea);
  };
  MoveToPoint(fightArea->enterPoint, Bind(fightArea, onReached), Bind(fightArea, onAlmostReached));
}

void PlayerStateMachine::MoveAndEnterFight(FightArea* fightArea, Action onEntered) {
  _fightArea = fightArea;
  const auto onReached = [this, fightArea, onEntered] {
    FightAt(*fightArea);
    // Called after FightAt, so the fight state is already in place when the caller hears of it.
    if (onEntered) onEntered();
  };
  MoveToPoint(fightArea->enterPoint, Bind(fightArea, onReached),
              Bind(fightArea, [this, fightArea] { ShowFightCamera(*fightArea); }));
}

void PlayerStateMachine::AttachFreeLookCam(const FightArea& fightArea) {
  cameraPointOffsetController->UpdateCameraOffset(fightArea.cameraPointType);
  freeLookCam->follow = fightArea.cameraPoint;
  freeLookCam->lookAt = fightArea.cameraLookAtPoint;
}

void PlayerStateMachine::SetFreeLookCamToMiddle() {
  freeLookCam->xAxis.Center();
  freeLookCam->yAxis.Center();
}

// The move state raises this layer for a reload on the run and drops it again when the reload
// completes.
void PlayerStateMachine::OpenUpperBodyLayerWeight() { Body().GetAnimator()->SetLayerWeight(kUpperBodyLayer, 1); }

void PlayerStateMachine::CloseUpperBodyLayerWeight() { Body().GetAnimator()->SetLayerWeight(kUpperBodyLayer, 0); }

void PlayerStateMachine::Awake() { _unit = GetComponent<PlayerUnit>(); }

void PlayerStateMachine::OnEnable() {
  Listen(_onPlayerMoveToPoint, &PlayerStateMachine::MoveToPoint);
  Listen(_onPlayerIdle, &PlayerStateMachine::IdleStay);
  Listen(_onLevelFail, &PlayerStateMachine::OnLevelEnd);
  Listen(_onLevelComplete, &PlayerStateMachine::OnLevelEnd);
  Listen(_onPlayerEnterToFight, &PlayerStateMachine::EnterToFightState);
  Listen(_onPlayerExitFromFight, &PlayerStateMachine::ExitFromFightState);
  Listen(_onPlayerFight, &PlayerStateMachine::FightState);
  Listen(_onPlayerStateMachineRequested, [this] { return this; });
}

void PlayerStateMachine::OnLevelEnd() {
  // A dead player stays in the dead state, because leaving it would switch the ragdoll off.
  // PlayerUnit::Deactivate makes that change later, once the body is hidden.
  if (!_unit->GetHealth()->AmIDead()) IdleStay();
}

void PlayerStateMachine::ShowFightCamera(const FightArea& fightArea) {
  // The camera gets its new points and centred axes before the blend, so the blend heads for the
  // new area's view and not the last orbit.
  AttachFreeLookCam(fightArea);
  SetFreeLookCamToMiddle();
  BlendToCamera(freeLookCam);
}

// Only the cover state needs the area itself; a fight in the open is started without it.
void PlayerStateMachine::FightAt(FightArea& fightArea) { fightArea.covering ? CoverFight(&fightArea) : FightState(); }

}  // namespace Trevanik::Kestrum::Humans
