/*
 * Runs a fight in the open, where the player can be hit from start to finish. It begins by opening
 * the aim, or by reloading first if the weapon needs it, and then moves between idling, aiming,
 * reloading and changing weapons. Reloading and weapon changes close the aim, so both must open it
 * again before idling resumes.
 */
#include "game/combat/player/PlayerNormalFightState.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponInputController.h"

namespace Trevanik::Kestrum::Humans {
namespace {

// Used when the aim reopens after a weapon change, in place of the speed configured for the state.
constexpr float kIKOpenSpeedAfterChange = 2;

class PlayerNormalFightOpenIKSubState : public PlayerFightSubState {
 public:
  PlayerNormalFightOpenIKSubState(PlayerFightState& fightState, float ikOpenSpeed)
      : PlayerFightSubState(fightState, "OPENNING IK"), _ikOpenSpeed(ikOpenSpeed) {}

 private:
  void OnEnter() override {
    // The timer starts watching before the aim is told to open, so that it cannot miss the
    // opening.
    _settle.Watch(Aim());
    ShowFreeLookCam();
    Zoom(false);
    BodyAnimator().SetBool("fighting", true);
    Aim().OpenAim(_ikOpenSpeed);
  }

  void Tick() override {
    if (_settle.Tick()) fight.GoToIdle();
  }

  void OnExit() override { Aim().onIKOpen.Clear(); }

  float _ikOpenSpeed;
  AimSettleTimer _settle;
};

class PlayerNormalFightIdlingSubState : public PlayerFightIdlingSubState {
  using PlayerFightIdlingSubState::PlayerFightIdlingSubState;

  void OnEnter() override {
    // Aiming widens this limit little by little, so idling starts from the normal value again.
    WeaponInput().aimController->maxRootAngle = WeaponInput().maxRootAngleOnTps;
    PlayerFightIdlingSubState::OnEnter();
  }
};

class PlayerNormalFightAimingSubState : public PlayerFightAimingSubState {
  using PlayerFightAimingSubState::PlayerFightAimingSubState;

  void Tick() override {
    float& angle = WeaponInput().aimController->maxRootAngle;
    // Closes a share of the gap equal to the frame time. At 60 frames a second that is a sixtieth
    // per frame, or about 63% of the gap after one second.
    angle = Lerp(angle, WeaponInput().maxRootAngleOnAim, Time::Delta());
    PlayerFightAimingSubState::Tick();
  }

  void OnExit() override {
    PlayerFightAimingSubState::OnExit();
    // Needed because the weapon change sub-state, which may come next, does not reset the zoom
    // itself.
    Zoom(false);
  }
};

class PlayerNormalFightReloadingSubState : public PlayerFightSubState {
 public:
  PlayerNormalFightReloadingSubState(PlayerNormalFightState& fightState, float ikCloseSpeed)
      : PlayerFightSubState(fightState, "RELOADING"),
        _normalFight(fightState),
        _ikCloseSpeed(ikCloseSpeed),
        _reload(stateMachine) {}

 private:
  void OnEnter() override {
    // Ends in OpenIK() rather than in idling, because the aim has been closed for the reload.
    _reload.Begin([this] { _normalFight.OpenIK(); });
    // The reload is told that its owner is ready only when the aim has closed. The listener is set
    // before CloseAim(), so an aim that closes at once is still heard.
    Listen(Aim().onIKClose, [this] { _reload.OwnerIsReady(); });
    Aim().CloseAim(_ikCloseSpeed);
    ShowFreeLookCam();
    Zoom(false);
  }

  void OnExit() override { _reload.End(); }

  PlayerNormalFightState& _normalFight;
  float _ikCloseSpeed;
  PlayerReload _reload;
};

class PlayerNormalFightWeaponChangeSubState : public PlayerFightSubState {
 public:
  PlayerNormalFightWeaponChangeSubState(PlayerFightState& fightState, ItemTypeSO* targetWeaponType)
      : PlayerFightSubState(fightState, "WEAPON CHANGING"), _targetWeaponType(targetWeaponType) {}

 private:
  // The change runs in three steps: close the aim and request the weapon, open the aim when the
  // change is reported, and idle once it is open.
  void OnEnter() override {
    SetButtonsActive(false);
    Aim().CloseDirectly();
    BodyAnimator().SetBool("fighting", false);
    HumanWeaponController& weapons = *stateMachine.Body().humanWeaponController;
    Listen(weapons.onCurrentWeaponChange, &PlayerNormalFightWeaponChangeSubState::OnWeaponChanged);
    weapons.ChangeWeapon(_targetWeaponType);
  }

  void OnWeaponChanged() {
    // Drops the listener for the change, so that another report cannot start the opening again.
    StopListening();
    Listen(Aim().onIKOpen, &PlayerNormalFightWeaponChangeSubState::OnIKOpen);
    Aim().OpenAim(kIKOpenSpeedAfterChange);
  }

  void OnIKOpen() {
    BodyAnimator().SetBool("fighting", true);
    fight.GoToIdle();
  }

  ItemTypeSO* _targetWeaponType;
};

}  // namespace

void PlayerNormalFightState::Enter() {
  stateMachine.OpenUpperBodyLayerWeight();
  stateMachine.onIndicatorStatus->RaiseEvent(true);
  TakeInput();
  PlayerHealth().SetUntouchableStatus(false);
  // Both paths meet in OpenIK(), as a reload leads there when it finishes.
  NeedsReload() ? GoToReload() : OpenIK();
  stateMachine.TriggerOnPlayerEntersToFight();
}

void PlayerNormalFightState::Exit() {
  stateMachine.CloseUpperBodyLayerWeight();
  stateMachine.onIndicatorStatus->RaiseEvent(false);
  // The sub-state exits while the weapon input is still active, since leaving the aim hides the
  // aim point and resets the root angle through it.
  _currentSubState.Clear();
  PlayerHealth().SetUntouchableStatus(true);
  WeaponInput().Deactivate();
  Aim().CloseDirectly();
  BodyAnimator().SetBool("fighting", false);
  Zoom(false);
  // A running cinematic keeps its camera; otherwise the view goes back to the follow camera.
  if (!stateMachine.isCinematicWorkingRequested->RaiseEvent()) BlendToCamera(stateMachine.followCam);
}

void PlayerNormalFightState::OpenIK() {
  _currentSubState.SwitchTo<PlayerNormalFightOpenIKSubState>(*this, _ikOpenSpeed);
}

void PlayerNormalFightState::GoToIdle() { _currentSubState.SwitchTo<PlayerNormalFightIdlingSubState>(*this); }

void PlayerNormalFightState::GoToAim() { _currentSubState.SwitchTo<PlayerNormalFightAimingSubState>(*this); }

void PlayerNormalFightState::GoToReload() {
  _currentSubState.SwitchTo<PlayerNormalFightReloadingSubState>(*this, _ikCloseSpeed);
}

void PlayerNormalFightState::GoToWeaponChange(ItemTypeSO* itemType) {
  _currentSubState.SwitchTo<PlayerNormalFightWeaponChangeSubState>(*this, itemType);
}

void PlayerNormalFightState::OnWeaponChangeRequested(ItemTypeSO* itemType) {
  // A second request during a change would restart the sub-state and close the aim again.
  if (!stateMachine.GetUnit()->WeaponChanging()) PlayerFightState::OnWeaponChangeRequested(itemType);
}

}  // namespace Trevanik::Kestrum::Humans
