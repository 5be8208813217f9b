/*
 * Carries a weapon between slot, hand, ground and pool. Setup stores the links that the other
 * methods test before use, Draw and PutBackOnSlot flip the state flags, and Release strips the
 * weapon for its next owner.
 */
#include "game/combat/weapons/Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Rigidbody.h"
#include "framework/slots/EquippableItemSlot.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Weapons {

void Weapon::Setup(NewItemSlotSystem::EquippableItemSlot* itemSlot, Inventory::EquipItemSO* equipItem, Unit* unit,
                   Transform* aimSphere) {
  slot = itemSlot;
  item = equipItem;
  owner = unit;
  _aimSphere = aimSphere;
}

void Weapon::CutReloading() {
  reloading = false;
  onWeaponReloadCut.Raise();
  Animator* animator = owner && owner->Body() ? owner->Body()->GetAnimator() : nullptr;
  if (animator) animator->ResetTrigger("reloading");
}

void Weapon::Draw() {
  drawing = false;
  reloading = false;
}

void Weapon::PutBackOnSlot() {
  drawing = true;
  reloading = false;
  if (slot) slot->PlaceItem();
}

void Weapon::Release() {
  if (!pool) return;
  // Listeners of the last owner would otherwise still be called when the next one fires.
  onWeaponReloadComplete.Clear();
  onWeaponAttackComplete.Clear();
  onWeaponReloadCut.Clear();
  onWeaponReloadStart.Clear();
  onWeaponAttack.Clear();
  onWeaponHit.Clear();
  onWeaponKill.Clear();
  SetWeaponPhysics(false);
  // The pool is forgotten before the call, so a second Release does nothing until SetPool is
  // called again.
  std::exchange(pool, nullptr)->Release(this);
}

void Weapon::SetWeaponPhysics(bool status) {
  // Must come before the push below, since a kinematic body does not respond to forces.
  if (_rb) _rb->SetKinematic(!status);
  if (status) OnWeaponUserDead();
}

void Weapon::OnWeaponUserDead() {
  if (_rb) _rb->AddForce({Random::Range(-0.5f, 0.5f), 1, -0.5f}, ForceMode::Force);
  transform().SetParent(nullptr);
}

void Weapon::Validate(ContentCheck& check) const { check.Require(aimTransform, "aimTransform", "the muzzle"); }

}  // namespace Trevanik::Kestrum::Weapons
