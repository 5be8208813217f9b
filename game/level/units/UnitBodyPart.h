#pragma once

#include "game/level/units/Damage.h"

namespace Engine {
class Collider;
}

namespace Trevanik::Kestrum::Units {

class IUnitBody;
class Unit;

/// One hittable collider of a body. Every hit in the game passes through OnHit.
class UnitBodyPart : public Component, public ILimb, public IDamageInteractionPoint {
 public:
  /// Binds the part to its body.
  virtual void Setup(IUnitBody& /*body*/) {}
  /// Binds the part to a unit, until Depart.
  virtual void Init(Unit* unit, bool isPlayerPart);
  virtual void Depart();

  void OnHit(IDamageSource& damageSource) override;
  void SimulateOnHit(IDamageSource& damageSource, std::vector<ISource*>& deadSources) override;
  bool CanTankThisDamage(float damage) const override;

  Unit* GetUnit() const { return _unit; }
  ISource* GetSource() const override;
  LimbType GetLimbType() const override { return _limbType; }
  Rigidbody* GetRigidbody() const override { return myRigidbody; }
  bool Pierceable() const override { return _pierceable; }
  bool Passive() const override { return _passive; }

  /// Damage, hit point, the damaged unit, this limb, the hit's direction, the attacker.
  Event<float, Vec3, Unit*, ILimb*, Vec3, ISource*> onTakeDamage;

 protected:
  void Awake() override;

  LimbType _limbType = LimbType::None;
  bool _passive = false;
  float _damageReductionPercentage = 10;
  bool _pierceable = false;
  float _hitReactionMultiplier = 1;
  float _ragdollHitMultiplier = 10;
  IntEventChannelSO* _onPlayerDealDamage = nullptr;
  Handle<Unit> _unit;
  Handle<Rigidbody> myRigidbody;
  Handle<Collider> myCollider;
  bool isPlayer = false;

 private:
  int CalculateTakenDamage(float damage) const;

  REFLECT(UnitBodyPart, Component,
          FIELDS(_limbType, _passive, _damageReductionPercentage, _pierceable, _hitReactionMultiplier,
                 _ragdollHitMultiplier, _onPlayerDealDamage))
};

}  // namespace Trevanik::Kestrum::Units
