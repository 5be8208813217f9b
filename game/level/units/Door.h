#pragma once

#include "framework/identity/Identity.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Units {

/// Chooses the template of a lock's door.
class DoorTypeSO : public IDSO {};

/// Chooses the pool of a lock's unit.
class LockTypeSO : public IDSO {};

/// A door that a lock keeps shut.
class ILock {
 public:
  virtual ~ILock() = default;
  /// False from the moment the door starts to open.
  virtual bool Locked() const = 0;
  /// What to place in the level.
  virtual Transform& Door() const = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  /// Destroys the door.
  virtual void Remove() = 0;

  Event<ILock*> onUnlockComplete;
};

struct TransformLockData {
  Handle<Transform> doorPart;
  Handle<Transform> unlockTransform;
  Handle<Transform> lockTransform;
  RECORD(FIELDS(doorPart, unlockTransform, lockTransform))
};

/// A door whose parts slide and turn between two authored poses.
class PositionalDoorOfLock : public Component, public ILock {
 public:
  bool Locked() const override { return _locked; }
  Transform& Door() const override { return transform(); }
  void Lock() override;
  void Unlock() override;
  void Remove() override { Destroy(&object()); }

 private:
  void Update() override;
  void Pose(float openShare);

  std::vector<TransformLockData> _transformLockDatas;
  float _unlockTime = 1;
  bool _locked = false;
  bool _unlocking = false;
  float _timer = 0;

  REFLECT(PositionalDoorOfLock, Component, FIELDS(_transformLockDatas, _unlockTime, _locked), METHODS(Lock, Unlock))
};

}  // namespace Trevanik::Kestrum::Units
