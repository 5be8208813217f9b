#pragma once

#include "engine/core/ObjectPool.h"
#include "game/combat/data/FrameAimData.h"

namespace Trevanik::Kestrum::Weapons {

class BulletPool;
class Weapon;

/// Flies a bullet's visible body to where its shot ended.
class BulletMover : public Component {
 public:
  void MoveToDestination(Vec3 point);
  void MoveToDir(Vec3 dir);

  Event<> onReachedToDestination;

 private:
  void Update() override;

  Handle<SceneObject> _bodyGO;
  float _speed = 10;
  float _timeToDestroy = 5;
  float _minDistanceToReach = 0.2f;  ///< Squared.
  Vec3 _destination{0};
  float _timer = 0;
  bool _active = false;

  REFLECT(BulletMover, Component, FIELDS(_bodyGO, _speed, _timeToDestroy, _minDistanceToReach))
};

/// The damage source of one shot. Every shot hits at once; only an enemy's bullet is then seen to fly.
class Bullet : public Component, public IDamageSource {
 public:
  static constexpr float kRange = 999;

  void Setup(BulletPool* pool, Weapon* weapon);
  void SetSource(ISource* source) { _source = source; }
  void SetDamage(float damage) { _damage = damage; }

  /// Applies the hits that were worked out while aiming, then returns to the pool.
  void ThrowByFrameAim(const FrameAimData& frameAimData, float damage);
  /// Casts its own ray, applies the hits, and returns to the pool when its tracer has arrived.
  void Throw(Vec3 basePoint, Vec3 dir, float damage);
  /// Only arms it: the caller is to aim it and release it.
  void AIThrow(float damage) { SetDamage(damage); }
  void Release();

  SceneObject& Body() const { return *_body; }
  LayerMask HitMask() const { return _bulletHitMask; }

  bool Explosion() const override { return false; }
  ISource* Attacker() const override { return _source; }
  float SqrDistance() const override { return _sqrDistance; }
  float Range() const override { return kRange; }
  Vec3 HitPoint() const override { return _latestHitPoint; }
  Vec3 HitDir() const override { return _dir; }
  Vec3 HitNormal() const override { return _latestHitNormal; }
  float Damage() const override { return _damage; }
  void OnKill(const KillInfo& kill) override { onKill.Raise(kill); }
  ItemSO* Item() const override;

  Event<IDamageInteractionPoint*> onHit;
  Event<const KillInfo&> onKill;

 private:
  void Awake() override;
  void OnHit(IDamageInteractionPoint& point, Vec3 hitPoint, Vec3 hitNormal, float sqrDistance);

  Handle<SceneObject> _body;
  LayerMask _bulletHitMask;
  Handle<BulletMover> _bulletMover;
  Handle<BulletPool> _pool;
  Handle<ISource> _source;
  Handle<Weapon> _weapon;
  float _damage = 0;
  Vec3 _dir{0};
  Vec3 _latestHitPoint{0};
  Vec3 _latestHitNormal{0};
  float _sqrDistance = 0;

  REFLECT(Bullet, Component, FIELDS(_body, _bulletHitMask, _bulletMover))
};

/// Keeps one gun's bullets, which wait at its muzzle.
class BulletPool : public Component {
 public:
  BulletPool();

  /// A bullet stamped with the shooter.
  Bullet& GetProjectile();
  /// Makes this many in advance.
  void Cache(int count);
  void Release(Bullet& bullet) { _pool.Release(&bullet); }
  void SetSource(ISource* source) { _source = source; }

 private:
  Bullet* CreateProjectile();
  void OnReleaseProjectile(Bullet& bullet);

  AssetReference _projectileRef;
  Handle<Transform> _parent;
  Handle<ISource> _source;
  ObjectPool<Bullet> _pool;

  REFLECT(BulletPool, Component, FIELDS(_projectileRef, _parent))
};

}  // namespace Trevanik::Kestrum::Weapons
