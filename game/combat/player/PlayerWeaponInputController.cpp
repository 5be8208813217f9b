/*
 * Turns the player's aim into the data a shot needs. Equipping a weapon stores it and picks a
 * sensitivity by its item type, and a later change in the settings goes through the same two
 * handlers. An aim update moves the aim, casts from the camera through the weapon's aim sphere,
 * and shows on the aim point whether something is targeted.
 */
#include "game/combat/player/PlayerWeaponInputController.h"

#include "engine/render/Camera.h"
#include "framework/settings/GeneralSettings.h"
#include "game/combat/data/FrameAimData.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/EquipItemSO.h"

namespace Trevanik::Kestrum::Humans {

// Needs a real weapon. _weapon is stored first because both handlers look at its item type; at
// most the matching one applies its value, and a weapon of neither type leaves the sensitivity as
// it was.
void PlayerWeaponInputController::OnPlayerEquippedWeapon(Weapon* weapon) {
  _weapon = weapon;
  _weaponController = weapon->WeaponController();
  OnSniperSensitivityUpdated(GeneralSettings::Instance()->SniperAimSpeed());
  OnPistolSensitivityUpdated(GeneralSettings::Instance()->PistolAimSpeed());
}

void PlayerWeaponInputController::SetAimPointActive(bool active) {
  SetScopeOpen(active);
  if (_weapon) PlaySound(_weapon->object(), _weapon->onAimOpenSound);
  _setAimPointActive->RaiseEvent(active);
}

FrameAimData PlayerWeaponInputController::UpdateAimPointAndCalculateFrameAimData() {
  // Comes before the early return, so the aim is updated even without a weapon or a camera.
  UpdatingAimPoint();
  const Camera* camera = Camera::Main();
  if (!_weapon || !camera) return {};

  const Vec3 eye = camera->transform().Position();
  // The direction runs from the eye to the aim sphere: an eye at (0, 2, 0) and a sphere at (0, 2,
  // 10) give (0, 0, 1).
  FrameAimData aim = _weapon->CalculateFrameAim(eye, Normalized(_weapon->AimSphere()->Position() - eye));
  if (_currentAimPoint) aim.aimAtInteractionPoint ? _currentAimPoint->AimOnTarget() : _currentAimPoint->AimOnNothing();
  return aim;
}

void PlayerWeaponInputController::OnEnable() {
  Listen(_onCinematicStart, [this] { _cinematicWorking = true; });
  Listen(_onCinematicEnd, [this] { _cinematicWorking = false; });
}

void PlayerWeaponInputController::Start() {
  GeneralSettings& settings = *GeneralSettings::Instance();
  // These listeners bring later changes only. The value in force when a weapon is equipped is read
  // by OnPlayerEquippedWeapon().
  ListenForLife(settings.onSniperAimSpeedUpdated, &PlayerWeaponInputController::OnSniperSensitivityUpdated);
  ListenForLife(settings.onPistolAimSpeedUpdated, &PlayerWeaponInputController::OnPistolSensitivityUpdated);
}

void PlayerWeaponInputController::AimPointUpdated() {
  if (_currentAimPoint) _currentAimPoint->SetAimAcceleration(glm::length(aimPointController->Acceleration()));
}

void PlayerWeaponInputController::OnSniperSensitivityUpdated(float value) {
  if (IsCurrentWeaponSniper()) ApplySensitivity(value);
}

void PlayerWeaponInputController::OnPistolSensitivityUpdated(float value) {
  if (IsCurrentWeaponPistol()) ApplySensitivity(value);
}

void PlayerWeaponInputController::ApplySensitivity(float value) {
  // Stored here and passed on, so that this controller and aimPointController work with the same
  // value.
  sensitivity = value;
  aimPointController->UpdateSensivity(value);
}

bool PlayerWeaponInputController::IsCurrentWeapon(const ItemTypeSO* itemType) const {
  // Without a weapon or an item the answer is false, which turns both sensitivity handlers into
  // no-ops. Types are matched by GUID, not by address.
  return _weapon && _weapon->Item() && SameGuid(_weapon->Item()->itemType, itemType);
}

}  // namespace Trevanik::Kestrum::Humans
