/*
 * Starts a group of loaders together and follows their units from ready to dead. Loaders leave a
 * waiting list as they report, and emptying it marks the group as loaded. Units that are not props
 * sit in a second list until they die, and emptying that one raises onAllUnitsKilled.
 */
#include "game/level/stages/SimpleUnitLoader.h"

#include "engine/core/Children.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::GFAs::Stages {

UnitLoaderList SimpleUnitLoader::UnitLoaders() const { return ListedOrChildren(_unitLoaders, *this); }

int SimpleUnitLoader::NotPropUnitCount() const {
  int count = 0;
  for (const UnitLoader* loader : UnitLoaders()) count += !loader->IsProp();
  return count;
}

void SimpleUnitLoader::LoadAllUnits() {
  const UnitLoaderList loaders = UnitLoaders();
  if (loaders.empty()) {
    FinishLoading();
    return onAllUnitsKilled.Raise();
  }
  // Filled before the first SetupUnit, so that a loader that is ready at once cannot empty the
  // list while others have yet to start.
  _waitingToLoad = loaders;
  for (UnitLoader* loader : loaders) {
    Listen(loader->onUnitReadyToUse, &SimpleUnitLoader::OnUnitReady);
    loader->SetupUnit();
  }
}

void SimpleUnitLoader::OnUnitReady(UnitLoader* loader, Unit* unit) {
  Unlisten(loader->onUnitReadyToUse, &SimpleUnitLoader::OnUnitReady);
  if (!loader->IsProp() && AddUnique(_units, unit)) Listen(unit->onDead, [this, unit] { OnUnitDead(unit); });
  RemoveFirst(_waitingToLoad, loader);
  if (_waitingToLoad.empty()) FinishLoading();
}

void SimpleUnitLoader::OnUnitDead(Unit* unit) {
  if (RemoveFirst(_units, unit) && _units.empty()) onAllUnitsKilled.Raise();
}

void SimpleUnitLoader::FinishLoading() {
  _allUnitsLoaded = true;
  onAllUnitsLoaded.Raise();
}

}  // namespace Trevanik::Kestrum::GFAs::Stages
