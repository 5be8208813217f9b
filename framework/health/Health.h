#pragma once

#include "framework/health/MinMaxValueKeeper.h"
#include "framework/save/ISaveable.h"

namespace Engine {
class Rigidbody;
}

namespace Trevanik::TKUtility::Status {

/// A bounded quantity of a scene object, which starts full.
class StatusABS : public Component {
 public:
  void Validate(ContentCheck& check) const override;

  Event<float> onStatusValueChanged;
  Event<float> onStatusValuePercentChanged;  ///< 0 to 1.

 protected:
  /// Made on first use, so that a neighbour that wakes earlier finds it ready.
  MinMaxValueKeeper& Keeper() const;

  virtual void ValueAtMin() = 0;
  virtual void ValueAtMax() = 0;
  virtual void OnValueChanged(float newValue) = 0;

 private:
  float minValue = 0;
  float maxValue = 100;
  mutable std::optional<MinMaxValueKeeper> _keeper;

  REFLECT(StatusABS, Component, FIELDS(minValue, maxValue))
};

/// Hit points. A killing blow reports the change of value, then the death, then the damage, all within the call.
class Health : public StatusABS {
 public:
  bool AmIDead() const { return amIDead; }
  bool Untouchable() const { return untouchable; }
  bool GodMode() const { return godMode; }
  void SetUntouchableStatus(bool status) { untouchable = status; }
  void SetGodMode(bool status) { godMode = status; }

  float MaxHealth() const { return Keeper().MaxValue(); }
  float CurrentHealth() const { return Keeper().CurrentValue(); }
  /// 0 to 1.
  float HealthPercentage() const { return MaxHealth() == 0 ? 0 : CurrentHealth() / MaxHealth(); }
  int HealthPercentage100() const { return TruncateToInt(HealthPercentage() * 100); }
  SceneObject* LastHitter() const { return _lastHitter; }
  Rigidbody* LastHitPart() const { return _lastHitPart; }
  Vec3 LastHitDir() const { return _lastHitDir; }

  // Percentages are 0 to 100. Damage to a dead, untouchable or god-mode health is ignored.
  virtual void TakeDamage(float value, SceneObject* attacker = nullptr, Rigidbody* hitPart = nullptr, Vec3 hitDir = {});
  virtual void TakeDamageByMaxHealthPercentage(float percentage, SceneObject* attacker = nullptr,
                                               Rigidbody* hitPart = nullptr, Vec3 hitDir = {});
  virtual void TakeDamageByCurrentHealthPercentage(float percentage, SceneObject* attacker = nullptr,
                                                   Rigidbody* hitPart = nullptr, Vec3 hitDir = {});
  /// Leaves the dead dead: only Revive brings them back.
  virtual void Heal(float value, SceneObject* source = nullptr);
  virtual void HealByPercentage(float percentage, SceneObject* source = nullptr);
  void Revive(float percentageOfHealth);
  /// No immunity protects against this.
  void KillMe();
  /// Keeps the proportion: 50 of 100 becomes 75 of 150.
  void UpdateMaxHealth(int newValue);

  Event<Health*, SceneObject* /*lastHitter*/> onDead;
  Event<float /*currentHealth*/, float /*amount*/, SceneObject* /*attacker*/> onTakeDamage;
  Event<float /*currentHealth*/, float /*amount*/, SceneObject* /*source*/> onHeal;

 protected:
  void ValueAtMin() override;
  void ValueAtMax() override {}
  void OnValueChanged(float newValue) override;

 private:
  bool amIDead = false;
  bool untouchable = false;
  bool godMode = false;
  AssetReference deadParticlePrefab;
  Handle<SceneObject> _lastHitter;
  Handle<Rigidbody> _lastHitPart;
  Vec3 _lastHitDir{0};

  REFLECT(Health, StatusABS, FIELDS(amIDead, untouchable, godMode, deadParticlePrefab),
          METHODS(KillMe, Revive, SetGodMode, SetUntouchableStatus), PROPERTIES(CurrentHealth, MaxHealth))
};

/// Counts the deaths of one Health, across runs. Each death is saved at once, as nothing else saves when a level is
/// lost.
class DeathCounter : public Component, public ISaveable {
 public:
  int DeathCount() const { return _deathCount; }

  SavedState CaptureState() override { return _deathCount; }
  void RestoreState(const Value& state) override;

 private:
  void Start() override;

  Handle<Health> health;
  VoidEventChannelSO* _onSave = nullptr;
  int _deathCount = 0;

  REFLECT(DeathCounter, Component, FIELDS(health, _onSave, _deathCount))
};

}  // namespace Trevanik::TKUtility::Status
