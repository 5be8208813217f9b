/*
 * Turns damage, healing and death into changes of one bounded value. Health asks its keeper for a
 * change, and the keeper calls back into OnValueChanged and ValueAtMin before the request returns,
 * so state that those handlers read must be set beforehand. DeathCounter listens for the resulting
 * death and asks for a save.
 */
#include "framework/health/Health.h"

#include "engine/content/ContentCheck.h"
#include "engine/physics/Rigidbody.h"

namespace Trevanik::TKUtility::Status {

constexpr float kDeathEffectSeconds = 2;

MinMaxValueKeeper& StatusABS::Keeper() const {
  if (_keeper) return *_keeper;

  // The handlers need a mutable object, though reading a value may be what first makes the keeper.
  // Its constructor raises nothing, so starting full isn't reported.
  auto* self = const_cast<StatusABS*>(this);
  _keeper.emplace(minValue, maxValue, /*startFromMin=*/false);
  _keeper->valueAtMin.Add(self, &StatusABS::ValueAtMin);
  _keeper->valueAtMax.Add(self, &StatusABS::ValueAtMax);
  _keeper->valueChanged.Add(self, &StatusABS::OnValueChanged);
  return *_keeper;
}

void StatusABS::Validate(ContentCheck& check) const { check.Require(maxValue > 0, "maxValue", "more than 0"); }

void Health::TakeDamage(float value, SceneObject* attacker, Rigidbody* hitPart, Vec3 hitDir) {
  if (godMode || untouchable || amIDead) return;

  // Recorded before the value drops, because a killing blow raises onDead with _lastHitter inside
  // ReduceFromValue.
  _lastHitter = attacker;
  _lastHitPart = hitPart;
  _lastHitDir = hitDir;
  Keeper().ReduceFromValue(value);
  onTakeDamage.Raise(CurrentHealth(), value, attacker);
}

void Health::TakeDamageByMaxHealthPercentage(float percentage, SceneObject* attacker, Rigidbody* hitPart, Vec3 hitDir) {
  TakeDamage(MaxHealth() * percentage / 100, attacker, hitPart, hitDir);
}

void Health::TakeDamageByCurrentHealthPercentage(float percentage, SceneObject* attacker, Rigidbody* hitPart,
                                                 Vec3 hitDir) {
  // Shrinks with each hit: 50 percent takes 40 from 80, then 20 from the remaining 40.
  TakeDamage(CurrentHealth() * percentage / 100, attacker, hitPart, hitDir);
}

void Health::Heal(float value, SceneObject* source) {
  Keeper().AddToValue(value);
  onHeal.Raise(CurrentHealth(), value, source);
}

void Health::HealByPercentage(float percentage, SceneObject* source) { Heal(MaxHealth() * percentage / 100, source); }

void Health::Revive(float percentageOfHealth) {
  if (!amIDead) return;
  // Cleared before the value rises, so that those who hear of the change find a living Health.
  amIDead = false;
  Keeper().AddToValue(MaxHealth() * percentageOfHealth / 100);
}

// With bounds of 0 and 100, a health of 30 goes to -70, is clamped to 0 and dies. The death names
// whoever hit last, if anyone.
void Health::KillMe() { Keeper().ReduceFromValue(MaxHealth()); }

void Health::UpdateMaxHealth(int newValue) { Keeper().UpdateMaxValue(static_cast<float>(newValue)); }

void Health::OnValueChanged(float newValue) {
  onStatusValuePercentChanged.Raise(HealthPercentage());
  onStatusValueChanged.Raise(newValue);
}

void Health::ValueAtMin() {
  amIDead = true;
  onDead.Raise(this, _lastHitter);
  if (!deadParticlePrefab.IsSet()) return;
  Destroy(&deadParticlePrefab.Instantiate(transform().Position(), kNoRotation), kDeathEffectSeconds);
}

void DeathCounter::Start() {
  ListenForLife(health->onDead, [this] {
    // Counted before the save is raised, so that the saved state includes this death.
    ++_deathCount;
    _onSave->RaiseEvent();
  });
}

void DeathCounter::RestoreState(const Value& state) {
  if (!state.IsNone()) _deathCount = state.AsInt();
}

}  // namespace Trevanik::TKUtility::Status
