/*
 * Ties a unit to the human body that it wears and passes the unit's life events on to that body.
 * IntegrateBody() links the two and sets up the body's controllers, and DepartBody() takes the
 * link apart. In between, damage, death and restoring act on the body's aim, ragdoll, hit reaction
 * and weapon.
 */
#include "game/combat/humans/HumanUnit.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/FullBodyIK.h"
#include "game/combat/humans/HumanAIDetectors.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanReloader.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/level/units/UnitDamageTakeHandler.h"

namespace Trevanik::Kestrum::Humans {

IUnitBody* HumanUnit::Body() const { return humanBody.Get(); }

bool HumanUnit::WeaponChanging() const { return humanBody && humanBody->humanWeaponController->WeaponChanging(); }

void HumanUnit::IntegrateBody(HumanBody* body, bool isPlayer) {
  if (!body) return;
  if (humanBody) DepartBody();
  humanBody = body;
  // The back link is set before the base class and the controllers get to work on the body.
  body->unit = this;
  Unit::IntegrateBody(body, isPlayer);
  body->aimControllerIK->target = _aimSphere;
  body->humanWeaponAttackController->Setup(this);
  body->unitDamageTakeHandler->Setup(this, isPlayer);
  body->humanAIDamageSourceUnitDetector->Setup(this);
  body->thirdPersonIKController->Setup();
}

void HumanUnit::DepartBody() {
  if (!humanBody) return;
  humanBody->unitDamageTakeHandler->Release();
  humanBody->isPlayer = false;
  Unit::DepartBody();
  // Cleared last, so that Body() still answers while the base class departs.
  humanBody = nullptr;
}

void HumanUnit::Restore() {
  // Health comes back even when the rest is skipped. The lines below undo the ragdoll and the zero
  // hit reaction weight that OnImDead() leaves.
  RestoreHealth();
  if (!Initialized()) return;
  humanBody->ragdollUtility->DisableRagdoll();
  humanBody->aimController->CloseDirectly();
  humanBody->hitReaction->weight = 1;
}

void HumanUnit::Deactivate() {
  if (humanBody) humanBody->aimController->CloseDirectly();
  onReadyForReload.Clear();
}

// Needs a body to be worn.
void HumanUnit::GetReadyForReload() { humanBody->humanReloadController->GetReadyForReload(); }

void HumanUnit::OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir,
                                       ISource* source) {
  Unit::OnTakeDamageFromSource(damage, hitPoint, unit, limb, dir, source);
  // Checked after the base class has handled the hit, so a killing blow plays the death sound
  // alone.
  if (!health->AmIDead()) PlaySound(object(), _damageTakeSound);
}

void HumanUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  Unit::OnImDead(deadHealth, source);
  if (!humanBody) return;
  if (Weapon* weapon = humanBody->humanWeaponController->CurrentWeapon()) {
    weapon->CutReloading();
    // WeaponPoint::Put() switches the physics off again when the weapon is next placed in a hand.
    weapon->SetWeaponPhysics(true);
  }
  humanBody->aimController->CloseDirectly();
  humanBody->ragdollUtility->EnableRagdoll();
  humanBody->hitReaction->weight = 0;
  humanBody->thirdPersonIKController->OnImDead();
  PlaySound(object(), _deathSound);
}

}  // namespace Trevanik::Kestrum::Humans
