/*
 * Turns the player's pointer into shots. Each Tick runs down a cooldown, asks the subclass whether
 * the trigger is pulled, fires the Gun on the same object and then lets the subclass react.
 * OnWeaponControlOpen belongs before the first Tick, as it sets the opening delay and copies the
 * gun's rate. The muzzle flash hangs on the gun's attack event instead.
 */
#include "game/combat/weapons/GunControllers.h"

#include "engine/input/Input.h"
#include "game/combat/weapons/Gun.h"
#include "game/level/util/PooledEffects.h"

namespace Trevanik::Kestrum::Weapons {

void GunTriggerController::OnWeaponControlOpen() {
  _fireRateTimer = _initialFireDelay;
  if (const Gun* gun = GetComponent<Gun>()) _fireRate = gun->fireRateValue;
}

void GunTriggerController::Tick(const FrameAimData& frameAimData) {
  Gun* gun = GetComponent<Gun>();
  if (!gun || !gun->CanAttack()) return;
  _fireRateTimer -= Time::Delta();
  // A pull during the wait is dropped, not queued. The timer also stands still while CanAttack is
  // false.
  if (_fireRateTimer > 0 || !IsTriggerPulled()) return;

  gun->AttackByFrameAim(frameAimData);
  _fireRateTimer = _fireRate;
  OnFired(frameAimData);
}

void GunTriggerController::CheckForCredentials() {
  if (Gun* gun = GetComponent<Gun>()) gun->ReloadCheck();
}

bool AutomaticRifleController::IsTriggerPulled() const { return Input::PointerHeld(); }

bool BoltActionRifleController::IsTriggerPulled() const { return Input::PointerUp(); }

void BoltActionRifleController::OnFired(const FrameAimData& frameAimData) {
  // A multiple kill outranks a piercing shot, so one shot raises at most one of the two events.
  if (frameAimData.multipleKill) {
    _onPlayerOneShotMultipleKill->RaiseEvent();
  } else if (frameAimData.piercingShot) {
    _onPlayerPiercingShot->RaiseEvent();
  }
}

void GunMuzzleParticleController::OnEnable() {
  if (Gun* gun = GetComponent<Gun>()) Listen(gun->onWeaponAttack, &GunMuzzleParticleController::OnWeaponAttack);
}

void GunMuzzleParticleController::OnWeaponAttack() {
  const Transform& muzzle = *GetComponent<Gun>()->aimTransform;
  PlayEffect(_isCinematicWorkingRequested->RaiseEvent() ? *_onParticleSystemControllerInCinematicRequested
                                                        : *_onParticleSystemControllerRequested,
             muzzle.Position(), muzzle.Rotation());
}

}  // namespace Trevanik::Kestrum::Weapons
