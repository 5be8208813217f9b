/*
 * Keeps running totals that announce each addition, and the component that feeds them. Level
 * records, spending and level-ups arrive over channels and end in UpdateValue, which stores the
 * new total and then raises it with the amount added. Other code follows a total through its
 * ListenTo and RemoveFrom pair, which forward to that total's event. The totals themselves are
 * public, and writing a value directly, as a restore does, raises nothing.
 */
#pragma once

#include "framework/currency/Currency.h"
#include "framework/save/ISaveable.h"
#include "game/economy/statistics/InLevelStatistics.h"

namespace Trevanik::Kestrum::Statistics {

/// A running total.
template <class T>
struct StatisticsValue {
  // Stores before raising, so a listener that reads the value back sees the new total. Adding 5 to
  // 40 raises 45 and 5.
  void UpdateValue(T additionalValue) {
    if constexpr (std::is_integral_v<T>) {
      // Integers stop at their limit, since signed overflow is undefined. At the limit the event
      // still reports the full amount asked for, not the part that fitted.
      value = SaturatingAdd(value, additionalValue);
    } else {
      value += additionalValue;
    }
    onValueUpdated.Raise(value, additionalValue);
  }

  T value = 0;
  Event<T /*total*/, T /*added*/> onValueUpdated;
};

using StatisticsIntValue = StatisticsValue<int>;
using StatisticsFloatValue = StatisticsValue<float>;

/// A running total for each key.
template <class Key>
struct StatisticsDictionaryValue {
  void UpdateValue(const Key& key, int additionalValue) {
    const int total = SaturatingAdd(value.GetOr(key), additionalValue);
    // Creates the entry if the key is new, and comes before the event so that listeners find the
    // map up to date.
    value[key] = total;
    onValueUpdated.Raise(key, total, additionalValue);
  }
  // Raises one event for each key, not one for the map. A listener called for an early key sees
  // the later ones still without their additions, and an empty map raises nothing.
  void UpdateValue(const OrderedMap<Key, int>& additionalValues) {
    for (const auto& [key, added] : additionalValues) UpdateValue(key, added);
  }

  OrderedMap<Key, int> value;
  Event<const Key&, int /*total*/, int /*added*/> onValueUpdated;
};

/// The player's totals over all play.
struct PlayerStatisticsData {
  StatisticsDictionaryValue<std::string> totalUnitKill;
  // Has the same type as the unit kills, so the compiler won't notice if the two are swapped.
  StatisticsDictionaryValue<std::string> totalKillWithItemType;
  StatisticsDictionaryValue<LimbType> totalLimbKill;
  StatisticsIntValue piercingShotCount;         ///< Not saved.
  StatisticsIntValue oneShotMultipleKillCount;  ///< Not saved.
  // A float, although a level counts its damage as an int; AddLevel converts it.
  StatisticsFloatValue damageTaken;
  StatisticsFloatValue timeSpend;
  StatisticsIntValue explosionKill;
  // Shots that hit. Divided by usedBullet it gives the accuracy over all play, once usedBullet is
  // above 0.
  StatisticsIntValue cloutBullet;
  StatisticsIntValue missedBullet;
  StatisticsIntValue usedBullet;
  StatisticsIntValue totalLevelComplete;
  StatisticsIntValue totalItemTypeUpgrade;  ///< Saved, but nothing adds to it.
  // Keyed by the currency object itself, which is why saving has to translate the keys.
  StatisticsDictionaryValue<CurrencyTypeSO*> totalMoneySpend;
};

/// Adds up won levels and spending. It never asks for a save.
class PlayerStatistics : public Component, public ISaveable {
 public:
  SavedState CaptureState() override;
  // Listeners are not told of restored totals, so one that shows a total must read its starting
  // value from `data`.
  void RestoreState(const Value& state) override;

  // Each takes an object and its method, as Event does.
  void ListenToUnitKill(auto... who) { data.totalUnitKill.onValueUpdated.Add(who...); }
  void RemoveFromUnitKill(auto... who) { data.totalUnitKill.onValueUpdated.Remove(who...); }
  // The kill totals call a listener with the key, the new total and the amount added.
  void ListenToKillWithItemType(auto... who) { data.totalKillWithItemType.onValueUpdated.Add(who...); }
  void RemoveFromKillWithItemType(auto... who) { data.totalKillWithItemType.onValueUpdated.Remove(who...); }
  void ListenToLimbKill(auto... who) { data.totalLimbKill.onValueUpdated.Add(who...); }
  void RemoveFromLimbKill(auto... who) { data.totalLimbKill.onValueUpdated.Remove(who...); }
  // From here to the item type upgrades a listener gets two arguments, the new total and the
  // amount added, because these totals have no key.
  void ListenToPlayerDamageTaken(auto... who) { data.damageTaken.onValueUpdated.Add(who...); }
  void RemoveFromPlayerDamageTaken(auto... who) { data.damageTaken.onValueUpdated.Remove(who...); }
  void ListenToPlayerTimeSpend(auto... who) { data.timeSpend.onValueUpdated.Add(who...); }
  void RemoveFromPlayerTimeSpend(auto... who) { data.timeSpend.onValueUpdated.Remove(who...); }
  void ListenToPlayerExplosionKill(auto... who) { data.explosionKill.onValueUpdated.Add(who...); }
  void RemoveFromPlayerExplosionKill(auto... who) { data.explosionKill.onValueUpdated.Remove(who...); }
  void ListenToPlayerCloutBullet(auto... who) { data.cloutBullet.onValueUpdated.Add(who...); }
  void RemoveFromPlayerCloutBullet(auto... who) { data.cloutBullet.onValueUpdated.Remove(who...); }
  void ListenToPlayerMissedBullet(auto... who) { data.missedBullet.onValueUpdated.Add(who...); }
  void RemoveFromPlayerMissedBullet(auto... who) { data.missedBullet.onValueUpdated.Remove(who...); }
  void ListenToPlayerUsedBullet(auto... who) { data.usedBullet.onValueUpdated.Add(who...); }
  void RemoveFromPlayerUsedBullet(auto... who) { data.usedBullet.onValueUpdated.Remove(who...); }
  void ListenToPlayerTotalLevelComplete(auto... who) { data.totalLevelComplete.onValueUpdated.Add(who...); }
  void RemoveFromPlayerTotalLevelComplete(auto... who) { data.totalLevelComplete.onValueUpdated.Remove(who...); }
  void ListenToItemTypeUpgrade(auto... who) { data.totalItemTypeUpgrade.onValueUpdated.Add(who...); }
  void RemoveFromItemTypeUpgrade(auto... who) { data.totalItemTypeUpgrade.onValueUpdated.Remove(who...); }
  // Keyed again: the listener gets the currency, its total and the amount added.
  void ListenToPlayerTotalMoneySpend(auto... who) { data.totalMoneySpend.onValueUpdated.Add(who...); }
  void RemoveFromPlayerTotalMoneySpend(auto... who) { data.totalMoneySpend.onValueUpdated.Remove(who...); }

  PlayerStatisticsData data;

 private:
  void OnEnable() override;
  void AddLevel(const PlayerInLevelStatisticsData& level);

  PlayerInLevelStatisticsDataEventChannelSO* _onPlayerInLevelStatisticsReadyToSave = nullptr;
  CurrencyValueEventChannelSO* _onPlayerSpendMoney = nullptr;
  VoidEventChannelSO* _onLevelUp = nullptr;

  // `data` is not listed, because its totals travel through CaptureState and RestoreState.
  REFLECT(PlayerStatistics, Component, FIELDS(_onPlayerInLevelStatisticsReadyToSave, _onPlayerSpendMoney, _onLevelUp))
};

}  // namespace Trevanik::Kestrum::Statistics
