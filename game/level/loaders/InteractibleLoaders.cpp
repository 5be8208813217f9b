#include "game/level/loaders/InteractibleLoaders.h"

#include "game/level/loaders/LevelTables.h"

namespace Trevanik::Kestrum::Units {
namespace {

void Mount(Transform& mounted, Transform* point) {
  mounted.SetParent(point, Keep::Local);
  mounted.SetLocalPose(Vec3(0), kNoRotation);
}

}  // namespace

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
  explosive.Init(_radius, data ? static_cast<float>(data->damage) : _damage);
}

void LockUnitLoader::SetupUnit() {
  const LockUnit& lock = Take(_onLockUnitRequested->RaiseEvent(_lockType, _doorType));
  Mount(lock.transform(), _lockUnitPoint);
  if (lock.GetLock()) Mount(lock.GetLock()->Door(), _lockBodyPoint);
  lock.GetStateMachine().Idle();
}

}  // namespace Trevanik::Kestrum::Units
