/*
 * Adds each finished level's record, the money spent and the level-ups to the lasting totals, and
 * copies those totals into a save record and back. Growth goes through UpdateValue, which raises
 * an event, while a restore writes the values directly and raises none. Capture and restore walk
 * the same list of pairs, so a total left off that list is missing from both.
 */
#include "game/economy/statistics/PlayerStatistics.h"

#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Statistics {
namespace {

// The saved form of the totals. A new saved total needs a field here, an entry in RECORD and a
// pair in ForEachSavedTotal.
struct PlayerStatisticsSaveData {
  CountsByGuid totalUnitKill;
  CountsByGuid totalKillWithItemType;
  CountsByLimb totalLimbKill;
  float damageTaken = 0;
  float timeSpend = 0;
  int explosionKill = 0;
  int cloutBullet = 0;
  int missedBullet = 0;
  int usedBullet = 0;
  int totalLevelComplete = 0;
  int totalItemTypeUpgrade = 0;
  // Keyed by the currency's guid, because the pointers that key the live map mean nothing in
  // another run.
  CountsByGuid totalMoneySpend;

  RECORD(FIELDS(totalUnitKill, totalKillWithItemType, totalLimbKill, damageTaken, timeSpend, explosionKill, cloutBullet,
                missedBullet, usedBullet, totalLevelComplete, totalItemTypeUpgrade, totalMoneySpend))
};

/// Calls `pair` with each live total and its saved twin. Money is apart: its keys differ.
void ForEachSavedTotal(PlayerStatisticsData& live, PlayerStatisticsSaveData& saved, auto pair) {
  // The caller's lambda sets the direction: capture assigns the right side from the left, restore
  // the left from the right.
  pair(live.totalUnitKill.value, saved.totalUnitKill);
  pair(live.totalKillWithItemType.value, saved.totalKillWithItemType);
  pair(live.totalLimbKill.value, saved.totalLimbKill);
  pair(live.damageTaken.value, saved.damageTaken);
  pair(live.timeSpend.value, saved.timeSpend);
  pair(live.explosionKill.value, saved.explosionKill);
  pair(live.cloutBullet.value, saved.cloutBullet);
  pair(live.missedBullet.value, saved.missedBullet);
  pair(live.usedBullet.value, saved.usedBullet);
  pair(live.totalLevelComplete.value, saved.totalLevelComplete);
  pair(live.totalItemTypeUpgrade.value, saved.totalItemTypeUpgrade);
}

}  // namespace

void PlayerStatistics::OnEnable() {
  Listen(_onPlayerInLevelStatisticsReadyToSave, &PlayerStatistics::AddLevel);
  Listen(_onPlayerSpendMoney,
         [this](CurrencyTypeSO* currency, int amount) { data.totalMoneySpend.UpdateValue(currency, amount); });
  // Levels are counted from this event alone; AddLevel leaves the count as it is.
  Listen(_onLevelUp, [this] { data.totalLevelComplete.UpdateValue(1); });
}

// Adds the whole record at each call, so a record handed on twice counts twice. With 5 kills
// stored for a unit type and 3 in the record, the total becomes 8 and listeners get 8 and 3. A
// type entered with 0 kills still raises its event, with 0 added.
void PlayerStatistics::AddLevel(const PlayerInLevelStatisticsData& level) {
  data.totalUnitKill.UpdateValue(level.TotalUnitKill);
  data.totalKillWithItemType.UpdateValue(level.TotalKillWithItemType);
  data.totalLimbKill.UpdateValue(level.TotalLimbKill);
  data.damageTaken.UpdateValue(static_cast<float>(level.DamageTaken));
  data.timeSpend.UpdateValue(level.TimeSpend);
  data.explosionKill.UpdateValue(level.ExplosionKill);
  data.cloutBullet.UpdateValue(level.CloutBullet);
  data.missedBullet.UpdateValue(level.MissedBullet);
  data.usedBullet.UpdateValue(level.UsedBullet);
  data.piercingShotCount.UpdateValue(level.PiercingShot);
  data.oneShotMultipleKillCount.UpdateValue(level.OneShotMultipleKill);
}

SavedState PlayerStatistics::CaptureState() {
  PlayerStatisticsSaveData saved;
  ForEachSavedTotal(data, saved, [](const auto& live, auto& twin) { twin = live; });
  // The key must not be null here, since its guid is read through the pointer.
  for (const auto& [currency, amount] : data.totalMoneySpend.value) saved.totalMoneySpend[currency->Guid()] = amount;
  return saved;
}

void PlayerStatistics::RestoreState(const Value& state) {
  // With no saved state the totals stay as they are.
  if (state.IsNone()) return;
  auto saved = FromValue<PlayerStatisticsSaveData>(state);
  // Assigns instead of adding, so a second restore does not double the totals.
  ForEachSavedTotal(data, saved, [](auto& live, const auto& twin) { live = twin; });
  for (const auto& [guid, amount] : saved.totalMoneySpend) {
    // A guid that finds no currency is skipped, so its amount is absent from the next capture too.
    // Live currencies that the save doesn't mention keep their amounts.
    if (auto* currency = IdLookup<CurrencyTypeSO>::Find(guid)) data.totalMoneySpend.value[currency] = amount;
  }
}

}  // namespace Trevanik::Kestrum::Statistics
