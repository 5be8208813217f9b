#pragma once

#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::GFAs::Stages {

using UnitLoaderList = std::vector<Handle<UnitLoader>>;

/// Loads a group of units together, and tells when all are ready and when all that count are dead.
class SimpleUnitLoader : public Component {
 public:
  void LoadAllUnits();

  UnitLoaderList UnitLoaders() const;
  /// The living units that are not props.
  const UnitList& GetUnits() const { return _units; }
  int UnitCount() const { return Count(_units); }
  int NotPropUnitCount() const;
  bool AllUnitsLoaded() const { return _allUnitsLoaded; }

  Event<> onAllUnitsLoaded;
  Event<> onAllUnitsKilled;

 private:
  void OnUnitReady(UnitLoader* loader, Unit* unit);
  void OnUnitDead(Unit* unit);
  void FinishLoading();

  UnitLoaderList _unitLoaders;  ///< Those on the children when content lists none.
  UnitLoaderList _waitingToLoad;
  UnitList _units;
  bool _allUnitsLoaded = false;

  REFLECT(SimpleUnitLoader, Component, FIELDS(_unitLoaders))
};

/// The units that arrive as a phase starts.
class PhaseUnitLoader : public SimpleUnitLoader {};

/// The units that stay through all the phases of a stage.
class StageUnitLoader : public SimpleUnitLoader {};

}  // namespace Trevanik::Kestrum::GFAs::Stages
