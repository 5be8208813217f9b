/*
 * Keeps a list of targets without duplicates, whose front is the current target, and raises
 * onTargetUpdated when that front changes.
 */
#include "game/level/units/UnitTargetController.h"

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Units {

void UnitTargetController::UpdateTargetList(const UnitList& units) {
  // Walks a copy, because RemoveTarget erases from `_targets`.
  for (Unit* target : UnitList(_targets)) {
    if (!Contains(units, target)) RemoveTarget(target);
  }
  for (Unit* unit : units) AddTarget(unit);
}

void UnitTargetController::AddTarget(Unit* unit) {
  if (!unit || !AddUnique(_targets, unit)) return;
  unit->onDead.Add(this, [this, unit] { RemoveTarget(unit); });
  if (Count(_targets) == 1) onTargetUpdated.Raise(unit);
}

void UnitTargetController::RemoveTarget(Unit* unit) {
  // Has to be read before the removal, which moves the front on.
  const bool wasCurrent = unit == GetTarget();
  if (!RemoveFirst(_targets, unit)) return;
  if (unit) unit->onDead.RemoveAll(this);
  if (wasCurrent) onTargetUpdated.Raise(GetTarget());
}

// Working from the back removes the current target last, so listeners hear one null instead of
// each successor.
void UnitTargetController::RemoveAllTargets() {
  while (!_targets.empty()) RemoveTarget(_targets.back());
}

}  // namespace Trevanik::Kestrum::Units
