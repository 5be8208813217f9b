/*
 * Joins a unit to its health and to the body it wears. Hits on body parts arrive as events, are
 * passed to the health, and come back as heal, damage and death callbacks. Setup binds the health
 * once, while IntegrateBody and DepartBody bind and unbind the parts each time a body changes.
 */
#include "game/level/units/Unit.h"

#include "engine/content/ContentCheck.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitBodyPart.h"

namespace Trevanik::Kestrum::Units {

void Unit::Setup() {
  // A second set of listeners would make each death or hit count twice.
  if (std::exchange(_isSetUp, true)) return;
  ListenForLife(health->onHeal, &Unit::OnHeal);
  ListenForLife(health->onTakeDamage, &Unit::OnTookDamage);
  ListenForLife(health->onDead, &Unit::OnImDead);
}

void Unit::ReleaseToPool() {
  // The body goes first, so the pool never holds a unit that is still bound to one.
  DepartBody();
  if (_pool) _pool->Release(this);
}

void Unit::IntegrateBody(IUnitBody* body, bool isPlayer) {
  if (!body) return;
  latestDamageTakenFrom = nullptr;
  _isPlayer = isPlayer;
  for (UnitBodyPart* part : body->UnitBodyParts()) {
    part->Init(this, isPlayer);
    part->Setup(*body);
    ListenForLife(part->onTakeDamage, &Unit::OnTakeDamageFromSource);
  }
  // Must be in place before the body's initialiser finishes, because a PooledUnitBody with no
  // callback at that moment tells nobody.
  body->onBodyReadyToUse = Bind(this, &Unit::OnBodyReadyToUse);
  SetBodyParent(body->GO().transform());
}

void Unit::DepartBody() {
  IUnitBody* body = Body();
  if (!body) return;
  latestDamageTakenFrom = nullptr;
  for (UnitBodyPart* part : body->UnitBodyParts()) {
    part->Depart();
    // Without this, hits on the body would still hurt this unit after another had taken it over.
    Unlisten(part->onTakeDamage, &Unit::OnTakeDamageFromSource);
  }
  body->Release();
}

void Unit::OnBodyReadyToUse(IUnitBody* body) {
  body->GO().SetActive(true);
  onUnitReadyToUse.Raise(this);
}

void Unit::SetBodyParent(Transform& bodyTransform) { bodyTransform.SetParentAtOrigin(&transform()); }

void Unit::ResetBodyTransform() {
  const IUnitBody* body = Body();
  if (!body) return;
  body->GO().transform().SetLocalPose(Vec3(0), kNoRotation);
  body->GO().transform().SetLocalScale(Vec3(1));
}

bool Unit::Initialized() const {
  // A body without an initialiser, which is the IUnitBody default, leaves this false.
  const UnitBodyInitialiser* initialiser = Body() ? Body()->Initialiser() : nullptr;
  return initialiser && initialiser->Initialized();
}

Transform* Unit::MiddlePointOfSource() const {
  Transform* middle = Body() ? Body()->MiddleOfBody() : nullptr;
  return middle ? middle : &transform();
}

void Unit::OnTakeDamageFromSource(float damage, Vec3 /*hitPoint*/, Unit* unit, ILimb* limb, Vec3 dir, ISource* source) {
  // Stored before the health changes, so that a listener to the damage or death can already read
  // who dealt it.
  latestDamageTakenFrom = source;
  health->TakeDamage(damage, &unit->object(), limb->GetRigidbody(), dir);
  onTakeDamageByLimb.Raise(damage, limb);
}

void Unit::OnImDead(Health* deadHealth, SceneObject* source) { onDead.Raise(this, deadHealth, source); }

void Unit::RestoreHealth() {
  if (health->AmIDead()) return health->Revive(100);
  health->HealByPercentage(100, &object());
}

void Unit::Validate(ContentCheck& check) const { check.Require(health, "health", "the unit's Health"); }

}  // namespace Trevanik::Kestrum::Units
