/*
 * Counts caught units that belong to the catcher's own loaders and lets subclasses react to each
 * catch and to the full count. The loaders are gathered anew at every catch.
 */
#include "game/level/flow/TargetEscapeCatcher.h"

#include "game/level/loaders/HumanLoaders.h"

namespace Trevanik::Kestrum::LevelModes {

void UnitCatcher::OnUnitCatch(Unit* unit) {
  const std::vector<UnitLoader*> loaders = UnitLoaders();
  const auto holdsIt = [unit](const UnitLoader* loader) { return loader->GetUnit() == unit; };
  if (std::none_of(loaders.begin(), loaders.end(), holdsIt)) return;
  ++catchedUnit;
  OnAUnitCatch(unit);
  // With two loaders, the second counted catch gets here.
  if (catchedUnit >= Count(loaders)) OnAllUnitsCatched();
}

std::vector<UnitLoader*> TargetEscapeCatcher::UnitLoaders() const {
  if (!_targetAIUnitLoaders.empty()) return {_targetAIUnitLoaders.begin(), _targetAIUnitLoaders.end()};
  const std::vector<TargetAIUnitLoader*> targets = object().GetComponentsInChildren<TargetAIUnitLoader>();
  return {targets.begin(), targets.end()};
}

}  // namespace Trevanik::Kestrum::LevelModes
