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

/// Answers the loaders' requests with a pooled unit in a pooled body, and takes them all back when a level is left.
class UnitSpawner : public Component {
  void OnEnable() override;
  template <class UnitPool, class Bodies>
  auto* Spawn(UnitPool& units, Bodies& bodies);
  void OnDeactivateAndReleaseAllUnits();

  Handle<EnemyAIUnitPool> _enemyAIPool;
  Handle<EnemyAIUnitPool> _bossAIPool;
  Handle<TargetAIUnitPool> _targetAIPool;
  Handle<HumanBodyPool> _humanBodyPool;
  EnemyAIUnitReturnEventChannelSO* _onEnemyAIUnitRequested = nullptr;
  EnemyAIUnitReturnEventChannelSO* _onBossAIUnitRequested = nullptr;
  TargetAIUnitReturnEventChannelSO* _onTargetAIUnitRequested = nullptr;
  VoidEventChannelSO* _onDeactivateAndReleaseAllUnits = nullptr;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;
  UnitList _cachedUnits;

  REFLECT(UnitSpawner, Component,
          FIELDS(_enemyAIPool, _bossAIPool, _targetAIPool, _humanBodyPool, _onEnemyAIUnitRequested,
                 _onBossAIUnitRequested, _onTargetAIUnitRequested, _onDeactivateAndReleaseAllUnits,
                 _onPlayerUnitRequested))
};

}  // namespace Trevanik::Kestrum::Units
