/*
 * Connects the weapon in the player's hand with the rest of the game through event channels.
 * Setup() takes the HumanWeaponController, the current weapon and its aim point are held in
 * handles, and subscriptions to weapon events have a member of their own. Some channels announce
 * what the weapon does, and others carry a question and bring an answer back. The channels and
 * effect components are listed in FIELDS, while the state of the running game, from _unit down to
 * _recoilMagnitude, is not.
 */
#pragma once

#include "game/combat/aim/AimPoint.h"
#include "game/combat/data/KillInfo.h"
#include "game/level/units/UnitChannels.h"

namespace Trevanik::AudioVibrationSystem::Vibration {
// Forward declarations are enough here because these types appear only as pointers and as
// arguments of Handle. A source file that calls into one of them has to include its full header.
class SimpleVibrationEvent;
}
namespace Trevanik::InventorySystem {
class ItemTypeSO;
struct ItemEventChannelSO;
struct ItemIntEventChannelSO;
struct ItemTypeEventChannelSO;
struct ItemTypeListReturnEventChannelSO;
struct ItemTypeReturnEventChannelSO;
}  // namespace Trevanik::InventorySystem
namespace Trevanik::Kestrum::Units {
class UnitStatTypeSO;
}
namespace Trevanik::Kestrum::Util {
class CameraShaker;
class RifleAttackCameraAnimationController;
}  // namespace Trevanik::Kestrum::Util

namespace Trevanik::Kestrum::Humans {

class HumanWeaponController;
class PlayerWeaponInputController;

/// Follows the weapon in the player's hand: tells the rest of the game what it does, answers questions about it, and
/// makes each shot felt.
class PlayerWeaponController : public Component {
 public:
  void Setup(HumanWeaponController* humanWeaponController);
  /// Refills every equipped weapon.
  void Restore();
  void RemoveCurrentWeapon();
  // Listed in METHODS, so it can be reached by name. Renaming it means changing the REFLECT entry
  // and whatever refers to the old name.
  void ReloadCurrentWeaponDirectly();
  void TriggerCurrentPlayerBulletCount();

  // Null without a weapon.
  Weapon* CurrentWeapon() const { return _currentWeapon; }
  ItemTypeSO* CurrentWeaponType() const;

  // The fight states listen to these.
  ItemTypeEventChannelSO* onPlayerWeaponChange = nullptr;
  VoidEventChannelSO* onPlayerWeaponReloadRequested = nullptr;

 private:
  void Awake() override;
  void OnEnable() override;
  // Takes a pointer because there may be no weapon. RelayEventsOf() takes a reference, so a null
  // has to be sorted out before that call.
  void OnCurrentWeaponChange(Weapon* weapon);
  void RelayEventsOf(Weapon& weapon);
  void OnAimPointGenerated(IAimPoint* aimPoint);
  void OnWeaponAttack();
  void OnItemLevelChanged();
  AssetReference AimPointRef() const;

  UnitStatTypeSO* _ammoStatType = nullptr;
  Handle<ScopePositionUpdater> _scopePositionUpdater;
  Handle<CameraShaker> _cameraShaker;
  Handle<SimpleVibrationEvent> _onShootVibration;
  Handle<RifleAttackCameraAnimationController> _rifleAttackCameraAnimationController;

  // The first four channels have Return in their type: whoever raises one gets a value back. The
  // channels after them only carry a payload outward.
  IntReturnEventChannelSO* _onPlayerBulletCountRequested = nullptr;
  AssetReferenceReturnEventChannelSO* _onPlayerWeaponAimPointRefRequested = nullptr;
  ItemTypeListReturnEventChannelSO* _onPlayerEquippedWeaponTypeListRequested = nullptr;
  ItemTypeReturnEventChannelSO* _onPlayerEquippedWeaponItemTypeRequested = nullptr;
  AimPointEventChannelSO* _onPlayerWeaponAimPointGenerated = nullptr;
  ItemIntEventChannelSO* _onItemLevelChanged = nullptr;
  FloatEventChannelSO* _onPlayerReloadingStarted = nullptr;
  IntEventChannelSO* _onPlayerBulletCountUpdated = nullptr;
  VoidEventChannelSO* _onPlayerReloadingCompleted = nullptr;
  VoidEventChannelSO* _onPlayerReloadCut = nullptr;
  AssetReferenceEventChannelSO* _onPlayerWeaponAimPointRefUpdated = nullptr;
  WeaponUnitEventChannelSO* _onPlayerShoot = nullptr;
  KillInfoEventChannelSO* _onPlayerKillUnit = nullptr;
  BoolEventChannelSO* _onPlayerShootComplete = nullptr;
  ItemTypeEventChannelSO* _onPlayerCurrentWeaponTypeUpdated = nullptr;
  ItemEventChannelSO* _onPlayerEquippedWeaponOnSlot = nullptr;
  ItemEventChannelSO* _onPlayerRemovedWeaponFromSlot = nullptr;

  Handle<Unit> _unit;
  Handle<PlayerWeaponInputController> _playerWeaponInputController;
  Handle<HumanWeaponController> _humanWeaponController;
  // CurrentWeapon() gives out a raw pointer from this handle, so callers do better to ask again
  // than to keep the result.
  Handle<Weapon> _currentWeapon;
  // A member and not a local, so that the subscriptions outlast the call that makes them.
  Subscriptions _weaponEvents;
  Handle<IAimPoint> _currentAimPoint;
  float _fireRateInSec = 0;
  float _recoilMagnitude = 1;

  // The channel pointers start as null and nothing in this header assigns them. A new one needs an
  // entry in FIELDS as well as its declaration.
  REFLECT(PlayerWeaponController, Component,
          FIELDS(_ammoStatType, _scopePositionUpdater, _cameraShaker, _onShootVibration,
                 _rifleAttackCameraAnimationController, _onPlayerBulletCountRequested,
                 _onPlayerWeaponAimPointRefRequested, _onPlayerEquippedWeaponTypeListRequested,
                 _onPlayerEquippedWeaponItemTypeRequested, onPlayerWeaponChange, onPlayerWeaponReloadRequested,
                 _onPlayerWeaponAimPointGenerated, _onItemLevelChanged, _onPlayerReloadingStarted,
                 _onPlayerBulletCountUpdated, _onPlayerReloadingCompleted, _onPlayerReloadCut,
                 _onPlayerWeaponAimPointRefUpdated, _onPlayerShoot, _onPlayerKillUnit, _onPlayerShootComplete,
                 _onPlayerCurrentWeaponTypeUpdated, _onPlayerEquippedWeaponOnSlot, _onPlayerRemovedWeaponFromSlot),
          METHODS(ReloadCurrentWeaponDirectly), PROPERTIES(CurrentWeapon, CurrentWeaponType))
};

}  // namespace Trevanik::Kestrum::Humans
