/*
 * Turns a level's kill counts and accuracy into amounts of currency. A request for kill prices
 * finds the table row of the current level index, multiplies each price by the kills not yet paid
 * for, and sums the results by currency. What has been paid is kept as a snapshot of the kill
 * totals. A panel therefore has to ask for its prices before it reports them paid: in the other
 * order, the same kills would come to nothing.
 */
#include "game/economy/earnings/InLevelEarnings.h"

#include "engine/content/ContentCheck.h"
#include "game/economy/statistics/InLevelStatistics.h"
#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Prices {
namespace {

/// A level without shots has no accuracy, and falls through to the lowest band.
int AccuracyBonus(float accuracy) {
  // Each bound belongs to its own band and the highest is tested first, so 0.8 and 0.95 both give
  // 50, and only a full 1 gives 100.
  if (accuracy >= 1) return 100;
  if (accuracy >= 0.8f) return 50;
  if (accuracy >= 0.6f) return 40;
  if (accuracy >= 0.4f) return 30;
  return 20;
}

// With 5 kills of which 3 are paid, 2 are left. The floor of 0 keeps a paid count above the total
// from taking money away.
int Unpaid(int kills, int paid) { return std::max(kills - paid, 0); }

// Adds to what the currency already holds, so rows that share a currency end up in one entry: 100
// held and 3 kills at 50 make 250. No kills still leave an entry for the currency.
void AddKills(CurrencyAmounts& earnings, PricingData each, int kills) {
  int& amount = earnings[each.currencyType];
  amount = TruncateToInt(amount + static_cast<double>(each.price) * kills);
}

std::vector<PricingData> AsPrices(const CurrencyAmounts& earnings) {
  std::vector<PricingData> prices;
  for (const auto& [currency, amount] : earnings) prices.push_back({currency, amount});
  return prices;
}

}  // namespace

const EarnInLevel& EarnInLevelContainerSO::GetEarnInLevel(int level) const {
  for (const EarnInLevelByLevels& row : _earnInLevelByLevels) {
    // The first row that reaches the level wins, which is why the rows must rise. With maxLevel 5
    // and 10, level 5 takes the first row, 6 the second, and 11 falls to the line below.
    if (row.maxLevel >= level) return row.earnInLevel;
  }
  return _earnInLevelByLevels.at(_earnInLevelByLevels.size() - 1).earnInLevel;
}

void EarnInLevelContainerSO::Validate(ContentCheck& check) const {
  check.Require(!_earnInLevelByLevels.empty(), "_earnInLevelByLevels", "at least one row");
  check.Require(std::ranges::is_sorted(_earnInLevelByLevels, {}, &EarnInLevelByLevels::maxLevel),
                "_earnInLevelByLevels", "a rising maxLevel");
}

void InLevelEarnedCollector::Awake() {
  ListenForLife(_playerInLevelStatistics->onPlayerKillUnit, &InLevelEarnedCollector::OnPlayerKillUnit);
}

void InLevelEarnedCollector::OnEnable() {
  Listen(_onLevelCompletePriceRequested, &InLevelEarnedCollector::OnLevelCompletePriceRequested);
  Listen(_onInLevelBonusEarnRequested, &InLevelEarnedCollector::OnInLevelBonusEarnRequested);
  Listen(_onInLevelEnemyKillEarnRequested, &InLevelEarnedCollector::GetEnemyKillPrice);
  Listen(_onInLevelLimbKillEarnRequested, &InLevelEarnedCollector::GetLimbKillPrice);
  Listen(_onInLevelKillEarningsPaid, &InLevelEarnedCollector::OnInLevelKillEarningsPaid);
}

void InLevelEarnedCollector::OnInLevelKillEarningsPaid(const std::vector<LimbType>& limbs) {
  // Totals replace the old snapshot instead of adding to it, because they already include the
  // kills paid earlier. Limbs that are not in the list keep their former paid count, so their
  // kills can still be priced.
  _paidUnitKills = _playerInLevelStatistics->TotalUnitKill();
  for (const LimbType limb : limbs) _paidLimbKills[limb] = _playerInLevelStatistics->TotalLimbKill().GetOr(limb);
}

CurrencyAmounts InLevelEarnedCollector::OnInLevelBonusEarnRequested() const {
  const EarnInLevel& row = CurrentRow();
  // The bonus starts from the accuracy amount, and kill prices in the same currency join it:
  // accuracy 0.85 and 2 unpaid kills at 10 give 50 + 20 = 70.
  CurrencyAmounts bonus{{row.accuracyReward.currencyType, AccuracyBonus(_playerInLevelStatistics->Accuracy())}};
  for (const auto& [unitType, each] : row.enemyKillPrices) {
    const int paid = unitType ? _paidUnitKills.GetOr(unitType->Guid()) : 0;
    AddKills(bonus, each, Unpaid(_playerInLevelStatistics->GetSourceTypeKillCount(unitType), paid));
  }
  return bonus;
}

std::vector<PricingData> InLevelEarnedCollector::GetEnemyKillPrice() const {
  const EarnInLevel& row = CurrentRow();
  CurrencyAmounts earnings;
  for (const auto& [guid, kills] : _playerInLevelStatistics->TotalUnitKill()) {
    for (const auto& [unitType, each] : row.enemyKillPrices) {
      // Kills are counted by GUID while rows hold the type itself, so the two meet here. Kills of
      // a type without a row earn nothing.
      if (unitType->Guid() == guid) AddKills(earnings, each, Unpaid(kills, _paidUnitKills.GetOr(guid)));
    }
  }
  return AsPrices(earnings);
}

std::vector<PricingData> InLevelEarnedCollector::GetLimbKillPrice(const std::vector<LimbType>& whiteList) const {
  const EarnInLevel& row = CurrentRow();
  CurrencyAmounts earnings;
  for (const auto& [limb, kills] : _playerInLevelStatistics->TotalLimbKill()) {
    if (!Contains(whiteList, limb)) continue;
    for (const auto& [limbType, each] : row.limbKillPrices) {
      if (limbType == limb) AddKills(earnings, each, Unpaid(kills, _paidLimbKills.GetOr(limb)));
    }
  }
  return AsPrices(earnings);
}

void InLevelEarnedCollector::OnPlayerKillUnit(const KillInfo& info) const {
  for (const auto& [unitType, each] : CurrentRow().enemyKillPrices) {
    if (SameGuid(unitType, info.target->SourceType())) {
      // Shows the price of this one kill and stops at the first matching row. No count changes
      // here.
      return _onIngameBonusEarnUIShow->RaiseEvent(each, unitType->displayName);
    }
  }
}

const EarnInLevel& InLevelEarnedCollector::CurrentRow() const {
  // The level index is asked for on every call and not stored, so a price always follows the
  // current level.
  return _earnInLevelContainer->GetEarnInLevel(_onLevelIndexRequested->RaiseEvent());
}

}  // namespace Trevanik::Kestrum::Prices
