/*
 * Declares the component that turns request channels into pooled units. Loaders raise a channel,
 * the matching pool supplies a unit, a second pool supplies its body, and the unit goes back as
 * the channel's answer. Locks take another way: a lock type selects the unit and a door type the
 * lock put on it. Whatever is handed out stays listed until the release channel sends it all back
 * to the pools.
 */
#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Humans {

class EnemyAIUnit;
class EnemyAIUnitPool;
class HumanBodyPool;
class TargetAIUnit;
class TargetAIUnitPool;
struct PlayerUnitReturnEventChannelSO;

REQUEST_CHANNEL(EnemyAIUnitReturnEventChannelSO, EnemyAIUnit*);
REQUEST_CHANNEL(TargetAIUnitReturnEventChannelSO, TargetAIUnit*);

}  // namespace Trevanik::Kestrum::Humans

namespace Trevanik::Kestrum::Units {

class CameraBodyPool;
class CameraUnitPool;
class ChestBodyPool;
class ChestUnitPool;
class DroneBodyPool;
class DroneUnitPool;
class ExplosionBodyPool;
class ExplosionUnitPool;
class DoorTypeSO;
class LockTypeCreator;
class LockTypeSO;
class LockUnit;
class LockUnitTypePool;
struct CameraUnitReturnEventChannelSO;
struct ChestUnitReturnEventChannelSO;
struct DroneUnitReturnEventChannelSO;
struct ExplosionUnitReturnEventChannelSO;
struct LockUnitReturnByLockDoorTypeEventChannelSO;

/// Answers the loaders' requests with a pooled unit in a pooled body, and takes them all back when a level is left.
class UnitSpawner : public Component {
  void OnEnable() override;
  // Declared with a deduced return type and defined in the source file, so only code there can
  // call it.
  template <class UnitPool, class Bodies>
  auto* Spawn(UnitPool& units, Bodies& bodies);
  LockUnit* SpawnLock(LockTypeSO* lockType, DoorTypeSO* doorType);
  void OnDeactivateAndReleaseAllUnits();

  Handle<EnemyAIUnitPool> _enemyAIPool;
  // Bosses come from a pool of their own, though of the same class as the enemies' pool, and share
  // the human bodies with enemies and targets.
  Handle<EnemyAIUnitPool> _bossAIPool;
  Handle<TargetAIUnitPool> _targetAIPool;
  Handle<HumanBodyPool> _humanBodyPool;
  Handle<DroneUnitPool> _droneUnitPool;
  Handle<DroneBodyPool> _droneBodyPool;
  Handle<CameraUnitPool> _cameraUnitPool;
  Handle<CameraBodyPool> _cameraBodyPool;
  Handle<ExplosionUnitPool> _explosionUnitPool;
  Handle<ExplosionBodyPool> _explosionBodyPool;
  Handle<ChestUnitPool> _chestUnitPool;
  Handle<ChestBodyPool> _chestBodyPool;
  Handle<LockUnitTypePool> _lockUnitTypePool;
  Handle<LockTypeCreator> _lockTypeCreator;
  EnemyAIUnitReturnEventChannelSO* _onEnemyAIUnitRequested = nullptr;
  // Shares its channel type with the enemy request, so the two fields must point at different
  // channel objects to stay apart.
  EnemyAIUnitReturnEventChannelSO* _onBossAIUnitRequested = nullptr;
  TargetAIUnitReturnEventChannelSO* _onTargetAIUnitRequested = nullptr;
  DroneUnitReturnEventChannelSO* _onDroneUnitRequested = nullptr;
  CameraUnitReturnEventChannelSO* _onCameraUnitRequested = nullptr;
  ExplosionUnitReturnEventChannelSO* _onExplosionUnitRequested = nullptr;
  ChestUnitReturnEventChannelSO* _onChestUnitRequested = nullptr;
  LockUnitReturnByLockDoorTypeEventChannelSO* _onLockUnitRequested = nullptr;
  VoidEventChannelSO* _onDeactivateAndReleaseAllUnits = nullptr;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  // Units handed out by Spawn and SpawnLock and not yet released; entries can turn null in the
  // meantime.
  UnitList _cachedUnits;

  REFLECT(UnitSpawner, Component,
          FIELDS(_enemyAIPool, _bossAIPool, _targetAIPool, _humanBodyPool, _droneUnitPool, _droneBodyPool,
                 _cameraUnitPool, _cameraBodyPool, _explosionUnitPool, _explosionBodyPool, _chestUnitPool,
                 _chestBodyPool, _lockUnitTypePool, _lockTypeCreator, _onEnemyAIUnitRequested, _onBossAIUnitRequested,
                 _onTargetAIUnitRequested, _onDroneUnitRequested, _onCameraUnitRequested, _onExplosionUnitRequested,
                 _onChestUnitRequested, _onLockUnitRequested, _onDeactivateAndReleaseAllUnits, _onPlayerUnitRequested))
};

}  // namespace Trevanik::Kestrum::Units
