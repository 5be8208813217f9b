#pragma once

#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::LevelModes {

/// Counts the units of some loaders that a rule of the level has caught.
class UnitCatcher : public Component {
 protected:
  /// Ignores a unit that is none of its own.
  void OnUnitCatch(Unit* unit);
  virtual std::vector<UnitLoader*> UnitLoaders() const = 0;
  virtual void OnAUnitCatch(Unit* unit) = 0;
  virtual void OnAllUnitsCatched() {}

  int catchedUnit = 0;
};

/// Fails the level when one of its marked targets gets away.
class TargetEscapeCatcher : public UnitCatcher {
  void OnEnable() override { Listen(_onUnitEscape, &TargetEscapeCatcher::OnUnitCatch); }
  std::vector<UnitLoader*> UnitLoaders() const override;
  void OnAUnitCatch(Unit* /*unit*/) override { _onLevelFail->RaiseEvent(); }

  std::vector<Handle<UnitLoader>> _targetAIUnitLoaders;  ///< Every target below this object when content lists none.
  UnitEventChannelSO* _onUnitEscape = nullptr;
  VoidEventChannelSO* _onLevelFail = nullptr;

  REFLECT(TargetEscapeCatcher, UnitCatcher, FIELDS(_targetAIUnitLoaders, _onUnitEscape, _onLevelFail))
};

}  // namespace Trevanik::Kestrum::LevelModes
