#pragma once

#include "game/combat/data/FrameAimData.h"
#include "game/combat/data/KillInfo.h"
#include "game/combat/interactibles/Interactible.h"

namespace Trevanik::Kestrum::Util {
class RigidbodyFreezeTimer;
}

namespace Trevanik::Kestrum::Units {

/// A shot at it counts, in a kill prediction, as everything that its blast would kill.
class ExplosionBodyPart : public LooseBodyPart {
 public:
  ExplosionBodyPart() { _damageForceRate = 1; }
  void SimulateOnHit(IDamageSource& damageSource, std::vector<ISource*>& deadSources) override;
};

/// One loose piece, and its rest pose.
struct BlowUpPartData {
  Handle<Rigidbody> rigidBody;
  Vec3 localPos{0};
  Vec3 localRot{0};

  RECORD(FIELDS(rigidBody, localPos, localRot))
};

/// An intact model, and the hidden pieces that replace it.
class ExplosionBody : public InteractibleBody {
 public:
  void SetAllBodyPartKinematic(bool kinematic) override;
  /// Flings the pieces outward; they freeze a few seconds later.
  void Burst(float radius);

 private:
  Handle<RigidbodyFreezeTimer> _rigidbodyFreezeTimer;
  Handle<SceneObject> _baseGO;
  std::vector<BlowUpPartData> _blowUpPartDatas;

  REFLECT(ExplosionBody, InteractibleBody, FIELDS(_rigidbodyFreezeTimer, _baseGO, _blowUpPartDatas))
};

struct Blast {
  Vec3 position;
  float radius;
  LayerMask mask;
  const TeamTypeSO* team;  ///< Spared; null spares nobody.
  float damage;
};

/// Finds whom a blast reaches: each living unit once, never the player.
class ExplosionBlowUp : public Component {
 public:
  FrameAimData CalculateBlowUpTargets(const Blast& blast) const;
  std::vector<ISource*> SimulateDeadBlowUpTargets(const Blast& blast) const;
};

/// Blows up when it is destroyed, with full damage throughout its radius.
class ExplosionUnit : public InteractibleUnit, public IDamageSource {
 public:
  void Init(float explosionRadius, float explosionDamage);
  void IntegrateBody(InteractibleBody* body, bool isPlayer) override;
  std::vector<ISource*> SimulateDeadBlowUpTargets() const;

  bool Explosion() const override { return true; }
  ISource* Attacker() const override { return const_cast<ExplosionUnit*>(this); }
  float SqrDistance() const override { return _hit.sqrDistance; }
  float Range() const override { return _explosionRadius; }
  Vec3 HitPoint() const override { return _hit.hitPoint; }
  Vec3 HitDir() const override { return _hit.hitDir; }
  Vec3 HitNormal() const override { return _hit.hitNormal; }
  float Damage() const override { return _explosionDamage; }
  void OnKill(const KillInfo& kill) override;
  ItemSO* Item() const override { return nullptr; }

 private:
  void OnImDead(Health* deadHealth, SceneObject* source) override;
  Blast GetBlast() const;

  Handle<ExplosionBlowUp> _explosionBlowUp;
  LayerMask _explosionMask;
  KillInfoEventChannelSO* _onPlayerKillUnit = nullptr;
  ParticleSystemControllerReturnEventChannelSO* _onBlowUpParticleRequested = nullptr;
  DamageInteractionData _hit;  ///< The one being dealt.
  bool _blowUpByPlayer = false;
  float _explosionRadius = 0;
  float _explosionDamage = 0;

  REFLECT(ExplosionUnit, InteractibleUnit,
          FIELDS(_explosionBlowUp, _explosionMask, _onPlayerKillUnit, _onBlowUpParticleRequested))
};

class ExplosionUnitPool : public UnitPool<ExplosionUnit> {};
class ExplosionBodyPool : public UnitBodyPool<ExplosionBody> {};
EVENT_CHANNEL(ExplosionUnitEventChannelSO, ExplosionUnit*);
REQUEST_CHANNEL(ExplosionUnitReturnEventChannelSO, ExplosionUnit*);

}  // namespace Trevanik::Kestrum::Units
