/*
 * Keeps one list of detected units for the level, which is on alert while that list holds a unit.
 * Detections, shots from weapons that raise the alarm and a revived player add to it, and a
 * refresh empties it. Listeners on units receive each new list and pass it to their target
 * controller.
 */
#include "game/level/units/Alerts.h"

#include "game/combat/weapons/Weapon.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Units {

void LevelAlertController::OnEnable() {
  Listen(_onAlertStatusRequested, [this] { return !_detectedUnits.empty(); });
  Listen(_onDetectedTargetsRequested, [this] { return _detectedUnits; });
  Listen(_onTargetDetected, &LevelAlertController::OnTargetDetected);
  Listen(_onTargetsDetected, &LevelAlertController::OnTargetsDetected);
  Listen(_onRefreshAlertSystem, &LevelAlertController::OnRefreshAlertSystem);
  Listen(_onPlayerShoot, &LevelAlertController::OnPlayerShoot);
  Listen(_onPlayerRevived, &LevelAlertController::OnPlayerRevived);
}

void LevelAlertController::OnTargetDetected(Unit* unit) {
  if (unit && AddUnique(_detectedUnits, unit)) _onAlertStatusUpdated->RaiseEvent(true, UnitList(_detectedUnits));
}

void LevelAlertController::OnTargetsDetected(const UnitList& units) {
  // Iterates over a copy, since each detection raises an event whose handlers could change the
  // caller's list.
  for (Unit* unit : UnitList(units)) OnTargetDetected(unit);
}

void LevelAlertController::OnPlayerShoot(Weapon* weapon, Unit* shooter) {
  if (weapon->triggerAlarmOnShoot) OnTargetDetected(shooter);
}

void LevelAlertController::OnRefreshAlertSystem() {
  _detectedUnits.clear();
  _onAlertStatusUpdated->RaiseEvent(false, {});
}

void LevelAlertController::OnPlayerRevived(Unit* player) {
  // Emptied first, so that the player counts as new and the alert is raised even if they had been
  // detected before.
  OnRefreshAlertSystem();
  OnTargetDetected(player);
}

void UnitAlertListener::OnEnable() {
  if (!_unitTargetController) _unitTargetController = GetComponent<UnitTargetController>();
  Listen(_onAlertStatusUpdated, &UnitAlertListener::OnAlertStatusUpdated);
}

void UnitAlertListener::OnAlertStatusUpdated(bool alerted, const UnitList& units) {
  if (alerted) {
    _unitTargetController->UpdateTargetList(units);
    // Further detections update the targets, but OnAlerted runs once until the alert is gone.
    if (!std::exchange(fighting, true)) OnAlerted();
  } else {
    _unitTargetController->RemoveAllTargets();
    if (std::exchange(fighting, false)) OnAlertGone();
  }
}

}  // namespace Trevanik::Kestrum::Units
