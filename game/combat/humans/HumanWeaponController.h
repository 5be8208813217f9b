#pragma once

#include "game/combat/data/FightArea.h"

namespace Engine {
class Animator;
}
namespace Trevanik::InventorySystem {
class ItemSO;
class ItemTypeSO;
struct IntReturnItemEventChannelSO;
}  // namespace Trevanik::InventorySystem
namespace Trevanik::Kestrum::Inventory {
class EquipItemSO;
}
namespace Trevanik::Kestrum::ItemSlot {
class ItemSlotController;
class WeaponItemSlot;
}  // namespace Trevanik::Kestrum::ItemSlot
namespace Trevanik::Kestrum::Units {
class Unit;
class UnitStatTypeSO;
}  // namespace Trevanik::Kestrum::Units
namespace Trevanik::Kestrum::Weapons {
class Weapon;
}

namespace Trevanik::Kestrum::Humans {

class SecondaryHandSmoothRecoil;

/// Knows which side a body shoots from, and mirrors its animation for the left.
class HumanWeaponHandController : public Component {
 public:
  void UpdateWeaponHand(CameraPointType side);
  CameraPointType GetCameraPointType() const { return _cameraPointType; }

  Event<CameraPointType> onWeaponHandChanged;

 private:
  void Start() override { UpdateWeaponHand(CameraPointType::Right); }

  Handle<Animator> _animator;
  CameraPointType _cameraPointType = CameraPointType::Right;

  REFLECT(HumanWeaponHandController, Component, FIELDS(_animator))
};

/// Where a weapon of one type is held when the body shoots from one side.
struct WeaponPoint {
  void Put(Weapon& weapon) const;

  Handle<Transform> point;
  CameraPointType cameraPointType = CameraPointType::Right;
  ItemTypeSO* itemType = nullptr;
  RECORD(FIELDS(point, cameraPointType, itemType))
};

/// Keeps a body's weapons, one of each type, with one of them in hand and its stats on the wearer.
class HumanWeaponController : public Component {
 public:
  void Setup(Unit* unit, bool isPlayer, Transform* aimSphere);
  void Release();

  /// By animation. Does nothing for the weapon in hand, or for a type that is not equipped.
  void ChangeWeapon(const ItemTypeSO* itemType);
  void ChangeWeapon(Weapon* weapon);
  /// At once, ending any swap that is under way.
  void ChangeWeaponDirectly(const ItemTypeSO* itemType);
  void ChangeWeaponDirectly(Weapon* weapon);
  /// Also picks up a weapon that was dropped.
  void PutWeaponOnHand();
  void RefreshAllEquippedWeapons();
  void SetCurrentWeaponStats(bool adding);

  // The events of the holstering and drawing clips.
  void RemoveCurrentWeaponAndPick();
  void DrawWeapon();

  bool WeaponChanging() const { return _weaponChanging; }
  Transform* AimSphere() const { return _aimSphere; }
  Weapon* CurrentWeapon() const { return _currentWeapon; }
  const std::vector<Handle<ItemSlot::WeaponItemSlot>>& WeaponSlots() const { return _weaponSlots; }
  /// In the order in which each type was first equipped.
  std::vector<ItemTypeSO*> EquippedWeaponTypes() const;

  Event<Weapon*> onCurrentWeaponChange;

 private:
  void Awake() override;
  void OnWeaponEquipped(ItemSlot::WeaponItemSlot* slot, Weapon* weapon, Inventory::EquipItemSO* item);
  void OnItemRemoved(const ItemSO* item);
  void SetCurrentWeaponAndRemoveWeaponToDraw();
  void CutRunningReload();
  void ApplyAmmoCapacity();

  Handle<HumanWeaponHandController> _humanWeaponHandController;
  Handle<Animator> _animator;
  std::vector<WeaponPoint> _weaponPoints;
  std::vector<Handle<ItemSlot::WeaponItemSlot>> _weaponSlots;
  UnitStatTypeSO* _ammoCapacityStatType = nullptr;
  IntReturnItemEventChannelSO* _onItemLevelRequested = nullptr;

  OrderedMap<ItemTypeSO*, Handle<Weapon>> _equippedWeapons;
  Handle<Weapon> _currentWeapon;
  Handle<Weapon> _weaponToDraw;
  Handle<Transform> _aimSphere;
  bool _removingWeapon = false;
  bool _drawingWeapon = false;
  bool _weaponChanging = false;
  bool _isPlayer = false;
  Handle<Unit> _unit;

  REFLECT(HumanWeaponController, Component,
          FIELDS(_humanWeaponHandController, _animator, _weaponPoints, _weaponSlots, _ammoCapacityStatType,
                 _onItemLevelRequested),
          METHODS(RemoveCurrentWeaponAndPick, DrawWeapon))
};

/// Fires a body's recoil at each attack of the weapon in its hand.
class HumanWeaponAttackController : public Component {
 public:
  void Setup(Unit* unit);
  void Release();

  float FireRateInSec() const { return _fireRateInSec; }
  float RecoilMagnitude() const { return _recoilMagnitude; }

 private:
  void Awake() override;
  void OnCurrentWeaponChange(Weapon* weapon);
  void OnItemRemoved(const ItemSO* item);
  void OnWeaponAttack();
  void Detach();

  Handle<ItemSlot::ItemSlotController> _itemSlotController;
  Handle<SecondaryHandSmoothRecoil> _secondaryHandSmoothRecoil;
  Handle<HumanWeaponController> _humanWeaponController;
  Handle<Weapon> _currentWeapon;
  Handle<Unit> _unit;
  float _fireRateInSec = 1;
  float _recoilMagnitude = 1;

  REFLECT(HumanWeaponAttackController, Component,
          FIELDS(_itemSlotController, _secondaryHandSmoothRecoil, _humanWeaponController))
};

}  // namespace Trevanik::Kestrum::Humans
