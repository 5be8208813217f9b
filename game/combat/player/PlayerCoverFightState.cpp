/*
 * Runs a fight from cover as a chain of sub-states held in one slot. Entering slides the body to
 * the hide point, and from then on each request first passes through Hiding or Picking, which
 * moves the body if needed and then switches to the sub-state that was asked for. Two flags
 * remember the posture, and both are false while the body is between points. The player is made
 * untouchable on entry, and the aiming sub-state lifts that for as long as it lasts.
 */
#include "game/combat/player/PlayerCoverFightState.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponInputController.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr int kCoveringLayer = 2;
// Shared by the slide out, the slide back and the scaling of the aim's opening speed, so that they
// stay in step.
constexpr float kLeanSeconds = 0.3f;
constexpr float kMaxRootAngleLeaning = 90;
constexpr float kPauseAfterWeaponChange = 0.5f;

void SetLeaning(Animator& animator, bool leaning) {
  animator.SetBool("fighting", leaning);
  animator.SetBool("picking", leaning);
}

/// Slides the body from where it is onto one of the cover's points.
class PlayerCoverFightSlideSubState : public PlayerFightSubState {
 public:
  // Both poses are read once, here. A slide that replaces an unfinished one therefore starts from
  // wherever the body has got to, without a jump.
  PlayerCoverFightSlideSubState(PlayerFightState& fightState, const char* label, const Transform& point, float seconds,
                                Action onComplete)
      : PlayerFightSubState(fightState, label),
        _onComplete(std::move(onComplete)),
        _seconds(seconds),
        _startPosition(BodyTransform().Position()),
        _endPosition(point.Position()),
        _startRotation(BodyTransform().Rotation()),
        _endRotation(point.Rotation()) {}

 protected:
  void Tick() override {
    Slide();
    // Checked after the slide, so the body has its last pose before the next sub-state takes over.
    if (_timer >= 1) _onComplete();
  }

  void Slide() {
    // The timer is a fraction of the whole slide: at 0.3 seconds, a frame of 0.03 adds 0.1, so it
    // takes about ten frames. A duration of zero ends the slide in the first tick and avoids
    // dividing by zero.
    _timer = _seconds > 0 ? _timer + Time::Delta() / _seconds : 1;
    BodyTransform().SetPose(Lerp(_startPosition, _endPosition, _timer), Lerp(_startRotation, _endRotation, _timer));
  }

  Action _onComplete;
  float _timer = 0;  ///< 0 to 1.

 private:
  float _seconds;
  Vec3 _startPosition, _endPosition;
  Quat _startRotation, _endRotation;
};

class PlayerCoverFightEnteringSubState : public PlayerCoverFightSlideSubState {
 public:
  PlayerCoverFightEnteringSubState(PlayerFightState& fightState, const CoverData& cover, Action onComplete)
      : PlayerCoverFightSlideSubState(fightState, "ENTERING", *cover.hidePoint, cover.timeToEnterInSec,
                                      std::move(onComplete)) {}

 private:
  void OnEnter() override { BodyAnimator().SetTrigger("enterToCover"); }
  // Clears a trigger that has not been used yet, so it cannot start the entering animation after
  // the slide is over.
  void OnExit() override { BodyAnimator().ResetTrigger("enterToCover"); }
};

class PlayerCoverFightHidingSubState : public PlayerCoverFightSlideSubState {
 public:
  PlayerCoverFightHidingSubState(PlayerFightState& fightState, const CoverData& cover, Action onComplete)
      : PlayerCoverFightSlideSubState(fightState, "HIDING", *cover.hidePoint, kLeanSeconds, std::move(onComplete)) {}

 private:
  // The aim closes at once rather than over time, so the end of the slide is all there is to wait
  // for.
  void OnEnter() override {
    ShowFreeLookCam();
    Zoom(false);
    SetLeaning(BodyAnimator(), false);
    Aim().CloseDirectly();
  }
};

/// Ends once the body is at the pick point and the aim has opened, whichever is later.
class PlayerCoverFightPickingSubState : public PlayerCoverFightSlideSubState {
 public:
  PlayerCoverFightPickingSubState(PlayerFightState& fightState, const CoverData& cover, float openIKSpeed,
                                  Action onComplete)
      : PlayerCoverFightSlideSubState(fightState, "PICKING", *cover.pickPoint, kLeanSeconds, std::move(onComplete)),
        _openIKSpeed(openIKSpeed) {}

 private:
  void OnEnter() override {
    ShowFreeLookCam();
    Zoom(true);
    SetLeaning(BodyAnimator(), true);
    // Handles the case where the aim opens after the slide has ended. If it opens earlier, only
    // the flag is set and Tick() completes.
    Listen(Aim().onIKOpen, [this] {
      _ikOpen = true;
      if (_timer >= 1) _onComplete();
    });
  }

  void Tick() override {
    // The body has arrived and only the aim is outstanding, so completion is left to the listener.
    // This also keeps Tick() from completing a second time.
    if (_timer >= 1) return;
    Slide();
    if (_timer >= 1 && _ikOpen) return _onComplete();
    // The aim starts to open halfway through, 0.15 seconds into a slide of 0.3. The exchange lets
    // this happen once; without it OpenAim() would be called again every frame. A long frame that
    // jumps straight to the end still gets here, because the aim cannot have opened yet.
    if (_timer >= 0.5f && !std::exchange(_triggeredOpenIK, true)) Aim().OpenAim(_openIKSpeed);
  }

  float _openIKSpeed;
  bool _ikOpen = false;
  bool _triggeredOpenIK = false;
};

class PlayerCoverFightIdlingSubState : public PlayerFightIdlingSubState {
  using PlayerFightIdlingSubState::PlayerFightIdlingSubState;
};

class PlayerCoverFightAimingSubState : public PlayerFightAimingSubState {
  using PlayerFightAimingSubState::PlayerFightAimingSubState;

  void OnEnter() override {
    // Leaning out allows a wider root angle than usual. The base OnExit() puts the normal limit
    // back.
    WeaponInput().aimController->maxRootAngle = kMaxRootAngleLeaning;
    SetLeaning(BodyAnimator(), true);
    PlayerHealth().SetUntouchableStatus(false);
    PlayerFightAimingSubState::OnEnter();
  }

  void OnExit() override {
    // Protection returns before anything else is undone, so the slide back to the hide point is
    // already covered by it.
    PlayerHealth().SetUntouchableStatus(true);
    PlayerFightAimingSubState::OnExit();
    SetLeaning(BodyAnimator(), false);
  }
};

class PlayerCoverFightReloadingSubState : public PlayerFightSubState {
 public:
  explicit PlayerCoverFightReloadingSubState(PlayerFightState& fightState)
      : PlayerFightSubState(fightState, "RELOADING"), _reload(stateMachine) {}

 private:
  void OnEnter() override {
    Aim().CloseDirectly();
    Zoom(false);
    _reload.Begin([this] { fight.GoToIdle(); });
    // The aim was closed directly above, so the reload need not wait for it as it does in the
    // open.
    _reload.OwnerIsReady();
  }

  // Also runs when the reload is cut short, for instance by leaving the fight.
  void OnExit() override { _reload.End(); }

  PlayerReload _reload;
};

class PlayerCoverFightWeaponChangeSubState : public PlayerFightSubState {
 public:
  PlayerCoverFightWeaponChangeSubState(PlayerFightState& fightState, ItemTypeSO* targetWeaponType)
      : PlayerFightSubState(fightState, "WEAPON CHANGE"), _targetWeaponType(targetWeaponType) {}

 private:
  void OnEnter() override {
    BodyAnimator().SetBool("fighting", false);
    Zoom(false);
    HumanWeaponController& weapons = *stateMachine.Body().humanWeaponController;
    // Listens before asking for the change, so that a change reported from within ChangeWeapon()
    // is not missed.
    Listen(weapons.onCurrentWeaponChange, [this] { _completing = true; });
    weapons.ChangeWeapon(_targetWeaponType);
  }

  void Tick() override {
    // The pause is counted from the report of the change, not from the request, so a slow change
    // still gets its full half second.
    if (!_completing) return;
    _timer += Time::Delta();
    if (_timer >= kPauseAfterWeaponChange) fight.GoToIdle();
  }

  void OnExit() override { BodyAnimator().SetBool("fighting", true); }

  ItemTypeSO* _targetWeaponType;
  bool _completing = false;
  float _timer = 0;
};

}  // namespace

// The fight area must still exist here, as its camera side, cover data and crouch setting are read
// without a check. Input is taken before the slide begins, so a reload or weapon request can
// already interrupt the entering.
void PlayerCoverFightState::Enter() {
  stateMachine.OpenUpperBodyLayerWeight();
  SetCoverAnimation(true);
  PlayerHealth().SetUntouchableStatus(true);
  stateMachine.onIndicatorStatus->RaiseEvent(true);
  stateMachine.Body().humanWeaponHandController->UpdateWeaponHand(_fightArea->cameraPointType);
  TakeInput();
  Aim().CloseDirectly();
  Entering();
  stateMachine.TriggerOnPlayerEntersToFight();
}

void PlayerCoverFightState::Exit() {
  stateMachine.CloseUpperBodyLayerWeight();
  // Must come before the animator and input are reset below. A weapon change that is cut short
  // sets "fighting" to true as it exits, and an aim that is cut short still uses the weapon input.
  _currentSubState.Clear();
  stateMachine.onIndicatorStatus->RaiseEvent(false);
  PlayerHealth().SetUntouchableStatus(true);
  SetCoverAnimation(false);
  BodyAnimator().SetBool("fighting", false);
  stateMachine.Body().humanWeaponHandController->UpdateWeaponHand(CameraPointType::Right);
  WeaponInput().Deactivate();
  Aim().CloseDirectly();
  Zoom(false);
  stateMachine.freeLookCam->lookAt = stateMachine.Body().MiddleOfBody();
  // The area may be gone by now, which Enter() does not allow for. If it is still there, it is
  // released for this unit.
  if (_fightArea) _fightArea->Release(stateMachine.GetUnit());
}

void PlayerCoverFightState::GoToIdle() {
  Hiding([this] { _currentSubState.SwitchTo<PlayerCoverFightIdlingSubState>(*this); });
}

void PlayerCoverFightState::GoToAim() {
  Picking([this] { _currentSubState.SwitchTo<PlayerCoverFightAimingSubState>(*this); });
}

void PlayerCoverFightState::GoToReload() {
  Hiding([this] { _currentSubState.SwitchTo<PlayerCoverFightReloadingSubState>(*this); });
}

// The item type travels inside the action, because the change starts only once the body is hidden.
void PlayerCoverFightState::GoToWeaponChange(ItemTypeSO* itemType) {
  Hiding([this, itemType] { _currentSubState.SwitchTo<PlayerCoverFightWeaponChangeSubState>(*this, itemType); });
}

void PlayerCoverFightState::Entering() {
  _currentSubState.SwitchTo<PlayerCoverFightEnteringSubState>(*this, _fightArea->coverData, [this] {
    // Set before the next request, so that Hiding() finds the body in place and switches at once
    // instead of sliding again. Whether to reload is decided on arrival, not when the slide
    // starts.
    _amIHiding = true;
    NeedsReload() ? GoToReload() : GoToIdle();
  });
}

// The old posture is dropped when the slide starts and the new one is set when it ends. A request
// to aim that arrives midway finds both flags false, so it starts a slide out from the current
// position.
void PlayerCoverFightState::Hiding(Action onHidingComplete) {
  if (_amIHiding) return onHidingComplete();
  _amIPicking = false;
  _currentSubState.SwitchTo<PlayerCoverFightHidingSubState>(*this, _fightArea->coverData, [this, onHidingComplete] {
    _amIHiding = true;
    onHidingComplete();
  });
}

void PlayerCoverFightState::Picking(Action onPickingComplete) {
  if (_amIPicking) return onPickingComplete();
  _amIHiding = false;
  // Dividing by the lean time turns the configured speed into a faster one for the short slide: 3
  // becomes 10.
  _currentSubState.SwitchTo<PlayerCoverFightPickingSubState>(*this, _fightArea->coverData, _ikOpenSpeed / kLeanSeconds,
                                                             [this, onPickingComplete] {
                                                               _amIPicking = true;
                                                               onPickingComplete();
                                                             });
}

void PlayerCoverFightState::SetCoverAnimation(bool covering) const {
  Animator& animator = BodyAnimator();
  animator.SetBool("covering", covering);
  // With covering false the area is not read at all, which lets Exit() call this after the area
  // has gone.
  animator.SetBool("crouching", covering && _fightArea->crouchNeeded);
  animator.SetBool("standing", covering && !_fightArea->crouchNeeded);
  animator.SetLayerWeight(kCoveringLayer, covering ? 1 : 0);
}

}  // namespace Trevanik::Kestrum::Humans
