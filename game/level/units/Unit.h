#pragma once

#include "engine/core/ObjectPool.h"
#include "framework/health/Health.h"
#include "game/level/units/Damage.h"
#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {

class IUnitBody;
class UnitStatContainer;

/// A kind of unit.
class UnitTypeSO : public SourceTypeSO {
 public:
  std::string displayName;

  REFLECT(UnitTypeSO, SourceTypeSO, FIELDS(displayName))
};

class InteractibleUnitTypeSO : public UnitTypeSO {};

/// A combatant or a damageable object: its kind, team, health and stats. What is seen and hit is the body it wears.
class Unit : public Component, public ISource {
 public:
  /// Binds the health's callbacks; harmless when repeated.
  virtual void Setup();
  /// Back to full health, ready for a new placement.
  virtual void Restore() = 0;
  /// Stops behaving, as the level is left.
  virtual void Deactivate() = 0;
  /// Departs the body and returns to the pool that made this unit.
  virtual void ReleaseToPool();
  virtual void GetReadyForReload() {}
  void SetPool(ObjectPool<Unit>* pool) { _pool = pool; }

  /// The integrated body, or null.
  virtual IUnitBody* Body() const = 0;
  /// Unbinds and releases the body. An override then forgets its own pointer to it.
  virtual void DepartBody();
  void ResetBodyTransform();
  /// True once it has a body that has finished initialising.
  bool Initialized() const;
  virtual bool WeaponChanging() const { return false; }

  bool WillCinematicWorkOnDie() const override { return willCinematicWorkOnDie; }
  bool IsPlayer() const override { return _isPlayer; }
  Component* Source() override { return this; }
  Transform* MiddlePointOfSource() const override;
  SourceTypeSO* SourceType() const override { return _unitType; }
  TeamTypeSO* TeamType() const override { return _teamType; }
  Health* GetHealth() const override { return health; }
  UnitTypeSO* UnitType() const { return _unitType; }
  /// Null for a unit without stats.
  UnitStatContainer* GetUnitStatContainer() const { return _unitStatContainer; }

  void Validate(ContentCheck& check) const override;

  /// This unit, its health, and the hitter that the health recorded.
  Event<Unit*, Health*, SceneObject*> onDead;
  Event<Unit*> onUnitReadyToUse;
  Event<> onReadyForReload;
  Event<float, ILimb*> onTakeDamageByLimb;
  Handle<ISource> latestDamageTakenFrom;

 protected:
  /// Binds the body that Body() already answers. Each kind of unit has a public, typed overload that ends here.
  void IntegrateBody(IUnitBody* body, bool isPlayer);
  virtual void SetBodyParent(Transform& bodyTransform);
  virtual void OnTakeDamageFromSource(float damage, Vec3 hitPoint, Unit* unit, ILimb* limb, Vec3 dir, ISource* source);
  virtual void OnHeal(float /*currentHealth*/, float /*heal*/, SceneObject* /*source*/) {}
  virtual void OnTookDamage(float /*currentHealth*/, float /*damage*/, SceneObject* /*source*/) {}
  virtual void OnImDead(Health* deadHealth, SceneObject* source);
  /// Revives a dead unit and heals a living one.
  void RestoreHealth();

  Handle<Health> health;

 private:
  void OnBodyReadyToUse(IUnitBody* body);

  UnitTypeSO* _unitType = nullptr;
  Handle<UnitStatContainer> _unitStatContainer;
  Handle<TeamTypeSO> _teamType;
  bool willCinematicWorkOnDie = false;
  bool _isPlayer = false;
  bool _isSetUp = false;
  ObjectPool<Unit>* _pool = nullptr;  ///< Pools last the whole run.

  REFLECT(Unit, Component, FIELDS(_unitType, _unitStatContainer, _teamType, health, willCinematicWorkOnDie))
};

}  // namespace Trevanik::Kestrum::Units
