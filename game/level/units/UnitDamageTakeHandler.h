#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {

/// Asks for the health bar and the floating damage numbers of a body that is not the player's.
class UnitDamageTakeHandler : public Component {
 public:
  void Setup(Unit* unit, bool isPlayer);
  void Release();
  Transform* HeadhShotPoint() const { return _headShotTransform; }

 private:
  void OnTookDamage(float damage, ILimb* limb);

  Handle<Transform> _headShotTransform;
  Handle<Transform> _hitTextTransform;
  IntTransformEventChannelSO* _onHitTextNeeded = nullptr;
  TransformEventChannelSO* _onHeadshotTextNeeded = nullptr;
  UnitTransformEventChannelSO* _onHealthBarRequestedAndSetup = nullptr;
  Handle<Unit> _unit;

  REFLECT(UnitDamageTakeHandler, Component,
          FIELDS(_headShotTransform, _hitTextTransform, _onHitTextNeeded, _onHeadshotTextNeeded,
                 _onHealthBarRequestedAndSetup))
};

}  // namespace Trevanik::Kestrum::Units
