/*
 * Serves unit requests from pools and returns the units when a level ends. OnEnable ties each
 * request channel to Spawn or SpawnLock, which record what they hand out in _cachedUnits;
 * OnDeactivateAndReleaseAllUnits empties that list again. The player is asked for by channel and
 * only deactivated, since neither spawn method supplies it.
 */
#include "game/level/loaders/UnitSpawner.h"

#include "game/combat/enemies/EnemyAIUnit.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/interactibles/Chest.h"
#include "game/combat/interactibles/DoorLock.h"
#include "game/combat/interactibles/Drone.h"
#include "game/combat/interactibles/Explosive.h"
#include "game/combat/interactibles/SecurityCamera.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/targets/TargetAI.h"

namespace Trevanik::Kestrum::Units {

// The return type is deduced, so this definition must stand above the lambdas in OnEnable that
// call it.
template <class UnitPool, class Bodies>
auto* UnitSpawner::Spawn(UnitPool& units, Bodies& bodies) {
  auto* unit = units.GetUnit();
  // Returns the typed null pointer, since a bare nullptr would break the deduction of auto*.
  if (!unit) return unit;
  _cachedUnits.push_back(unit);
  if (auto* body = bodies.GetBody()) unit->IntegrateBody(body, false);
  return unit;
}

void UnitSpawner::OnEnable() {
  Listen(_onEnemyAIUnitRequested, [this] { return Spawn(*_enemyAIPool, *_humanBodyPool); });
  Listen(_onBossAIUnitRequested, [this] { return Spawn(*_bossAIPool, *_humanBodyPool); });
  Listen(_onTargetAIUnitRequested, [this] { return Spawn(*_targetAIPool, *_humanBodyPool); });
  Listen(_onDroneUnitRequested, [this] { return Spawn(*_droneUnitPool, *_droneBodyPool); });
  Listen(_onCameraUnitRequested, [this] { return Spawn(*_cameraUnitPool, *_cameraBodyPool); });
  Listen(_onExplosionUnitRequested, [this] { return Spawn(*_explosionUnitPool, *_explosionBodyPool); });
  Listen(_onChestUnitRequested, [this] { return Spawn(*_chestUnitPool, *_chestBodyPool); });
  Listen(_onLockUnitRequested, &UnitSpawner::SpawnLock);
  Listen(_onDeactivateAndReleaseAllUnits, &UnitSpawner::OnDeactivateAndReleaseAllUnits);
}

LockUnit* UnitSpawner::SpawnLock(LockTypeSO* lockType, DoorTypeSO* doorType) {
  LockUnit* unit = _lockUnitTypePool->GetUnit(*lockType);
  if (!unit) return nullptr;
  _cachedUnits.push_back(unit);
  unit->SetLock(_lockTypeCreator->GetLock(doorType));
  return unit;
}

void UnitSpawner::OnDeactivateAndReleaseAllUnits() {
  if (Unit* player = _onPlayerUnitRequested->RaiseEvent()) player->Deactivate();
  while (!_cachedUnits.empty()) {
    Unit* unit = _cachedUnits.back();
    // Taken off the list before the null check, or a vanished unit would keep the loop going for
    // ever.
    _cachedUnits.pop_back();
    if (!unit) continue;  // It stood under an object of the level, and went with it.
    unit->Deactivate();
    unit->ReleaseToPool();
  }
}

}  // namespace Trevanik::Kestrum::Units
