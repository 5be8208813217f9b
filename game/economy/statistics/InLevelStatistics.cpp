/*
 * Counts what the player does in a level and hands the totals on when asked. Listeners add to one
 * shared record as shots, damage and kills are reported, while a separate timer runs between the
 * level's ready and complete events. The time enters the record only at the handing on.
 */
#include "game/economy/statistics/InLevelStatistics.h"

#include "framework/items/ItemSO.h"

namespace Trevanik::Kestrum::Statistics {

int PlayerInLevelStatisticsData::TotalUnitKillCount() const {
  int total = 0;
  for (const auto& [type, kills] : TotalUnitKill) total += kills;
  return total;
}

void InLevelTimer::OnEnable() {
  Listen(_onLevelReady, [this] { _active = true; });
  // Only stops the counting; the time reached can still be read afterwards.
  Listen(_onLevelComplete, [this] { _active = false; });
  Listen(_onInLevelTimerRequested, &InLevelTimer::Timer);
}

void InLevelTimer::Update() {
  if (_active) _timer += Time::Delta();
}

void PlayerInLevelStatistics::OnEnable() {
  Listen(_onPlayerShootComplete, &PlayerInLevelStatistics::OnPlayerShootComplete);
  Listen(_onPlayerPiercingShot, [this] { ++_playerInGameStatisticsData.PiercingShot; });
  Listen(_onPlayerOneShotMultipleKill, &PlayerInLevelStatistics::OnPlayerOneShotMultipleKill);
  Listen(_onPlayerDealDamage, &PlayerInLevelStatistics::OnPlayerDealDamage);
  Listen(_onPlayerTakeDamage, [this](float damage, auto&... /*hit*/) { OnPlayerTakeDamage(damage); });
  Listen(_onPlayerKillUnit, &PlayerInLevelStatistics::OnPlayerKillUnit);
  Listen(_onSavePlayerInLevelStatistics, &PlayerInLevelStatistics::HandOn);
  Listen(_onPlayerInLevelAccuracyRequested, &PlayerInLevelStatistics::Accuracy);
}

int PlayerInLevelStatistics::GetSourceTypeKillCount(const SourceTypeSO* sourceType) {
  return sourceType ? _playerInGameStatisticsData.GetSourceTypeKillCount(sourceType->Guid()) : 0;
}

void PlayerInLevelStatistics::OnPlayerShootComplete(bool missed) {
  PlayerInLevelStatisticsData& data = _playerInGameStatisticsData;
  ++data.UsedBullet;
  // Each shot lands in exactly one of the two, so together they grow in step with UsedBullet.
  ++(missed ? data.MissedBullet : data.CloutBullet);
}

void PlayerInLevelStatistics::OnPlayerOneShotMultipleKill() {
  ++_playerInGameStatisticsData.OneShotMultipleKill;
  // The piercing event raises this count too: one event of each kind leaves it at 2.
  ++_playerInGameStatisticsData.PiercingShot;
}

void PlayerInLevelStatistics::OnPlayerDealDamage(int damage) {
  int& total = _playerInGameStatisticsData.DamageGiven;
  total = SaturatingAdd(total, damage);
}

void PlayerInLevelStatistics::OnPlayerTakeDamage(float damage) {
  int& total = _playerInGameStatisticsData.DamageTaken;
  // The fraction is dropped per hit, before adding: two hits of 1.5 add 2, not 3.
  total = SaturatingAdd(total, TruncateToInt(damage));
}

void PlayerInLevelStatistics::OnPlayerKillUnit(const KillInfo& kill) {
  PlayerInLevelStatisticsData& data = _playerInGameStatisticsData;
  ++data.TotalUnitKill[kill.target->SourceType()->Guid()];
  // A kill without a limb counts under None, so the limb counts add up to the same total as the
  // unit counts.
  ++data.TotalLimbKill[kill.limb ? kill.limb->GetLimbType() : LimbType::None];
  if (kill.killedByExplosion) ++data.ExplosionKill;
  if (kill.item) ++data.TotalKillWithItemType[kill.item->itemType->Guid()];
  // Raised last, so that a listener reading the counts finds this kill included.
  onPlayerKillUnit.Raise(kill);
}

void PlayerInLevelStatistics::HandOn() {
  // Must come before the event, or the record would go out without the current time.
  _playerInGameStatisticsData.TimeSpend = _inLevelTimer->Timer();
  _onPlayerInLevelStatisticsReadyToSave->RaiseEvent(_playerInGameStatisticsData);
}

}  // namespace Trevanik::Kestrum::Statistics
