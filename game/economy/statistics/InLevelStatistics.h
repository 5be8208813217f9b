#pragma once

#include "game/combat/data/KillInfo.h"
#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Statistics {

using CountsByGuid = OrderedMap<std::string, int>;
using CountsByLimb = OrderedMap<LimbType, int>;

/// What the player did in one level.
struct PlayerInLevelStatisticsData {
  /// Not a number before the first shot.
  float Accuracy() const { return static_cast<float>(CloutBullet) / static_cast<float>(UsedBullet); }
  int TotalUnitKillCount() const;
  /// Enters a type that has no kills yet with 0.
  int GetSourceTypeKillCount(const std::string& sourceTypeGuid) { return TotalUnitKill[sourceTypeGuid]; }

  int OneShotMultipleKill = 0;
  int PiercingShot = 0;  ///< Multiple kills included.
  int UsedBullet = 0;
  int MissedBullet = 0;
  int CloutBullet = 0;  ///< Shots that hit.
  float TimeSpend = 0;  ///< Seconds; written when the record is handed on.
  int DamageTaken = 0;
  int DamageGiven = 0;
  int ExplosionKill = 0;
  CountsByGuid TotalUnitKill;  ///< By unit type.
  CountsByLimb TotalLimbKill;
  CountsByGuid TotalKillWithItemType;

  RECORD(FIELDS(OneShotMultipleKill, PiercingShot, UsedBullet, MissedBullet, CloutBullet, TimeSpend, DamageTaken,
                DamageGiven, ExplosionKill, TotalUnitKill, TotalLimbKill, TotalKillWithItemType))
};

EVENT_CHANNEL(PlayerInLevelStatisticsDataEventChannelSO, const PlayerInLevelStatisticsData&);

/// Measures the game time from a level's being ready to its being complete.
class InLevelTimer : public Component {
 public:
  float Timer() const { return _timer; }

 private:
  void OnEnable() override;
  void Update() override;

  VoidEventChannelSO* _onLevelReady = nullptr;
  VoidEventChannelSO* _onLevelComplete = nullptr;
  FloatReturnEventChannelSO* _onInLevelTimerRequested = nullptr;
  float _timer = 0;
  bool _active = false;

  REFLECT(InLevelTimer, Component, FIELDS(_onLevelReady, _onLevelComplete, _onInLevelTimerRequested, _timer))
};

/// Counts shots, damage and kills. Nothing resets it: each level brings its own.
class PlayerInLevelStatistics : public Component {
 public:
  const CountsByGuid& TotalUnitKill() const { return _playerInGameStatisticsData.TotalUnitKill; }
  const CountsByLimb& TotalLimbKill() const { return _playerInGameStatisticsData.TotalLimbKill; }
  int TotalExplosionKill() const { return _playerInGameStatisticsData.ExplosionKill; }
  float Accuracy() const { return _playerInGameStatisticsData.Accuracy(); }
  int GetSourceTypeKillCount(const SourceTypeSO* sourceType);

  /// Raised once the kill is counted.
  Event<const KillInfo&> onPlayerKillUnit;

 private:
  void OnEnable() override;
  void OnPlayerShootComplete(bool missed);
  void OnPlayerOneShotMultipleKill();
  void OnPlayerDealDamage(int damage);
  void OnPlayerTakeDamage(float damage);
  void OnPlayerKillUnit(const KillInfo& kill);
  void HandOn();

  Handle<InLevelTimer> _inLevelTimer;
  PlayerInLevelStatisticsData _playerInGameStatisticsData;
  UnitDamageTakeEventChannelSO* _onPlayerTakeDamage = nullptr;
  KillInfoEventChannelSO* _onPlayerKillUnit = nullptr;
  BoolEventChannelSO* _onPlayerShootComplete = nullptr;
  VoidEventChannelSO* _onSavePlayerInLevelStatistics = nullptr;
  IntEventChannelSO* _onPlayerDealDamage = nullptr;
  VoidEventChannelSO* _onPlayerPiercingShot = nullptr;
  VoidEventChannelSO* _onPlayerOneShotMultipleKill = nullptr;
  FloatReturnEventChannelSO* _onPlayerInLevelAccuracyRequested = nullptr;
  PlayerInLevelStatisticsDataEventChannelSO* _onPlayerInLevelStatisticsReadyToSave = nullptr;

  REFLECT(PlayerInLevelStatistics, Component,
          FIELDS(_inLevelTimer, _playerInGameStatisticsData, _onPlayerTakeDamage, _onPlayerKillUnit,
                 _onPlayerShootComplete, _onSavePlayerInLevelStatistics, _onPlayerDealDamage, _onPlayerPiercingShot,
                 _onPlayerOneShotMultipleKill, _onPlayerInLevelAccuracyRequested,
                 _onPlayerInLevelStatisticsReadyToSave))
};

}  // namespace Trevanik::Kestrum::Statistics
