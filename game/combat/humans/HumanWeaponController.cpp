/*
 * Decides which weapon a body holds, where it sits in the hand, whose stats count and how it
 * recoils. Slot events fill a map of weapons by item type, and a change goes either at once or
 * through two animation clips whose events call RemoveCurrentWeaponAndPick() and then
 * DrawWeapon(). Each way ends by raising onCurrentWeaponChange, from which the attack controller
 * picks up the new weapon's recoil and attack event. Stats are added and removed around every
 * change of _currentWeapon, so the unit carries those of one weapon at a time.
 */
#include "game/combat/humans/HumanWeaponController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/combat/humans/SecondaryHandSmoothRecoil.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/EquipItemSO.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Humans {

using Inventory::EquipItemSO;
using ItemSlot::WeaponItemSlot;

void HumanWeaponHandController::UpdateWeaponHand(CameraPointType side) {
  // Stored before the event is raised, because PutWeaponOnHand() reads the side back from here.
  _cameraPointType = side;
  const bool isLeft = side == CameraPointType::Left;
  _animator->SetFloat("leftHandCycleOffset", isLeft ? 0.5f : 0);
  _animator->SetBool("reversePickingToLeft", !isLeft);
  _animator->SetBool("pickingToLeft", isLeft);
  onWeaponHandChanged.Raise(side);
}

void WeaponPoint::Put(Weapon& weapon) const {
  const bool isLeft = cameraPointType == CameraPointType::Left;
  weapon.SetWeaponPhysics(false);
  // The pose goes to the point, not to the weapon, which then sits at the point's origin.
  point->SetLocalPose(isLeft ? weapon.onLeftHandPosition : weapon.onHandPosition,
                      Euler(isLeft ? weapon.onLeftHandRotation : weapon.onHandRotation));
  weapon.transform().SetParentAtOrigin(point);
}

void HumanWeaponController::Awake() {
  ListenForLife(_humanWeaponHandController->onWeaponHandChanged, &HumanWeaponController::PutWeaponOnHand);
  for (const Handle<WeaponItemSlot>& slot : _weaponSlots) {
    ListenForLife(slot->onWeaponEquipped, &HumanWeaponController::OnWeaponEquipped);
    ListenForLife(slot->onItemRemoved, [this](auto*, const ItemSO* item, bool) { OnItemRemoved(item); });
  }
}

void HumanWeaponController::Setup(Unit* unit, bool isPlayer, Transform* aimSphere) {
  _unit = unit;
  _isPlayer = isPlayer;
  _aimSphere = aimSphere;
  // A weapon may have come to hand before there was a unit, when its stats could not be added;
  // they are added now.
  SetCurrentWeaponStats(true);
}

void HumanWeaponController::Release() {
  // Has to come before _unit is cleared, since the stats are taken off through it.
  SetCurrentWeaponStats(false);
  _unit = nullptr;
  _isPlayer = false;
}

void HumanWeaponController::OnWeaponEquipped(WeaponItemSlot* slot, Weapon* weapon, EquipItemSO* item) {
  if (!weapon || !item) return;
  // A second weapon of the same type replaces the first in the map.
  _equippedWeapons[item->itemType] = weapon;
  weapon->Setup(slot, item, _unit, _aimSphere);
  // With an empty hand, the weapon goes straight into it, with no clip.
  if (!_currentWeapon) ChangeWeaponDirectly(weapon);
}

void HumanWeaponController::OnItemRemoved(const ItemSO* item) {
  if (!_currentWeapon || !SameGuid(_currentWeapon->Item(), item)) return;
  SetCurrentWeaponStats(false);
  _currentWeapon = nullptr;
}

void HumanWeaponController::ChangeWeapon(const ItemTypeSO* itemType) { ChangeWeapon(_equippedWeapons.GetOr(itemType)); }

void HumanWeaponController::ChangeWeapon(Weapon* weapon) {
  if (!weapon || weapon == _currentWeapon) return;
  _weaponChanging = true;
  _weaponToDraw = weapon;
  // There is nothing to holster, so the first clip is skipped and the new weapon becomes current
  // right away.
  if (!_currentWeapon) {
    _animator->SetTrigger("onDrawWeapon");
    return SetCurrentWeaponAndRemoveWeaponToDraw();
  }
  CutRunningReload();
  // Arms RemoveCurrentWeaponAndPick(). The old weapon stays current, with its stats on, until the
  // clip raises that event.
  _removingWeapon = true;
  _animator->SetTrigger("onChangeWeapon");
}

void HumanWeaponController::ChangeWeaponDirectly(const ItemTypeSO* itemType) {
  ChangeWeaponDirectly(_equippedWeapons.GetOr(itemType));
}

void HumanWeaponController::ChangeWeaponDirectly(Weapon* weapon) {
  if (!weapon) return;
  if (_currentWeapon) {
    CutRunningReload();
    // Works on _currentWeapon, so it has to run before the new weapon takes its place.
    SetCurrentWeaponStats(false);
    _currentWeapon->PutBackOnSlot();
  }
  _currentWeapon = weapon;
  SetCurrentWeaponStats(true);
  _animator->SetController(weapon->Item()->runtimeAnimatorController);
  PutWeaponOnHand();
  onCurrentWeaponChange.Raise(weapon);
  weapon->Draw();
  // Comes after the new weapon's stats are on, because the capacity is read from the unit's total.
  ApplyAmmoCapacity();
  // With these flags down, late clip events from a swap that was overtaken do nothing.
  _weaponChanging = _removingWeapon = _drawingWeapon = false;
}

void HumanWeaponController::RemoveCurrentWeaponAndPick() {
  // Taking the flag down as it is read makes a repeated clip event harmless.
  if (!std::exchange(_removingWeapon, false)) return;
  if (_currentWeapon) _currentWeapon->PutBackOnSlot();
  SetCurrentWeaponAndRemoveWeaponToDraw();
}

void HumanWeaponController::SetCurrentWeaponAndRemoveWeaponToDraw() {
  // From here on CurrentWeapon() returns the new weapon and its stats count, although
  // WeaponChanging() stays true until DrawWeapon().
  SetCurrentWeaponStats(false);
  _currentWeapon = std::exchange(_weaponToDraw, nullptr);
  SetCurrentWeaponStats(true);
  ApplyAmmoCapacity();
  _animator->SetController(_currentWeapon->Item()->drawAnimatorController);
  _drawingWeapon = true;
}

void HumanWeaponController::DrawWeapon() {
  if (!std::exchange(_drawingWeapon, false)) return;
  Weapon* weapon = _currentWeapon;
  // The item may have been removed between the two clips. The change still has to end, or
  // WeaponChanging() would stay true.
  if (!weapon) {
    _weaponChanging = false;
    return;
  }
  weapon->Draw();
  onCurrentWeaponChange.Raise(weapon);
  _weaponChanging = false;
  _animator->SetController(weapon->Item()->runtimeAnimatorController);
  PutWeaponOnHand();
}

void HumanWeaponController::PutWeaponOnHand() {
  if (!_currentWeapon) return;
  const CameraPointType side = _humanWeaponHandController->GetCameraPointType();
  for (const WeaponPoint& point : _weaponPoints) {
    // The first point that fits both type and side wins. With no match the weapon stays where it
    // is.
    if (point.itemType == _currentWeapon->Item()->itemType && point.cameraPointType == side) {
      return point.Put(*_currentWeapon);
    }
  }
}

void HumanWeaponController::CutRunningReload() {
  if (_currentWeapon->reloading) _currentWeapon->CutReloading();
}

void HumanWeaponController::ApplyAmmoCapacity() {
  const UnitStatContainer* stats = _unit ? _unit->GetUnitStatContainer() : nullptr;
  const Stat* capacity = stats ? stats->GetStat(_ammoCapacityStatType) : nullptr;
  // Without a unit or the stat, the weapon keeps its capacity. Fractions are cut off, so a total
  // of 30.9 gives 30.
  if (capacity) _currentWeapon->SetAmmoCapacity(TruncateToInt(capacity->TotalValue()));
}

void HumanWeaponController::SetCurrentWeaponStats(bool adding) {
  if (!_currentWeapon || !_unit) return;
  EquipItemSO* item = _currentWeapon->Item();
  if (!adding) return item->RemoveStatsFromContainer(_unit->GetUnitStatContainer());
  // The player's item level is asked for and counted from 0, so level 3 is passed as 2; other
  // units use 0.
  item->AddStatsToContainer(_unit->GetUnitStatContainer(), _isPlayer ? _onItemLevelRequested->RaiseEvent(item) - 1 : 0);
}

void HumanWeaponController::RefreshAllEquippedWeapons() {
  for (const auto& [type, weapon] : _equippedWeapons) {
    if (weapon) weapon->Refresh();
  }
}

std::vector<ItemTypeSO*> HumanWeaponController::EquippedWeaponTypes() const {
  std::vector<ItemTypeSO*> types;
  for (const auto& [type, weapon] : _equippedWeapons) types.push_back(type);
  return types;
}

void HumanWeaponAttackController::Awake() {
  ListenForLife(_itemSlotController->onItemRemoved, [this](auto*, const ItemSO* item, bool) { OnItemRemoved(item); });
  ListenForLife(_humanWeaponController->onCurrentWeaponChange, &HumanWeaponAttackController::OnCurrentWeaponChange);
}

void HumanWeaponAttackController::Setup(Unit* unit) { _unit = unit; }

void HumanWeaponAttackController::Release() {
  _unit = nullptr;
  Detach();
}

void HumanWeaponAttackController::OnCurrentWeaponChange(Weapon* weapon) {
  // Stops listening to the previous weapon, whose attacks would otherwise go on kicking this body.
  // It also prevents a double subscription when the same weapon is announced again.
  Detach();
  _currentWeapon = weapon;
  _fireRateInSec = weapon->fireRateValue;
  _recoilMagnitude = weapon->recoilValue;
  _secondaryHandSmoothRecoil->SetRecoilTime(_fireRateInSec);
  ListenForLife(weapon->onWeaponAttack, &HumanWeaponAttackController::OnWeaponAttack);
}

void HumanWeaponAttackController::OnItemRemoved(const ItemSO* item) {
  if (_currentWeapon && _currentWeapon->Item() == item) Detach();
}

void HumanWeaponAttackController::OnWeaponAttack() { _secondaryHandSmoothRecoil->Fire(_recoilMagnitude); }

void HumanWeaponAttackController::Detach() {
  // Unsubscribes while the handle still points to the weapon.
  if (_currentWeapon) _currentWeapon->onWeaponAttack.RemoveAll(this);
  _currentWeapon = nullptr;
}

}  // namespace Trevanik::Kestrum::Humans
