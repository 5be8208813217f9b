#include "game/combat/player/PlayerFightState.h"

#include "engine/animation/AimIK.h"
#include "engine/input/Input.h"
#include "framework/items/ItemSO.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Humans {
namespace {

constexpr float kEmptySecondsBeforeReload = 1;

}  // namespace

void PlayerFightState::Tick() {
  if (WeaponInput().CinematicWorking()) return;
  _frameAimData = WeaponInput().UpdateAimPointAndCalculateFrameAimData();
  _currentSubState.Tick();
}

void PlayerFightState::TakeInput() {
  WeaponInput().Activate(&BodyTransform(), nullptr, CurrentWeapon() ? CurrentWeapon()->aimTransform : nullptr);
  Listen(WeaponHub().onPlayerWeaponReloadRequested, &PlayerFightState::OnReloadRequested);
  Listen(WeaponHub().onPlayerWeaponChange, &PlayerFightState::OnWeaponChangeRequested);
}

void PlayerFightState::OnWeaponChangeRequested(ItemTypeSO* itemType) {
  // The body reports no change for these, and the fight would wait for it for ever.
  const auto isWanted = [&](const ItemTypeSO* type) { return SameGuid(type, itemType); };
  const std::vector<ItemTypeSO*> equipped = stateMachine.Body().humanWeaponController->EquippedWeaponTypes();
  if (std::none_of(equipped.begin(), equipped.end(), isWanted) || isWanted(WeaponHub().CurrentWeaponType())) return;
  GoToWeaponChange(itemType);
}

void PlayerFightState::OnReloadRequested() {
  const Weapon* weapon = CurrentWeapon();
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
  WeaponInput().aimController->maxRootAngle = WeaponInput().maxRootAngleOnTps;
  stateMachine.aiming = false;
}

}  // namespace Trevanik::Kestrum::Humans
