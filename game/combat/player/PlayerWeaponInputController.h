/*
 * Adds weapon knowledge to the general aim input: which weapon is held, which sensitivity suits
 * it, and which aim point shows the result. OnPlayerEquippedWeapon() has to run before the aim can
 * hit anything, and SetAimPoint() supplies the marker that the aim update then drives. Public
 * channels sit here for other classes to use.
 */
#pragma once

#include "game/combat/aim/AimInput.h"
#include "game/combat/aim/AimPoint.h"

namespace Engine {
class AimController;
}
namespace Trevanik::InventorySystem {
class ItemTypeSO;
}
namespace Trevanik::Kestrum::Combats {
struct FrameAimData;
}
namespace Trevanik::Kestrum::Weapons {
class IWeaponController;
class Weapon;
}  // namespace Trevanik::Kestrum::Weapons

namespace Trevanik::Kestrum::Humans {

/// The player's touch aim: its sensitivity by weapon, what the weapon points at, and the channels between the fight
/// and its buttons.
class PlayerWeaponInputController : public MouseAimInputController {
 public:
  void OnPlayerEquippedWeapon(Weapon* weapon);
  void SetAimPoint(IAimPoint* aimPoint) { _currentAimPoint = aimPoint; }
  void SetAimPointActive(bool active);
  /// Moves the aim by the finger, and tells what a shot fired now would hit: nothing, without a weapon.
  FrameAimData UpdateAimPointAndCalculateFrameAimData();

  // Null until the first weapon is equipped; set together with _weapon.
  IWeaponController* WeaponController() const { return _weaponController; }
  bool CinematicWorking() const { return _cinematicWorking; }
  bool IsCurrentWeaponSniper() const { return IsCurrentWeapon(_itemSniperType); }
  bool IsCurrentWeaponPistol() const { return IsCurrentWeapon(_itemPistolType); }

  // Not in FIELDS, so code has to assign it.
  Handle<AimController> aimController;
  float maxRootAngleOnAim = 1;
  float maxRootAngleOnTps = 35;
  // This class itself neither raises nor listens to the public channels below; they are kept here
  // for whoever holds the controller.
  VoidEventChannelSO* onWeaponButtonTriggered = nullptr;
  VoidEventChannelSO* onReleaseAiming = nullptr;
  BoolEventChannelSO* setWeaponButtonActive = nullptr;
  BoolReturnEventChannelSO* isPointerOverAimPointReleaseButton = nullptr;
  BoolEventChannelSO* setPlayerWeaponChangeUIActive = nullptr;
  Event<> onControllerInactive;

 private:
  void OnEnable() override;
  void Start() override;
  // Passes the base class's hook on as a public event, so that other objects can react without
  // deriving from this class.
  void OnControllerInactive() override { onControllerInactive.Raise(); }
  void AimPointUpdated() override;
  void OnSniperSensitivityUpdated(float value);
  void OnPistolSensitivityUpdated(float value);
  void ApplySensitivity(float value);
  bool IsCurrentWeapon(const ItemTypeSO* itemType) const;

  // The two types that have a sensitivity of their own. A third would need a field here, a
  // handler, and a call in OnPlayerEquippedWeapon().
  ItemTypeSO* _itemSniperType = nullptr;
  ItemTypeSO* _itemPistolType = nullptr;
  VoidEventChannelSO* _onCinematicStart = nullptr;
  VoidEventChannelSO* _onCinematicEnd = nullptr;
  BoolEventChannelSO* _setAimPointActive = nullptr;
  Handle<Weapon> _weapon;
  Handle<IWeaponController> _weaponController;
  // May be null, so both places that use it check first.
  Handle<IAimPoint> _currentAimPoint;
  // Written only by the two cinematic listeners set up in OnEnable().
  bool _cinematicWorking = false;

  REFLECT(PlayerWeaponInputController, MouseAimInputController,
          FIELDS(_itemSniperType, _itemPistolType, maxRootAngleOnAim, maxRootAngleOnTps, onWeaponButtonTriggered,
                 _onCinematicStart, _onCinematicEnd, onReleaseAiming, _setAimPointActive, setWeaponButtonActive,
                 isPointerOverAimPointReleaseButton, setPlayerWeaponChangeUIActive))
};

}  // namespace Trevanik::Kestrum::Humans
