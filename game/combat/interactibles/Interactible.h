#pragma once

#include "framework/audio/AudioEvent.h"
#include "game/level/units/UnitBodyPart.h"
#include "game/level/units/UnitPool.h"
#include "game/level/util/PooledEffects.h"

namespace Engine {
class Outline;
}

// What all machines and objects that can be shot have in common.
namespace Trevanik::Kestrum::Units {

class UnitTargetController;

/// A part that shows where it was hit.
class InteractibleBodyPart : public UnitBodyPart {
 public:
  void OnHit(IDamageSource& damageSource) override;
  /// Back to its rest pose.
  virtual void Refresh() = 0;
  void SetKinematic(bool kinematic) const;

 protected:
  bool IsUnitDead() const;
  /// Pins the part at a local pose.
  void Rest(Vec3 position, Vec3 degrees) const;

 private:
  ParticleSystemControllerReturnEventChannelSO* onDecalParticleSystemControllerRequested = nullptr;

  REFLECT(InteractibleBodyPart, UnitBodyPart, FIELDS(onDecalParticleSystemControllerRequested))
};

/// A part that is knocked away by the hit that kills its unit, and by any after. It rests at its parent's origin.
class LooseBodyPart : public InteractibleBodyPart {
 public:
  void OnHit(IDamageSource& damageSource) override;
  void Refresh() override { Rest(Vec3(0), _baseRot); }

 protected:
  float _damageForceRate = 0.05f;

 private:
  Vec3 _baseRot{0};

  REFLECT(LooseBodyPart, InteractibleBodyPart, FIELDS(_damageForceRate, _baseRot))
};

class InteractibleBodyInitialiser : public UnitBodyInitialiser {};

/// A body of rigid parts, outlined while its unit lives.
class InteractibleBody : public PooledUnitBody {
 public:
  std::vector<UnitBodyPart*> UnitBodyParts() const override { return {_bodyParts.begin(), _bodyParts.end()}; }
  void SetUnit(Unit* wearer);
  void SetHighlighted(bool highlighted) const;
  virtual void SetAllBodyPartKinematic(bool kinematic);
  void RefreshBody() override;
  void Release() override;

 private:
  Handle<Outline> _highlightEffect;
  std::vector<Handle<InteractibleBodyPart>> _bodyParts;

  REFLECT(InteractibleBody, PooledUnitBody, FIELDS(_highlightEffect, _bodyParts))
};

/// A unit that wears an InteractibleBody. Once destroyed it stays where it is until the level is left.
class InteractibleUnit : public Unit {
 public:
  virtual void IntegrateBody(InteractibleBody* body, bool isPlayer);
  void DepartBody() override;
  void Restore() override { RestoreHealth(); }
  void Deactivate() override;
  void ReleaseToPool() override;
  IUnitBody* Body() const override { return interactibleBody.Get(); }

  /// Null for a unit that watches nobody.
  UnitTargetController* TargetController() const;

 protected:
  void OnImDead(Health* deadHealth, SceneObject* source) override;

  Handle<InteractibleBody> interactibleBody;

 private:
  Handle<AudioEvent> _deathSound;

  REFLECT(InteractibleUnit, Unit, FIELDS(_deathSound))
};

/// An electrical unit, which sparks when it is destroyed.
class MachineUnit : public InteractibleUnit {
 protected:
  void ShortCircuit(Transform* point) const;

 private:
  ParticleSystemControllerReturnEventChannelSO* _onShortCircuitParticleRequested = nullptr;

  REFLECT(MachineUnit, InteractibleUnit, FIELDS(_onShortCircuitParticleRequested))
};

/// A machine that falls to pieces.
class FragileMachineUnit : public MachineUnit {
 protected:
  void OnImDead(Health* deadHealth, SceneObject* source) override;
};

}  // namespace Trevanik::Kestrum::Units
