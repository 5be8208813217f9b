/*
 * Readies cameras, drones, explosives and locks for a level: each SetupUnit asks for a unit
 * through a request channel, passes the answer to Take, then sets its starting state. Cameras and
 * drones finish in HandOverTargets, after their state machine has been started.
 */
#include "game/level/loaders/InteractibleLoaders.h"

#include "game/level/loaders/LevelTables.h"

namespace Trevanik::Kestrum::Units {
void WatcherUnitLoader::HandOverTargets(const InteractibleUnit& unit) const {
  if (_onAlertStatusRequested->RaiseEvent())
    unit.TargetController()->UpdateTargetList(_onDetectedTargetsRequested->RaiseEvent());
}

void CameraUnitLoader::SetupUnit() {
  const CameraUnit& camera = Take(_onCameraUnitRequested->RaiseEvent());
  camera.GetStateMachine().rotationAngle = _rotationAngle;
  camera.GetStateMachine().Patrol();
  HandOverTargets(camera);
}

void DroneUnitLoader::SetupUnit() {
  const DroneUnit& drone = Take(_onDroneUnitRequested->RaiseEvent());
  DroneStateMachine& machine = drone.GetStateMachine();
  machine.Idle();
  if (_patroling) machine.Patrol(_patrolData, Bind(&machine, &DroneStateMachine::Idle));
  HandOverTargets(drone);
}

void ExplosionUnitLoader::SetupUnit() {
  ExplosionUnit& explosive = Take(_onExplosionUnitRequested->RaiseEvent());
  const ExplosiveData* data =
      _explosiveDataByLevelContainer->GetExplosiveDataByLevel(_onLevelIndexRequested->RaiseEvent());
  // The table's whole-number damage wins over _damage, which serves only when the lookup answers
  // null.
  explosive.Init(_radius, data ? static_cast<float>(data->damage) : _damage);
}

void LockUnitLoader::SetupUnit() {
  const LockUnit& lock = Take(_onLockUnitRequested->RaiseEvent(_lockType, _doorType));
  lock.transform().SetParentAtOrigin(_lockUnitPoint);
  // A lock unit may carry no lock, and then only the unit itself is placed.
  if (lock.GetLock()) lock.GetLock()->Door().SetParentAtOrigin(_lockBodyPoint);
  lock.GetStateMachine().Idle();
}

}  // namespace Trevanik::Kestrum::Units
