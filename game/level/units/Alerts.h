#pragma once

#include "game/level/units/UnitTargetController.h"

namespace Trevanik::Kestrum::Units {

/// Keeps the level-wide list of detected units, and tells everyone when it changes.
class LevelAlertController : public Component {
 private:
  void OnEnable() override;
  void OnTargetDetected(Unit* unit);
  void OnTargetsDetected(const UnitList& units);
  void OnPlayerShoot(Weapon* weapon, Unit* shooter);
  void OnRefreshAlertSystem();
  void OnPlayerRevived(Unit* player);

  BoolReturnEventChannelSO* _onAlertStatusRequested = nullptr;
  UnitEventChannelSO* _onTargetDetected = nullptr;
  UnitListEventChannelSO* _onTargetsDetected = nullptr;
  UnitListReturnEventChannelSO* _onDetectedTargetsRequested = nullptr;
  VoidEventChannelSO* _onRefreshAlertSystem = nullptr;
  WeaponUnitEventChannelSO* _onPlayerShoot = nullptr;
  UnitEventChannelSO* _onPlayerRevived = nullptr;
  BoolUnitListEventChannelSO* _onAlertStatusUpdated = nullptr;
  UnitList _detectedUnits;

  REFLECT(LevelAlertController, Component,
          FIELDS(_onAlertStatusRequested, _onTargetDetected, _onTargetsDetected, _onDetectedTargetsRequested,
                 _onRefreshAlertSystem, _onPlayerShoot, _onPlayerRevived, _onAlertStatusUpdated))
};

/// Turns the level's alert into one unit's targets, and tells that unit when to start and stop fighting.
class UnitAlertListener : public Component {
 public:
  /// Makes the next alert start a fight again. For a unit that takes a new body.
  void Refresh() { fighting = false; }

 protected:
  void OnEnable() override;
  virtual void OnAlertStatusUpdated(bool alerted, const UnitList& units);
  virtual void OnAlerted() = 0;
  virtual void OnAlertGone() = 0;

  Handle<UnitTargetController> _unitTargetController;  ///< The one on this object when unset.
  BoolUnitListEventChannelSO* _onAlertStatusUpdated = nullptr;
  bool fighting = false;

  REFLECT(UnitAlertListener, Component, FIELDS(_unitTargetController, _onAlertStatusUpdated))
};

}  // namespace Trevanik::Kestrum::Units
