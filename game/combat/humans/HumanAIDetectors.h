#pragma once

#include "engine/physics/Collider.h"
#include "game/combat/data/FrameAimData.h"
#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {
struct DetectionBarControllerReturnEventChannelSO;
}

namespace Trevanik::Kestrum::Humans {

/// A trigger volume that lists the units of other teams as they enter it. Leaving does not take them off the list.
class HumanAIInRangeUnitDetector : public Component, public ITriggerListener {
 public:
  /// Its object is active only while `detectable`.
  void Setup(Unit* unit, bool detectable);
  void Release();
  void SendAllDetectedTargetsToAlert();

  const UnitList& DetectedTargets() const { return _detectedTargets; }
  bool Detecting() const { return !_detectedTargets.empty(); }

  float timeToDetect = 5;  ///< Seconds to fill the detection bar.
  UnitEventChannelSO* onTargetDetected = nullptr;
  DetectionBarControllerReturnEventChannelSO* onDetectionBarControllerRequested = nullptr;

 private:
  void OnTriggerEnter(Collider& other) override;

  UnitListEventChannelSO* _onTargetsDetected = nullptr;
  Handle<Unit> _unit;
  bool _detectable = false;
  UnitList _detectedTargets;

  REFLECT(HumanAIInRangeUnitDetector, Component,
          FIELDS(timeToDetect, onTargetDetected, _onTargetsDetected, onDetectionBarControllerRequested))
};

/// Reports whoever, of another team, shoots close by its unit.
class HumanAIDamageSourceUnitDetector : public DamageSourceDetector {
 public:
  void Setup(Unit* unit);
  ISource* GetSource() const override;
  void OnHit(IDamageSource& damageSource) override;
  void OnTargetDetected(Unit* unit) { _onTargetDetected->RaiseEvent(unit); }

 private:
  UnitEventChannelSO* _onTargetDetected = nullptr;
  Handle<Unit> _unit;

  REFLECT(HumanAIDamageSourceUnitDetector, DamageSourceDetector, FIELDS(_onTargetDetected))
};

}  // namespace Trevanik::Kestrum::Humans
