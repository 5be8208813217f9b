#pragma once

#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitBodyPart.h"
#include "game/level/util/PooledEffects.h"

namespace Trevanik::Kestrum::Units {

/// A piece of scenery that shots strike and mark.
class ObstacleBodyPart : public UnitBodyPart {
 public:
  ObstacleBodyPart() { _passive = true; }
  void OnHit(IDamageSource& damageSource) override;

 private:
  ParticleSystemControllerReturnEventChannelSO* _onDecalParticleSystemControllerRequested = nullptr;

  REFLECT(ObstacleBodyPart, UnitBodyPart, FIELDS(_onDecalParticleSystemControllerRequested))
};

/// Gives scenery's parts a unit. Nobody listens to their damage, so an obstacle cannot be destroyed.
class ObstacleBody : public Component, public IUnitBody {
 public:
  Unit* GetUnit() const override { return _unit; }
  SceneObject& GO() const override { return object(); }
  std::vector<UnitBodyPart*> UnitBodyParts() const override;

 private:
  void Start() override;

  Handle<Unit> _unit;
  std::vector<Handle<ObstacleBodyPart>> _obstacleBodyParts;  ///< All on and below this object when unset.

  REFLECT(ObstacleBody, Component, FIELDS(_unit, _obstacleBodyParts))
};

/// The unit that fixed scenery belongs to.
class ObstacleUnit : public Unit {
 public:
  IUnitBody* Body() const override { return _obstacleBody.Get(); }
  void Restore() override {}
  void Deactivate() override {}
  void ReleaseToPool() override {}

 private:
  Handle<ObstacleBody> _obstacleBody;

  REFLECT(ObstacleUnit, Unit, FIELDS(_obstacleBody))
};

}  // namespace Trevanik::Kestrum::Units
