/*
 * Implements guns: ammunition, reloading, aiming and firing. CalculateFrameAim() lists what a shot
 * would hit, and AttackByFrameAim() later applies that list, at once or when a kill cinematic lets
 * the bullet land; Attack() lets the bullet cast its own ray instead. Reloading takes two steps,
 * since the owner must first get ready before GunReloader starts its timer. Gun's reloading flag
 * is shared with the reloader and blocks firing throughout.
 */
#include "game/combat/weapons/Gun.h"

#include "engine/animation/Animator.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "game/combat/weapons/Bullet.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Weapons {
namespace {

/// Null for a gun that nobody holds, as in the shop.
Animator* OwnerAnimator(const Gun& gun) {
  return gun.Owner() && gun.Owner()->Body() ? gun.Owner()->Body()->GetAnimator() : nullptr;
}

bool IsOwnerChangingWeapons(const Gun& gun) { return gun.Owner() && gun.Owner()->WeaponChanging(); }

}  // namespace

void Magazine::Awake() {
  // Keeps the original capacity before SetAmmoCapacity() can overwrite it.
  _madeCapacity = _bulletCapacity;
  Refresh();
}

void Magazine::Refresh() {
  // Sets the count instead of adding to it. With a capacity of 30 and 50 available, the first call
  // loads 30 and leaves 20, the next loads 20 and leaves 0. An infinite magazine fills up without
  // touching the reserve.
  _currentBulletCount = _infinite ? _bulletCapacity : std::min(_bulletCapacity, _availableBullet);
  if (!_infinite) _availableBullet -= _currentBulletCount;
}

void Magazine::SetAmmoCapacity(int newCapacity) {
  _bulletCapacity = _availableBullet = newCapacity;
  // Lowers the loaded count if needed but does not raise it: 30 loaded becomes 20 at a capacity of
  // 20, and stays 30 at 40.
  _currentBulletCount = std::min(_currentBulletCount, newCapacity);
}

void GunReloader::Awake() { _gun = GetComponent<Gun>(); }

void GunReloader::Reload() {
  if (IsOwnerChangingWeapons(*_gun)) return;
  // The gun's flag blocks attacks, the reloader's own flag runs the timer. Update() needs both, so
  // clearing either one stops the countdown.
  _gun->reloading = _reloading = true;
  _reloadTimer = 0;
  _gun->onWeaponReloadStart.Raise(_reloadTimeInSec);
  if (Animator* animator = OwnerAnimator(*_gun)) animator->SetTrigger("reloading");
}

void GunReloader::SetReloadTime(float seconds) {
  _reloadTimeInSec = seconds;
  Animator* animator = OwnerAnimator(*_gun);
  // The speed is the inverse of the time: 2 seconds give 0.5. Zero is kept out of the division.
  if (animator && seconds > 0) animator->SetFloat("reloadSpeed", 1 / seconds);
}

void GunReloader::Refresh() {
  _gun->reloading = _reloading = false;
  _reloadTimer = 0;
}

void GunReloader::Update() {
  if (!_reloading || !_gun->reloading) return;
  _reloadTimer += Time::Delta();
  if (_reloadTimer >= _reloadTimeInSec) CompleteReload();
}

void GunReloader::CompleteReload() {
  _gun->Refresh();
  _gun->onWeaponReloadComplete.Raise();
  Refresh();
  // Drops a trigger the animator has not used yet, so that it cannot start the animation late.
  if (Animator* animator = OwnerAnimator(*_gun)) animator->ResetTrigger("reloading");
}

void ProjectileLauncher::Release() {
  Container().ResetAmmoCapacity();
  Weapon::Release();
}

Bullet& ProjectileLauncher::LaunchByAI(float damage) {
  Bullet& bullet = LoadProjectile();
  bullet.AIThrow(damage);
  return bullet;
}

Bullet& ProjectileLauncher::GetProjectile() const { return GetComponent<BulletPool>()->GetProjectile(); }

// Readies a bullet for a real shot: it spends a round and relays hits and kills to the weapon's
// events. GetProjectile() alone does neither, which is why aiming can borrow a bullet for free.
Bullet& ProjectileLauncher::LoadProjectile() {
  Bullet& bullet = GetProjectile();
  bullet.onHit.Add(this, [this](IDamageInteractionPoint* point) {
    // Striking a passive point is not reported as a weapon hit.
    if (!point->Passive()) onWeaponHit.Raise(point);
  });
  bullet.onKill.Add(this, [this](const KillInfo& kill) { onWeaponKill.Raise(kill); });
  Container().RemoveBulletCount(1);
  return bullet;
}

void Gun::Setup(NewItemSlotSystem::EquippableItemSlot* itemSlot, Inventory::EquipItemSO* equipItem, Unit* unit,
                Transform* aimSphere) {
  Weapon::Setup(itemSlot, equipItem, unit, aimSphere);
  // The pool stamps this unit on the bullets it gives out; team checks and kill credit depend on
  // it.
  GetComponent<BulletPool>()->SetSource(unit);
}

void Gun::Draw() {
  Weapon::Draw();
  // Set before ReloadTime() is asked, because OwnerStat() gives 0 for a gun that is not drawn.
  _isDrawn = true;
  Reloader().Refresh();
  Reloader().SetReloadTime(ReloadTime());
}

void Gun::PutBackOnSlot() {
  _isDrawn = false;
  Weapon::PutBackOnSlot();
}

// Gives 0 when the gun is not drawn, has no owner, or the owner lacks the stat, so callers need no
// check of their own.
float Gun::OwnerStat(UnitStatTypeSO* type) const {
  const UnitStatContainer* stats = _isDrawn && owner ? owner->GetUnitStatContainer() : nullptr;
  const auto* stat = stats ? stats->GetStat(type) : nullptr;
  return stat ? stat->TotalValue() : 0;
}

bool Gun::CanAttack() const { return !IsOwnerChangingWeapons(*this) && !reloading && !OutOfAmmo(); }

FrameAimData Gun::CalculateFrameAim(Vec3 basePoint, Vec3 dir) {
  // Borrowed only for its hit mask and returned at once.
  Bullet& sample = GetProjectile();
  std::vector<RaycastHit> hits = Physics::RaycastAll({basePoint, dir}, Bullet::kRange, sample.HitMask());
  sample.Release();

  const Vec3 position = transform().Position();
  // Orders hits by distance from the gun, not from basePoint, which may be the camera. The
  // function below relies on this order, as it stops at the first point that cannot be pierced.
  std::stable_sort(hits.begin(), hits.end(), [position](const RaycastHit& a, const RaycastHit& b) {
    return Distance(a.point, position) < Distance(b.point, position);
  });
  std::vector<DamageInteractionData> struck = GetPiercableDamageInteractionPoints(hits, dir);
  const bool aimsAtPoint =
      std::any_of(struck.begin(), struck.end(), [](const auto& hit) { return !hit.damageInteractionPoint->Passive(); });
  return {std::move(struck), aimsAtPoint, dir, Damage()};
}

std::vector<DamageInteractionData> Gun::GetPiercableDamageInteractionPoints(std::span<const RaycastHit> hits,
                                                                            Vec3 dir) const {
  const auto isDetector = [](const IDamageInteractionPoint* point) {
    return dynamic_cast<const DamageSourceDetector*>(point) != nullptr;
  };
  // Needs an owner with a body.
  const Vec3 ownerPosition = owner->Body()->GO().transform().Position();

  std::vector<DamageInteractionData> struck;
  for (const RaycastHit& hit : hits) {
    auto* point = hit.collider->GetComponent<IDamageInteractionPoint>();
    ISource* source = point ? point->GetSource() : nullptr;
    // Dead units, teammates and colliders without an interaction point are passed over and do not
    // stop the ray. Bullet::Throw() differs: there a teammate ends the shot.
    if (!IsAlive(source) || source->TeamType() == owner->TeamType()) continue;

    // One entry a unit: its nearest part. The detector around it counts only when no part is struck.
    const auto earlier = std::find_if(struck.begin(), struck.end(), [source](const DamageInteractionData& entry) {
      return entry.damageInteractionPoint->GetSource() == source;
    });
    if (earlier != struck.end()) {
      // If a unit's detector, arm and head are met in that order, and the ray passes through them,
      // the detector is entered first, the arm replaces it, and the head is skipped.
      if (isDetector(point) || !isDetector(earlier->damageInteractionPoint)) continue;
      struck.erase(earlier);
    }
    // Squared distance from the owner, not the gun: an offset of (3, 0, 4) gives 25.
    const Vec3 offset = hit.point - ownerPosition;
    struck.push_back({point, hit.point, hit.normal, dir, glm::dot(offset, offset), Bullet::kRange, Damage()});
    // Checked after the entry is added, so the point that stops the shot is itself hit.
    if (!point->Pierceable()) break;
  }
  return struck;
}

void Gun::AttackByFrameAim(FrameAimData frameAimData) {
  if (!CanAttack()) return;
  Bullet& bullet = LoadProjectile();

  const std::optional<CinematicData> cinematic = FindCinematic(frameAimData, bullet);
  if (!cinematic) {
    // This returns the bullet to the pool, so it must not be touched afterwards.
    bullet.ThrowByFrameAim(frameAimData, Damage());
    onWeaponAttack.Raise();
    return onWeaponAttackComplete.Raise(frameAimData.missed);
  }

  bullet.Body().SetActive(true);
  // Runs later, so it keeps copies of the aim data and of the damage at the moment of firing. The
  // handle tells whether the bullet still exists; if not, neither the hits nor the completion
  // event follow.
  const auto land = [this, flying = Handle<Bullet>(&bullet), frameAimData, damage = Damage()] {
    if (!flying) return;
    flying->ThrowByFrameAim(frameAimData, damage);
    onWeaponAttackComplete.Raise(frameAimData.missed);
  };
  _onKillCinematicRequested->RaiseEvent(*cinematic, Bind(this, land));
  // Raised without waiting for the cinematic; the hits and the completion event come with land.
  onWeaponAttack.Raise();
}

// Asks the level for permission first. A cinematic already marked during aiming is then reused
// with this bullet's transform; otherwise the shot is simulated, and its deaths must complete the
// level's stages.
std::optional<CinematicData> Gun::FindCinematic(const FrameAimData& frameAimData, Bullet& bullet) const {
  if (!_canCinematicWorkOnLevel->RaiseEvent()) return std::nullopt;
  if (frameAimData.cinematicWillWork) {
    // cinematicWillWork has to imply that cinematicData is filled.
    const CinematicData& marked = frameAimData.cinematicData.value();
    return CinematicData{marked.middleOfTargetBody, &bullet.transform(), _launchPoint, marked.hitPoint};
  }

  const std::vector<ISource*> dead = SimulateFrameAimAndGetDeadSources(frameAimData, bullet);
  if (dead.empty() || !_areThoseSourcesDeathWillCompleteTheStagesInLevelRequested->RaiseEvent(dead))
    return std::nullopt;
  // With several deaths, the cinematic shows the first one in the list.
  ISource& first = *dead.front();
  return CinematicData{first.MiddlePointOfSource(), &bullet.transform(), _launchPoint,
                       frameAimData.GetSourceHitPoint(first)};
}

std::vector<ISource*> Gun::SimulateFrameAimAndGetDeadSources(const FrameAimData& frameAimData, Bullet& bullet) const {
  // Set before the loop because each point receives this bullet as its damage source, and the real
  // damage is otherwise assigned only on throwing.
  bullet.SetDamage(Damage());
  std::vector<ISource*> dead;
  for (const DamageInteractionData& hit : frameAimData.damageInteractionDatas) {
    if (hit.damageInteractionPoint) hit.damageInteractionPoint->SimulateOnHit(bullet, dead);
  }
  return dead;
}

// Unlike AttackByFrameAim(), plays the shooting sound itself and raises no completion event, as
// the hits are already applied when Throw() returns.
void Gun::Attack(Vec3 basePoint, Vec3 direction) {
  if (!CanAttack()) return;
  LoadProjectile().Throw(basePoint, direction, Damage());
  onWeaponAttack.Raise();
  PlaySound(object(), onShootSound);
}

void Gun::Reload() {
  if (reloading || AmmoFull() || IsOwnerChangingWeapons(*this)) return;
  // A reload that was cut must not resume where it stood while the owner is still getting ready.
  Reloader().Refresh();
  Reloader().SetReloadTime(ReloadTime());
  // Set after Refresh(), which clears it, and before the owner is asked, so that the gun cannot
  // fire while the owner gets ready.
  reloading = true;
  owner->GetReadyForReload();
}

void Gun::ReloadCheck() {
  if (OutOfAmmo()) Reload();
}

// Second half of Reload(): the timer and the start event begin here.
void Gun::OnOwnerReadyForReload() { Reloader().Reload(); }

void Gun::Validate(ContentCheck& check) const {
  Weapon::Validate(check);
  check.Require(_launchPoint, "_launchPoint", "the point where bullets start");
  // Other methods fetch these components and use them without a null check, so a gun lacking one
  // has to be caught here.
  check.Require(GetComponent<Magazine>() && GetComponent<GunReloader>() && GetComponent<BulletPool>(), "Gun",
                "a Magazine, a GunReloader and a BulletPool beside it");
}

}  // namespace Trevanik::Kestrum::Weapons
