#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {

/// The units that one unit is after, in the order it learnt of them. A target that dies leaves the list.
class UnitTargetController : public Component {
 public:
  /// The first of the list, or null.
  Unit* GetTarget() const { return _targets.empty() ? nullptr : _targets.front().Get(); }
  const UnitList& Targets() const { return _targets; }

  /// Drops the targets that `units` lacks, then adds the new ones.
  void UpdateTargetList(const UnitList& units);
  void AddTarget(Unit* unit);
  void RemoveTarget(Unit* unit);
  void RemoveAllTargets();

  /// The new current target, or null.
  Event<Unit*> onTargetUpdated;

 private:
  UnitList _targets;
};

}  // namespace Trevanik::Kestrum::Units
