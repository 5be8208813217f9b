/*
 * Holds the frame loop, the input handling and the idle and aiming sub-states that both kinds of
 * fight build on. Each tick works out the aim first and then runs the current sub-state, which
 * passes the result to the weapon's trigger. Button events become requests such as GoToAim(), and
 * the concrete fight decides how to carry them out.
 */
#include "game/combat/player/PlayerFightState.h"

#include "engine/animation/AimIK.h"
#include "engine/input/Input.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr float kEmptySecondsBeforeReload = 1;

}  // namespace

void PlayerFightState::Tick() {
  // A cinematic freezes the whole fight: neither the aim nor any sub-state timer moves on.
  if (WeaponInput().CinematicWorking()) return;
  // Must precede the sub-state's tick, or the trigger would work with the previous frame's aim.
  _frameAimData = WeaponInput().UpdateAimPointAndCalculateFrameAimData();
  _currentSubState.Tick();
}

void PlayerFightState::TakeInput() {
  WeaponInput().Activate(&BodyTransform(), nullptr, CurrentWeapon() ? CurrentWeapon()->aimTransform : nullptr);
  Listen(WeaponHub().onPlayerWeaponReloadRequested, &PlayerFightState::OnReloadRequested);
  Listen(WeaponHub().onPlayerWeaponChange, &PlayerFightState::OnWeaponChangeRequested);
}

void PlayerFightState::OnWeaponChangeRequested(ItemTypeSO* itemType) {
  // For the type in hand, or one that is not carried, the fight would wait for ever for the change.
  const auto holdsIt = [&](const ItemSlot::WeaponItemSlot* slot) {
    // The slot must hold a weapon other than the current one, and its type is matched by GUID
    // rather than by pointer.
    return slot->EquippedWeapon() && slot->EquippedWeapon() != CurrentWeapon() && SameGuid(slot->ItemType(), itemType);
  };
  const auto& slots = stateMachine.Body().humanWeaponController->WeaponSlots();
  if (std::any_of(slots.begin(), slots.end(), holdsIt)) GoToWeaponChange(itemType);
}

void PlayerFightState::OnReloadRequested() {
  const Weapon* weapon = CurrentWeapon();
  // Ignored during a weapon change, without a weapon, during a reload or with full ammo.
  if (stateMachine.GetUnit()->WeaponChanging() || !weapon || weapon->reloading || weapon->AmmoFull()) return;
  GoToReload();
}

void PlayerFightSubState::SetButtonsActive(bool active) const {
  WeaponInput().setPlayerWeaponChangeUIActive->RaiseEvent(active);
  WeaponInput().setWeaponButtonActive->RaiseEvent(active);
}

void PlayerFightIdlingSubState::OnEnter() {
  ShowFreeLookCam();
  Zoom(false);
  Listen(WeaponInput().onWeaponButtonTriggered, [this] { fight.GoToAim(); });
  SetButtonsActive(true);
}

void PlayerFightAimingSubState::OnEnter() {
  ShowFreeLookCam();
  Zoom(true);
  Listen(WeaponInput().onReleaseAiming, [this] { fight.GoToIdle(); });
  Listen(WeaponInput().onControllerInactive, [this] { fight.GoToIdle(); });
  stateMachine.aiming = true;
  WeaponInput().SetAimPointActive(true);
  if (IWeaponController* trigger = WeaponInput().WeaponController()) trigger->OnWeaponControlOpen();
}

void PlayerFightAimingSubState::Tick() {
  const Weapon* weapon = CurrentWeapon();
  // An empty weapon comes first, so the trigger is not ticked while the second runs down. Letting
  // go still ends the aiming through the listeners set in OnEnter().
  if (weapon && weapon->AmmoEmpty() && !weapon->reloading) {
    _reloadTimer += Time::Delta();
    if (_reloadTimer >= kEmptySecondsBeforeReload) fight.GoToReload();
  } else if (Input::PointerUp() && WeaponInput().isPointerOverAimPointReleaseButton->RaiseEvent()) {
    fight.GoToIdle();
  } else if (IWeaponController* trigger = WeaponInput().WeaponController()) {
    trigger->Tick(fight.GetFrameAimData());
  }
}

void PlayerFightAimingSubState::OnExit() {
  WeaponInput().SetAimPointActive(false);
  // Undoes the wider limits that the aiming variants set while they run.
  WeaponInput().aimController->maxRootAngle = WeaponInput().maxRootAngleOnTps;
  stateMachine.aiming = false;
}

}  // namespace Trevanik::Kestrum::Humans
