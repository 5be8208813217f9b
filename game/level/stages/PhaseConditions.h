#pragma once

#include "game/level/stages/Condition.h"
#include "game/level/stages/SimpleUnitLoader.h"

namespace Trevanik::Kestrum::GFAs::Stages {

/// Met when every unit of a phase that is not a prop has died.
class KillAllUnitsInPhaseCondition : public Conditions::ConditionABS {
 public:
  void Activate() override;

 private:
  void AwaitKills();
  void Complete();

  Handle<PhaseUnitLoader> _phaseUnitLoader;

  REFLECT(KillAllUnitsInPhaseCondition, ConditionABS, FIELDS(_phaseUnitLoader))
};

/// Met when one unit dies, or loses a share of its full health from what it had at activation.
class DecreaseHealthPercentageOrKillUnitPhaseCoindition : public Conditions::ConditionABS {
 public:
  void Activate() override;
  void Validate(ContentCheck& check) const override;

 private:
  void OnUnitDamaged(const Health& health);
  void Complete();

  Handle<UnitLoader> _unitLoader;
  float _enemyHealthDecreasePercentage = 20;
  float _targetHealthPercentage = 1;
  bool _fullfilled = false;

  REFLECT(DecreaseHealthPercentageOrKillUnitPhaseCoindition, ConditionABS,
          FIELDS(_unitLoader, _enemyHealthDecreasePercentage))
};

}  // namespace Trevanik::Kestrum::GFAs::Stages
