/*
 * Turns a hit on one limb into whole points of damage and hands them to the listeners of
 * onTakeDamage. Nothing here lowers health directly: OnHit compares the death state before and
 * after that event to detect a kill. SimulateOnHit uses the same damage formula but raises
 * nothing. Both do nothing while no unit is bound.
 */
#include "game/level/units/UnitBodyPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/data/KillInfo.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Units {

void UnitBodyPart::Awake() {
  myRigidbody = GetComponent<Rigidbody>();
  myCollider = GetComponent<Collider>();
}

void UnitBodyPart::Init(Unit* unit, bool isPlayerPart) {
  _unit = unit;
  isPlayer = isPlayerPart;
}

void UnitBodyPart::Depart() { _unit = nullptr; }

ISource* UnitBodyPart::GetSource() const { return _unit.Get(); }

int UnitBodyPart::CalculateTakenDamage(float damage) const {
  // With the default 10 percent, a hit of 25 loses 2.5 and the remaining 22.5 is truncated to 22.
  float share = _damageReductionPercentage / 100;
  if (_unit->IsPlayer()) share = Clamp01(share);
  return TruncateToInt(damage - share * damage);
}

void UnitBodyPart::OnHit(IDamageSource& damageSource) {
  Unit* unit = _unit;
  if (!unit) return;
  ISource* attacker = damageSource.Attacker();
  // Read before the event, so that a hit on an already dead unit is not reported as another kill.
  const bool wasAlive = !unit->GetHealth()->AmIDead();
  const int taken = CalculateTakenDamage(damageSource.Damage());

  onTakeDamage.Raise(static_cast<float>(taken), damageSource.HitPoint(), unit, this, damageSource.HitDir(), attacker);
  if (taken >= 1 && !_passive && attacker && attacker->IsPlayer()) _onPlayerDealDamage->RaiseEvent(taken);
  if (wasAlive && unit->GetHealth()->AmIDead()) {
    damageSource.OnKill({attacker, unit, this, damageSource.Explosion(), damageSource.Item()});
  }
}

bool UnitBodyPart::CanTankThisDamage(float damage) const {
  const Health* health = _unit ? _unit->GetHealth() : nullptr;
  // Strictly greater: 22 health does not survive 22 points.
  return health && health->CurrentHealth() > static_cast<float>(CalculateTakenDamage(damage));
}

void UnitBodyPart::SimulateOnHit(IDamageSource& damageSource, std::vector<ISource*>& deadSources) {
  if (_unit && !CanTankThisDamage(damageSource.Damage())) AddUnique(deadSources, GetSource());
}

}  // namespace Trevanik::Kestrum::Units
