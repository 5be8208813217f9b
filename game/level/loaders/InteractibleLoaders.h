/*
 * Gives each kind of machine or object a loader that fetches its unit and keeps hold of it. A
 * concrete SetupUnit raises its request channel and hands the answer to Take, which stores the
 * unit, initializes it and returns it with its own type for further setup. Loaders of watching
 * machines add a last step, HandOverTargets, that passes on targets already detected. GetUnit
 * serves whoever needs the loaded unit later, such as phase conditions and introductions.
 */
#pragma once

#include "game/combat/interactibles/Chest.h"
#include "game/combat/interactibles/DoorLock.h"
#include "game/combat/interactibles/Drone.h"
#include "game/combat/interactibles/Explosive.h"
#include "game/combat/interactibles/SecurityCamera.h"
#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::Units {

class ExplosiveDataByLevelContainer;

/// The loader of a machine or an object.
class InteractibleUnitLoader : public UnitLoader {
 public:
  // Holds no unit until SetupUnit has gone through Take.
  Unit* GetUnit() const override { return _unit; }

 protected:
  /// Keeps, places and readies what the spawner answered.
  template <class T>
  T& Take(T* unit) {
    // Stored as a Unit but returned as T, so T must derive from Unit, and callers keep access to
    // its own state machine or lock.
    _unit = unit;
    Initialize(*_unit);
    return *unit;
  }

 private:
  Handle<Unit> _unit;
};

/// The loader of a machine that watches: in a level that is alerted already, it is told whom.
class WatcherUnitLoader : public InteractibleUnitLoader {
 protected:
  // Raises the target request only when the alert request answers true; otherwise the unit's
  // target list is left alone.
  void HandOverTargets(const InteractibleUnit& unit) const;

 private:
  BoolReturnEventChannelSO* _onAlertStatusRequested = nullptr;
  UnitListReturnEventChannelSO* _onDetectedTargetsRequested = nullptr;

  REFLECT(WatcherUnitLoader, InteractibleUnitLoader, FIELDS(_onAlertStatusRequested, _onDetectedTargetsRequested))
};

class CameraUnitLoader : public WatcherUnitLoader {
 public:
  void SetupUnit() override;
  AssetReference UnitUniqueRef() const override { return _camUnitRef; }

 private:
  float _rotationAngle = 50;
  AssetReference _camUnitRef;
  CameraUnitReturnEventChannelSO* _onCameraUnitRequested = nullptr;

  REFLECT(CameraUnitLoader, WatcherUnitLoader, FIELDS(_rotationAngle, _camUnitRef, _onCameraUnitRequested))
};

class DroneUnitLoader : public WatcherUnitLoader {
 public:
  void SetupUnit() override;
  AssetReference UnitUniqueRef() const override { return _droneUnitRef; }

 private:
  AssetReference _droneUnitRef;
  bool _patroling = false;
  // Used only when _patroling is true.
  PatrolData _patrolData;
  DroneUnitReturnEventChannelSO* _onDroneUnitRequested = nullptr;

  REFLECT(DroneUnitLoader, WatcherUnitLoader, FIELDS(_droneUnitRef, _patroling, _patrolData, _onDroneUnitRequested))
};

class ChestUnitLoader : public InteractibleUnitLoader {
 public:
  void SetupUnit() override { Take(_onChestUnitRequested->RaiseEvent()); }
  AssetReference UnitUniqueRef() const override { return _chestUnitRef; }

 private:
  AssetReference _chestUnitRef;
  ChestUnitReturnEventChannelSO* _onChestUnitRequested = nullptr;

  REFLECT(ChestUnitLoader, InteractibleUnitLoader, FIELDS(_chestUnitRef, _onChestUnitRequested))
};

class ExplosionUnitLoader : public InteractibleUnitLoader {
 public:
  void SetupUnit() override;

 private:
  float _radius = 10;
  ExplosiveDataByLevelContainer* _explosiveDataByLevelContainer = nullptr;
  float _damage = 100;  ///< For an empty table.
  ExplosionUnitReturnEventChannelSO* _onExplosionUnitRequested = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;

  REFLECT(ExplosionUnitLoader, InteractibleUnitLoader,
          FIELDS(_radius, _explosiveDataByLevelContainer, _damage, _onExplosionUnitRequested, _onLevelIndexRequested))
};

class LockUnitLoader : public InteractibleUnitLoader {
 public:
  void SetupUnit() override;
  AssetReference UnitUniqueRef() const override { return _LockUnitRef; }

 private:
  AssetReference _LockUnitRef;
  // Both types go out with the request: the lock type picks the pooled unit, the door type picks
  // the lock set on it.
  LockTypeSO* _lockType = nullptr;
  DoorTypeSO* _doorType = nullptr;
  Handle<Transform> _lockUnitPoint;
  Handle<Transform> _lockBodyPoint;  ///< Where the door goes.
  LockUnitReturnByLockDoorTypeEventChannelSO* _onLockUnitRequested = nullptr;

  REFLECT(LockUnitLoader, InteractibleUnitLoader,
          FIELDS(_LockUnitRef, _lockType, _doorType, _lockUnitPoint, _lockBodyPoint, _onLockUnitRequested))
};

}  // namespace Trevanik::Kestrum::Units
