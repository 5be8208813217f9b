#pragma once

#include "engine/core/ObjectPool.h"
#include "framework/audio/AudioEvent.h"
#include "game/Game.h"
#include "game/level/util/ICachedPreviewObject.h"

namespace Engine {
class Rigidbody;
}
namespace Trevanik::NewItemSlotSystem {
class EquippableItemSlot;
}
namespace Trevanik::Kestrum::Inventory {
class EquipItemSO;
}
namespace Trevanik::Kestrum::Combats {
struct FrameAimData;
struct KillInfo;
}  // namespace Trevanik::Kestrum::Combats
namespace Trevanik::Kestrum::Units {
class IDamageInteractionPoint;
class Unit;
}  // namespace Trevanik::Kestrum::Units

namespace Trevanik::Kestrum::Weapons {

/// A weapon's trigger logic in the player's hands.
class IWeaponController {
 public:
  virtual ~IWeaponController() = default;
  virtual void Tick(const FrameAimData& frameAimData) = 0;
  virtual void OnWeaponControlOpen() = 0;
};

/// What every weapon shares: its tuning, its owner and item, its events, and the way to and from a hand and a pool.
class Weapon : public Component, public ICachedPreviewObject {
 public:
  virtual bool AmmoFull() const = 0;
  virtual bool AmmoEmpty() const = 0;
  virtual int CurrentAmmo() const = 0;
  virtual bool CanAttack() const = 0;
  virtual float Damage() const = 0;
  virtual void Reload() = 0;
  virtual void SetAmmoCapacity(int capacity) = 0;
  virtual void Attack(Vec3 basePoint, Vec3 direction) = 0;
  virtual void OnOwnerReadyForReload() = 0;
  virtual void Refresh() = 0;
  virtual FrameAimData CalculateFrameAim(Vec3 basePoint, Vec3 dir) = 0;

  virtual void Setup(NewItemSlotSystem::EquippableItemSlot* itemSlot, Inventory::EquipItemSO* equipItem, Unit* unit,
                     Transform* aimSphere);
  virtual void CutReloading();
  virtual void Draw();
  virtual void PutBackOnSlot();
  /// Does nothing for a weapon that no pool handed out.
  void Release() override;
  /// True throws the weapon off its parent, to fall freely.
  virtual void SetWeaponPhysics(bool status);
  void SetPool(ObjectPool<Weapon>* weaponPool) { pool = weaponPool; }

  SceneObject& GO() const override { return object(); }
  Inventory::EquipItemSO* Item() const { return item; }
  Unit* Owner() const { return owner; }
  Transform* AimSphere() const { return _aimSphere; }
  /// Null for a weapon that only the AI fires.
  IWeaponController* WeaponController() const { return GetComponent<IWeaponController>(); }

  void Validate(ContentCheck& check) const override;

  Handle<AudioEvent> onShootSound, onAimOpenSound, onReloadSound;
  Handle<Transform> aimTransform;  ///< The muzzle.
  Handle<Transform> scopePoint;
  bool triggerAlarmOnShoot = false;
  float onFpsCamFov = 60;
  float onTpsCamFov = 60;
  float camShakeAmplitudeDivier = 50;
  float camShakeTimeDivider = 5;
  float camRecoilMagnitude = 0.5f;
  float recoilValue = 5;
  float fireRateValue = 0.25f;  ///< Seconds between two shots.
  Vec3 onHandScale{1.25f};
  Vec3 onHandPosition{0}, onLeftHandPosition{0};
  Vec3 onHandRotation{0}, onLeftHandRotation{0};

  bool drawing = false;  ///< True while it is put back on its slot.
  bool reloading = false;

  Event<> onWeaponReloadComplete;
  Event<bool /*missed*/> onWeaponAttackComplete;
  Event<> onWeaponReloadCut;
  Event<float /*seconds*/> onWeaponReloadStart;
  Event<> onWeaponAttack;
  Event<IDamageInteractionPoint*> onWeaponHit;
  Event<const KillInfo&> onWeaponKill;

 protected:
  Handle<NewItemSlotSystem::EquippableItemSlot> slot;
  Inventory::EquipItemSO* item = nullptr;
  Handle<Unit> owner;

 private:
  void OnWeaponUserDead();

  Handle<Rigidbody> _rb;
  Handle<Transform> _aimSphere;
  ObjectPool<Weapon>* pool = nullptr;  ///< Pools last the whole run.

  REFLECT(Weapon, Component,
          FIELDS(_rb, onShootSound, onAimOpenSound, onReloadSound, aimTransform, scopePoint, triggerAlarmOnShoot,
                 onFpsCamFov, onTpsCamFov, camShakeAmplitudeDivier, camShakeTimeDivider, camRecoilMagnitude,
                 recoilValue, fireRateValue, onHandScale, onHandPosition, onLeftHandPosition, onHandRotation,
                 onLeftHandRotation))
};

}  // namespace Trevanik::Kestrum::Weapons
