#pragma once

#include "game/combat/data/FrameAimData.h"
#include "game/combat/weapons/Weapon.h"

namespace Engine {
struct RaycastHit;
}

namespace Trevanik::Kestrum::Units {
class UnitStatTypeSO;
}

namespace Trevanik::Kestrum::Weapons {

class Bullet;
class Gun;

/// Counts a gun's bullets: those that are loaded, and a reserve unless it is infinite.
class Magazine : public Component {
 public:
  int CurrentInContainer() const { return _currentBulletCount; }
  int ContainerSize() const { return _bulletCapacity; }
  int Available() const { return _availableBullet; }
  bool Full() const { return _currentBulletCount == _bulletCapacity; }
  bool Empty() const { return _currentBulletCount <= 0; }

  /// Loads a new magazine; what was left in the old one is lost.
  void Refresh();
  /// Also sets the reserve to one magazine.
  void SetAmmoCapacity(int newCapacity);
  /// Back to the capacity that it was made with, for the next owner's stat to lower.
  void ResetAmmoCapacity() { SetAmmoCapacity(_madeCapacity); }
  void RemoveBulletCount(int count) { _currentBulletCount -= count; }

 private:
  void Awake() override;

  int _bulletCapacity = 10;
  int _madeCapacity = 10;
  bool _infinite = false;
  int _currentBulletCount = 10;
  int _availableBullet = 100;

  REFLECT(Magazine, Component, FIELDS(_bulletCapacity, _infinite, _currentBulletCount, _availableBullet))
};

/// Times a gun's reload, and paces the animation to it.
class GunReloader : public Component {
 public:
  void Reload();
  void SetReloadTime(float seconds);
  /// Forgets a reload that is under way.
  void Refresh();

 private:
  void Awake() override;
  void Update() override;
  void CompleteReload();

  float _reloadTimeInSec = 2;
  Handle<Gun> _gun;
  float _reloadTimer = 0;
  bool _reloading = false;

  REFLECT(GunReloader, Component, FIELDS(_reloadTimeInSec))
};

/// A weapon that fires the bullets of the Magazine and BulletPool on its object.
class ProjectileLauncher : public Weapon {
 public:
  bool AmmoFull() const override { return Container().Full(); }
  bool AmmoEmpty() const override { return Container().Empty(); }
  bool OutOfAmmo() const { return AmmoEmpty(); }
  int CurrentAmmo() const override { return Container().CurrentInContainer(); }
  void SetAmmoCapacity(int capacity) override { Container().SetAmmoCapacity(capacity); }
  void Refresh() override { Container().Refresh(); }
  void Release() override;
  /// Spends a round on a bullet that is armed and not thrown.
  Bullet& LaunchByAI(float damage);
  Magazine& Container() const { return *GetComponent<Magazine>(); }

 protected:
  Bullet& GetProjectile() const;
  /// Spends a round on a bullet whose hits and kills come back to this weapon.
  Bullet& LoadProjectile();

  Handle<Transform> _launchPoint;

  REFLECT(ProjectileLauncher, Weapon, FIELDS(_launchPoint))
};

/// The rules of a shot: when it may be fired, what it hits and pierces, and when the kill cinematic takes it over.
class Gun : public ProjectileLauncher {
 public:
  void Setup(NewItemSlotSystem::EquippableItemSlot* itemSlot, Inventory::EquipItemSO* equipItem, Unit* unit,
             Transform* aimSphere) override;
  void Draw() override;
  void PutBackOnSlot() override;

  bool CanAttack() const override;
  /// 0 while it is holstered.
  float Damage() const override { return OwnerStat(_damageStatType); }
  float ReloadTime() const { return OwnerStat(_reloadTimeStatType); }
  float FireRate() const { return OwnerStat(_fireRateStatType); }

  /// What a shot along this line would strike now.
  FrameAimData CalculateFrameAim(Vec3 basePoint, Vec3 dir) override;
  /// The player's shot.
  void AttackByFrameAim(FrameAimData frameAimData);
  /// An enemy's shot.
  void Attack(Vec3 basePoint, Vec3 direction) override;

  void Reload() override;
  void ReloadCheck();
  void OnOwnerReadyForReload() override;

  void Validate(ContentCheck& check) const override;

 private:
  float OwnerStat(UnitStatTypeSO* type) const;
  GunReloader& Reloader() const { return *GetComponent<GunReloader>(); }
  std::vector<DamageInteractionData> GetPiercableDamageInteractionPoints(std::span<const RaycastHit> hits,
                                                                         Vec3 dir) const;
  std::optional<CinematicData> FindCinematic(const FrameAimData& frameAimData, Bullet& bullet) const;
  std::vector<ISource*> SimulateFrameAimAndGetDeadSources(const FrameAimData& frameAimData, Bullet& bullet) const;

  UnitStatTypeSO* _damageStatType = nullptr;
  UnitStatTypeSO* _reloadTimeStatType = nullptr;
  UnitStatTypeSO* _fireRateStatType = nullptr;
  BoolReturnBySourceListEventChannelSO* _areThoseSourcesDeathWillCompleteTheStagesInLevelRequested = nullptr;
  CinematicDataActionEventChannelSO* _onKillCinematicRequested = nullptr;
  BoolReturnEventChannelSO* _canCinematicWorkOnLevel = nullptr;
  bool _isDrawn = false;

  REFLECT(Gun, ProjectileLauncher,
          FIELDS(_damageStatType, _reloadTimeStatType, _fireRateStatType,
                 _areThoseSourcesDeathWillCompleteTheStagesInLevelRequested, _onKillCinematicRequested,
                 _canCinematicWorkOnLevel))
};

}  // namespace Trevanik::Kestrum::Weapons
