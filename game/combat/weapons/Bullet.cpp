/*
 * Carries out a shot and recycles its bullet. Hits are either worked out beforehand and passed to
 * ThrowByFrameAim(), or found by the ray in Throw(); both go through OnHit(), which stores the
 * details the struck point can read back. The first path releases the bullet at once, the second
 * usually when BulletMover has finished the flight. Release() strips the shot's listeners and
 * shooter before the pool gets the bullet back.
 */
#include "game/combat/weapons/Bullet.h"

#include "engine/physics/Physics.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/EquipItemSO.h"

namespace Trevanik::Kestrum::Weapons {

void BulletMover::MoveToDestination(Vec3 point) {
  _active = true;
  _timer = 0;
  _destination = point;
  _bodyGO->SetActive(true);
  // Detached so that the flight does not follow the gun; the pool attaches it again on release.
  transform().SetParent(nullptr);
}

void BulletMover::MoveToDir(Vec3 dir) {
  constexpr float kMissDistance = 50;
  // With dir of length 1, a miss flies 50 units. At the default speed of 10 that takes 5 seconds,
  // the default time limit.
  MoveToDestination(transform().Position() + dir * kMissDistance);
}

void BulletMover::Update() {
  if (!_active) return;
  _timer += Time::Delta();
  const Vec3 position = MoveTowards(transform().Position(), _destination, _speed * Time::Delta());
  transform().SetPosition(position);

  const Vec3 remaining = _destination - position;
  // Compares squares: the default 0.2 means about 0.45 units. The timer ends a flight that takes
  // too long.
  if (glm::dot(remaining, remaining) > _minDistanceToReach && _timer < _timeToDestroy) return;
  // Cleared before the event, because the listener releases the bullet.
  _active = false;
  _bodyGO->SetActive(false);
  onReachedToDestination.Raise();
}

void Bullet::Awake() { ListenForLife(_bulletMover->onReachedToDestination, &Bullet::Release); }

void Bullet::Setup(BulletPool* pool, Weapon* weapon) {
  _pool = pool;
  _weapon = weapon;
}

ItemSO* Bullet::Item() const { return _weapon ? _weapon->Item() : nullptr; }

void Bullet::ThrowByFrameAim(const FrameAimData& frameAimData, float damage) {
  _damage = damage;
  _dir = frameAimData.dir;
  for (const DamageInteractionData& hit : frameAimData.damageInteractionDatas) {
    // A blast set off by an earlier hit, or the seconds of a cinematic, may have killed it since.
    IDamageInteractionPoint* point = hit.damageInteractionPoint;
    if (point && IsAlive(point->GetSource())) OnHit(*point, hit.hitPoint, hit.hitNormal, hit.sqrDistance);
  }
  Release();
}

void Bullet::Throw(Vec3 basePoint, Vec3 dir, float damage) {
  _damage = damage;
  _dir = dir;
  std::vector<ISource*> struck;
  for (const RaycastHit& hit : Physics::RaycastAll({basePoint, dir}, kRange, _bulletHitMask)) {
    auto* point = hit.collider->GetComponent<IDamageInteractionPoint>();
    if (!point) {
      Log::Warning("Hit Object Has Not Interaction Point : {}", hit.collider->object().name);
      continue;
    }
    ISource* victim = point->GetSource();
    // A member of the shooter's own team ends the shot with no tracer; hits already applied stay.
    if (victim && _source && victim->TeamType() == _source->TeamType()) return Release();
    // A unit with three colliders on the ray is hit once.
    if (!IsAlive(victim) || !AddUnique(struck, victim)) continue;

    OnHit(*point, hit.point, hit.normal, hit.distance * hit.distance);
    if (!point->Pierceable()) break;
  }
  // Tested through struck because _latestHitPoint may still hold a point from an earlier shot of
  // this pooled bullet.
  if (struck.empty()) return _bulletMover->MoveToDir(dir);
  _bulletMover->MoveToDestination(_latestHitPoint);
}

void Bullet::OnHit(IDamageInteractionPoint& point, Vec3 hitPoint, Vec3 hitNormal, float sqrDistance) {
  // Stored before the call because the point receives the bullet itself and reads these through
  // its getters.
  _latestHitPoint = hitPoint;
  _latestHitNormal = hitNormal;
  _sqrDistance = sqrDistance;
  point.OnHit(*this);
  onHit.Raise(&point);
}

void Bullet::Release() {
  // Gun adds new listeners for each shot; left in place, the old ones would fire again on reuse.
  onHit.Clear();
  onKill.Clear();
  _source = nullptr;
  _body->SetActive(false);
  if (!_pool) return Destroy(&object());
  _pool->Release(*this);
}

BulletPool::BulletPool()
    : _pool({.create = [this] { return CreateProjectile(); },
             .onRelease = [this](Bullet& bullet) { OnReleaseProjectile(bullet); }}) {}

Bullet& BulletPool::GetProjectile() {
  Bullet& bullet = *_pool.Get();
  bullet.SetSource(_source);
  return bullet;
}

void BulletPool::Cache(int count) {
  if (count <= 0) return;
  // Held while the rest are made, so the pool cannot hand out the same bullet again. Cache(3) has
  // three out at once before the first goes back.
  Bullet& held = GetProjectile();
  Cache(count - 1);
  held.Release();
}

Bullet* BulletPool::CreateProjectile() {
  Bullet& bullet = _projectileRef.Instantiate<Bullet>(_parent);
  bullet.Setup(this, GetComponent<Weapon>());
  return &bullet;
}

void BulletPool::OnReleaseProjectile(Bullet& bullet) {
  bullet.transform().SetParentAtOrigin(_parent);
  bullet.transform().SetLocalScale(Vec3(1));
}

}  // namespace Trevanik::Kestrum::Weapons
