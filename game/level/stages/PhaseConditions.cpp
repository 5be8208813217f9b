/*
 * Decides when a phase's fight counts as won, by watching a unit loader or one unit's health.
 * Activate checks first whether the goal is already met, and otherwise subscribes to events that
 * lead to Complete, which unsubscribes before raising fulfilment.
 */
#include "game/level/stages/PhaseConditions.h"

#include "engine/content/ContentCheck.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::GFAs::Stages {

void KillAllUnitsInPhaseCondition::Activate() {
  // A phase with nothing but props has no kill to wait for.
  if (_phaseUnitLoader->NotPropUnitCount() <= 0) return Complete();
  if (_phaseUnitLoader->AllUnitsLoaded()) return AwaitKills();
  // The kill event is listened for only from the moment all units are loaded.
  Listen(_phaseUnitLoader->onAllUnitsLoaded, &KillAllUnitsInPhaseCondition::AwaitKills);
}

void KillAllUnitsInPhaseCondition::AwaitKills() {
  Listen(_phaseUnitLoader->onAllUnitsKilled, &KillAllUnitsInPhaseCondition::Complete);
}

void KillAllUnitsInPhaseCondition::Complete() {
  Refresh();
  FullfillTheCondition();
}

void DecreaseHealthPercentageOrKillUnitPhaseCoindition::Activate() {
  _fullfilled = false;
  const Unit* unit = _unitLoader->GetUnit();
  if (!unit) return Log::Error("UNIT IS NULL");
  Health* health = unit->GetHealth();
  if (health->AmIDead()) return FullfillTheCondition();

  const auto startPercentage = static_cast<float>(health->HealthPercentage100());
  // From 90 percent with a decrease of 20 the target is 70; from 15 it is clamped to 0, and then
  // only death completes the condition.
  _targetHealthPercentage = std::max(startPercentage - _enemyHealthDecreasePercentage, 0.0f);
  Listen(health->onTakeDamage, [this, health] { OnUnitDamaged(*health); });
  Listen(health->onDead, [this] { Complete(); });
}

void DecreaseHealthPercentageOrKillUnitPhaseCoindition::OnUnitDamaged(const Health& health) {
  // A living unit under one percent reads 0, and must not meet a target that means death.
  if (_targetHealthPercentage <= 0) return;
  if (static_cast<float>(health.HealthPercentage100()) <= _targetHealthPercentage) Complete();
}

void DecreaseHealthPercentageOrKillUnitPhaseCoindition::Complete() {
  Log::Info("COMPLETING CONDITION : {}", object().name);
  Refresh();
  // If one blow raises both damage and death, the flag lets only the first of them raise
  // fulfilment.
  if (!std::exchange(_fullfilled, true)) FullfillTheCondition();
}

void DecreaseHealthPercentageOrKillUnitPhaseCoindition::Validate(ContentCheck& check) const {
  check.Require(_unitLoader, "_unitLoader", "the loader of the unit to wear down");
}

}  // namespace Trevanik::Kestrum::GFAs::Stages
