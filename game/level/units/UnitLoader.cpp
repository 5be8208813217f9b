/*
 * Activates a unit, copies the loader's pose and scale onto it, then restores it and reports it
 * ready, either at once or when the unit's own event arrives.
 */
#include "game/level/units/UnitLoader.h"

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Units {

void UnitLoader::Initialize(Unit& unit) {
  unit.object().SetActive(true);
  Place(unit);
  if (unit.Initialized()) return OnUnitReadyToUse(&unit);
  ListenForLife(unit.onUnitReadyToUse, &UnitLoader::OnUnitReadyToUse);
}

void UnitLoader::Place(Unit& unit) const {
  unit.transform().SetPose(transform().Position(), transform().Rotation());
  unit.transform().SetLocalScale(transform().LocalScale());
}

void UnitLoader::OnUnitReadyToUse(Unit* unit) {
  // Makes the subscription one-shot, so later readiness of the same unit is not reported here.
  Unlisten(unit->onUnitReadyToUse, &UnitLoader::OnUnitReadyToUse);
  unit->Restore();
  unit->ResetBodyTransform();
  onUnitReadyToUse.Raise(this, unit);
}

}  // namespace Trevanik::Kestrum::Units
