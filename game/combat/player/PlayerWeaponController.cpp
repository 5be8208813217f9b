/*
 * Follows the weapon in the player's hands and passes its events on to game-wide channels, while
 * answering requests about ammo, type and aim point. A weapon change drops the old weapon's
 * listeners, hooks up the new one's and caches its fire rate and recoil. Each shot then drives the
 * aim point, camera, sound and vibration from those values. Setup must come before a request for
 * the equipped weapon types, which reads the controller stored there.
 */
#include "game/combat/player/PlayerWeaponController.h"

#include "framework/audio/Vibration.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Humans {

void PlayerWeaponController::Setup(HumanWeaponController* humanWeaponController) {
  _humanWeaponController = humanWeaponController;
  ListenForLife(humanWeaponController->onCurrentWeaponChange, &PlayerWeaponController::OnCurrentWeaponChange);
  for (const auto& slot : humanWeaponController->WeaponSlots()) {
    ListenForLife(slot->onItemEquipped,
                  [this](auto*, ItemSO* item, bool) { _onPlayerEquippedWeaponOnSlot->RaiseEvent(item); });
    ListenForLife(slot->onItemRemoved,
                  [this](auto*, ItemSO* item, bool) { _onPlayerRemovedWeaponFromSlot->RaiseEvent(item); });
  }
}

void PlayerWeaponController::Restore() {
  // Refreshes the weapons first, so the count sent out next is the restored one.
  _humanWeaponController->RefreshAllEquippedWeapons();
  TriggerCurrentPlayerBulletCount();
}

void PlayerWeaponController::RemoveCurrentWeapon() {
  // Listeners and handle go together, which is what lets OnWeaponAttack use _currentWeapon without
  // a test. The cached fire rate and recoil stay until the next weapon replaces them.
  _weaponEvents.Clear();
  _currentWeapon = nullptr;
}

void PlayerWeaponController::ReloadCurrentWeaponDirectly() {
  if (_currentWeapon) _currentWeapon->Refresh();
  TriggerCurrentPlayerBulletCount();
}

void PlayerWeaponController::TriggerCurrentPlayerBulletCount() {
  // Stays silent when unarmed, whereas a direct request for the count gets -1.
  if (_currentWeapon) _onPlayerBulletCountUpdated->RaiseEvent(_currentWeapon->CurrentAmmo());
}

ItemTypeSO* PlayerWeaponController::CurrentWeaponType() const {
  return _currentWeapon ? _currentWeapon->Item()->itemType : nullptr;
}

void PlayerWeaponController::Awake() {
  _playerWeaponInputController = GetComponent<PlayerWeaponInputController>();
  _unit = GetComponent<Unit>();
}

void PlayerWeaponController::OnEnable() {
  Listen(_onPlayerBulletCountRequested, [this] { return _currentWeapon ? _currentWeapon->CurrentAmmo() : -1; });
  Listen(_onPlayerWeaponAimPointRefRequested, &PlayerWeaponController::AimPointRef);
  Listen(_onPlayerEquippedWeaponTypeListRequested, [this] { return _humanWeaponController->EquippedWeaponTypes(); });
  Listen(_onPlayerEquippedWeaponItemTypeRequested, &PlayerWeaponController::CurrentWeaponType);
  Listen(_onPlayerWeaponAimPointGenerated, &PlayerWeaponController::OnAimPointGenerated);
  Listen(_onItemLevelChanged, &PlayerWeaponController::OnItemLevelChanged);
}

void PlayerWeaponController::OnCurrentWeaponChange(Weapon* weapon) {
  RemoveCurrentWeapon();
  // Putting the weapon away ends here: no count, aim point or type is announced.
  if (!weapon) return;
  // Stored before anything is raised, because the count, aim point and type below are all read
  // from it.
  _currentWeapon = weapon;
  RelayEventsOf(*weapon);
  // Cached ahead of the aim point announcement, since an aim point generated in answer is given
  // this rate in OnAimPointGenerated.
  _fireRateInSec = weapon->fireRateValue;
  _recoilMagnitude = weapon->recoilValue;
  TriggerCurrentPlayerBulletCount();
  _playerWeaponInputController->OnPlayerEquippedWeapon(weapon);
  _onPlayerWeaponAimPointRefUpdated->RaiseEvent(AimPointRef());
  _onPlayerCurrentWeaponTypeUpdated->RaiseEvent(CurrentWeaponType());
}

void PlayerWeaponController::RelayEventsOf(Weapon& weapon) {
  // Collects every subscription in _weaponEvents, so that one Clear detaches the whole weapon. The
  // reload handler below holds a reference to the weapon and relies on this.
  const auto on = [this](auto& event, auto handler) { _weaponEvents.Add(event, this, handler); };
  on(weapon.onWeaponReloadStart, [this, &weapon](float seconds) {
    PlaySound(weapon.object(), weapon.onReloadSound);
    _onPlayerReloadingStarted->RaiseEvent(seconds);
  });
  on(weapon.onWeaponReloadComplete, [this] {
    _onPlayerReloadingCompleted->RaiseEvent();
    // The count changes with the reload, so it is sent again once the reload is complete.
    TriggerCurrentPlayerBulletCount();
  });
  on(weapon.onWeaponReloadCut, [this] { _onPlayerReloadCut->RaiseEvent(); });
  on(weapon.onWeaponHit, [this] {
    if (_currentAimPoint) _currentAimPoint->OnHit();
  });
  on(weapon.onWeaponKill, [this](const KillInfo& kill) { _onPlayerKillUnit->RaiseEvent(kill); });
  on(weapon.onWeaponAttack, &PlayerWeaponController::OnWeaponAttack);
  on(weapon.onWeaponAttackComplete, [this](bool missed) { _onPlayerShootComplete->RaiseEvent(missed); });
}

void PlayerWeaponController::OnAimPointGenerated(IAimPoint* aimPoint) {
  _currentAimPoint = aimPoint;
  if (aimPoint) aimPoint->SetFireRate(_fireRateInSec);
  // A null aim point is passed on too, so the input controller does not keep the old one.
  _playerWeaponInputController->SetAimPoint(aimPoint);
}

void PlayerWeaponController::OnWeaponAttack() {
  Weapon& weapon = *_currentWeapon;
  if (_currentAimPoint) _currentAimPoint->OnFire(_recoilMagnitude);
  TriggerCurrentPlayerBulletCount();
  _onPlayerShoot->RaiseEvent(&weapon, _unit);
  _scopePositionUpdater->OnShoot();
  Vibrate(_onShootVibration);
  PlaySound(weapon.object(), weapon.onShootSound);
  // Larger dividers give a weaker and shorter shake: a recoil of 2 over 4 shakes at 0.5, and a
  // fire rate of 0.1 over 2 lasts 0.05.
  _cameraShaker->ShakeTheCamera(_recoilMagnitude / weapon.camShakeAmplitudeDivier,
                                _fireRateInSec / weapon.camShakeTimeDivider);
  _rifleAttackCameraAnimationController->TriggerRifleAttackCameraAnimation(weapon.camRecoilMagnitude,
                                                                           weapon.fireRateValue);
}

void PlayerWeaponController::OnItemLevelChanged() {
  const auto* ammo = _unit->GetUnitStatContainer()->GetStat(_ammoStatType);
  // Fractions are cut off, not rounded, so a total of 30.9 gives a capacity of 30. With no such
  // stat or no weapon in hand, nothing changes.
  if (ammo && _currentWeapon) _currentWeapon->SetAmmoCapacity(TruncateToInt(ammo->TotalValue()));
}

AssetReference PlayerWeaponController::AimPointRef() const {
  // Unarmed, the answer is an empty reference, so whoever asks must be ready for one.
  return _currentWeapon ? _currentWeapon->Item()->aimPointRef : AssetReference{};
}

}  // namespace Trevanik::Kestrum::Humans
