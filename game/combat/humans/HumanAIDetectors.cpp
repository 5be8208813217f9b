/*
 * Tells units of other teams from a soldier's own and passes them on through event channels,
 * either as a list gathered in a trigger volume or one at a time when a shot is reported.
 */
#include "game/combat/humans/HumanAIDetectors.h"

#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Humans {

void HumanAIInRangeUnitDetector::Setup(Unit* unit, bool detectable) {
  _unit = unit;
  _detectable = detectable;
  object().SetActive(detectable);
  // Bodies are reused, so intruders listed for an earlier unit must not carry over.
  _detectedTargets.clear();
}

void HumanAIInRangeUnitDetector::Release() {
  _unit = nullptr;
  _detectedTargets.clear();
  _detectable = false;
}

void HumanAIInRangeUnitDetector::OnTriggerEnter(Collider& other) {
  if (!_detectable || !_unit) return;
  const IUnitBody* body = other.GetComponent<IUnitBody>();
  Unit* intruder = body ? body->GetUnit() : nullptr;
  if (intruder && intruder->TeamType() != _unit->TeamType()) _detectedTargets.push_back(intruder);
}

void HumanAIInRangeUnitDetector::SendAllDetectedTargetsToAlert() {
  // Sends a copy, so a listener that leads to Release cannot empty the list being read.
  _onTargetsDetected->RaiseEvent(UnitList(_detectedTargets));
}

void HumanAIDamageSourceUnitDetector::Setup(Unit* unit) { _unit = unit; }

ISource* HumanAIDamageSourceUnitDetector::GetSource() const { return _unit.Get(); }

void HumanAIDamageSourceUnitDetector::OnHit(IDamageSource& damageSource) {
  // An attacker that is not a unit casts to null and is ignored.
  auto* attacker = dynamic_cast<Unit*>(damageSource.Attacker());
  if (attacker && _unit && attacker->TeamType() != _unit->TeamType()) OnTargetDetected(attacker);
}

}  // namespace Trevanik::Kestrum::Humans
