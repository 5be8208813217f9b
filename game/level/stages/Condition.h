#pragma once

#include "game/combat/data/FightArea.h"

namespace Trevanik::Kestrum::Conditions {

/// Something that a phase, or a boss, waits for.
class ConditionABS : public Component {
 public:
  virtual void Activate() = 0;
  /// Drops every subscription that the condition made.
  virtual void Refresh() { StopListening(); }

  Event<ConditionABS*> onConditionFullfilled;

 protected:
  void FullfillTheCondition() { onConditionFullfilled.Raise(this); }
};

/// Whatever waits for conditions.
class IConditionListener {
 public:
  virtual ~IConditionListener() = default;
  virtual void RegisterCondition(ConditionABS* condition) = 0;
  virtual void UnregisterCondition(ConditionABS* condition) = 0;
  virtual void OnConditionFullfilled(ConditionABS* condition) = 0;
};

/// The positions that a boss fights from once a condition is met.
struct ConditionalFightPositionData {
  Handle<ConditionABS> condition;
  FightPositionUpdateData fightPositionUpdateData;
  RECORD(FIELDS(condition, fightPositionUpdateData))
};

}  // namespace Trevanik::Kestrum::Conditions
