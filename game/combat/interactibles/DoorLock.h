#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/combat/interactibles/Interactible.h"
#include "game/level/units/Door.h"
#include "game/level/units/UnitTargetController.h"

namespace Trevanik::Kestrum::Units {

/// Turns red when it takes the hit that destroys the lock.
class LockBodyPart : public InteractibleBodyPart {
 public:
  void Setup(IUnitBody& /*body*/) override { Refresh(); }
  void OnHit(IDamageSource& damageSource) override;
  void Refresh() override;

 private:
  void SetBodyColor(Color color) const;

  Vec3 _baseLocalRot{0};
  Vec3 _baseLocalPos{0};

  REFLECT(LockBodyPart, InteractibleBodyPart, FIELDS(_baseLocalRot, _baseLocalPos))
};

/// Part of its lock unit's own template, so never pooled.
class LockBody : public InteractibleBody {
 public:
  void Setup(BodyPool* pool, Transform* resetParent) override;
  /// Destroys the door.
  void RemoveLock();

  Handle<DoorTypeSO> doorType;
  Handle<Transform> particlePoint;
  Handle<ILock> lock;

  REFLECT(LockBody, InteractibleBody, FIELDS(doorType, particlePoint))
};

class LockTargetController : public UnitTargetController {};

/// Opens the door when its lock is destroyed.
class LockStateMachine : public StateMachine {
 public:
  void Idle();
  void Unlock();

 private:
  void Awake() override;
};

/// A small machine beside a door that is made for it.
class LockUnit : public MachineUnit {
 public:
  /// Locks the door and puts the unit's own body on.
  void SetLock(ILock* lock);
  /// Null before SetLock, and once the door has gone.
  ILock* GetLock() const { return lockBody->lock; }

  void IntegrateBody(InteractibleBody* body, bool isPlayer) override;
  void DepartBody() override;
  void Deactivate() override;
  LockStateMachine& GetStateMachine() const { return *GetComponent<LockStateMachine>(); }

 private:
  void OnImDead(Health* deadHealth, SceneObject* source) override;

  Handle<LockTypeSO> _lockType;
  std::vector<Handle<LockBodyPart>> _lockBodyParts;  ///< On the unit itself, apart from its body's.
  Handle<LockBody> lockBody;

  REFLECT(LockUnit, MachineUnit, FIELDS(_lockType, _lockBodyParts, lockBody))
};

struct DoorTypeRefData {
  DoorTypeSO* doorType = nullptr;
  AssetReference lockRef;

  RECORD(FIELDS(doorType, lockRef))
};

/// Makes a new door for each lock that is placed.
class LockTypeCreator : public Component {
 public:
  /// Null for a type that it has no template for.
  ILock* GetLock(const DoorTypeSO* doorType) const;

 private:
  std::vector<DoorTypeRefData> _doorTypeRefDatas;

  REFLECT(LockTypeCreator, Component, FIELDS(_doorTypeRefDatas))
};

class LockUnitPool : public UnitPool<LockUnit> {
 private:
  /// A placed lock hangs in the level's scene, and would be destroyed with it.
  void OnUnitReleaseToPool(Unit& unit) override { unit.transform().SetParent(&transform()); }
};
class LockUnitTypePool : public InteractibleUnitTypePool<LockUnit, LockTypeSO> {};
class LockBodyPool : public UnitBodyPool<LockBody> {};
class LockBodyTypePool : public InteractibleBodyTypePool<LockBody, DoorTypeSO> {};
EVENT_CHANNEL(LockUnitEventChannelSO, LockUnit*);
REQUEST_CHANNEL(LockUnitReturnByLockDoorTypeEventChannelSO, LockUnit*, LockTypeSO*, DoorTypeSO*);

}  // namespace Trevanik::Kestrum::Units
