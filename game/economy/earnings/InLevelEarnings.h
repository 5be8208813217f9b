#pragma once

#include "framework/currency/Currency.h"
#include "game/level/units/Damage.h"

namespace Trevanik::Kestrum::Units {
class UnitTypeSO;
}
namespace Trevanik::Kestrum::Statistics {
class PlayerInLevelStatistics;
}

namespace Trevanik::Kestrum::Combats {

/// Asked with the limbs that pay.
REQUEST_CHANNEL(PricingDataListReturnByLimbListEventChannelSO, std::vector<PricingData>, const std::vector<LimbType>&);
/// Raised with the limbs that paid.
EVENT_CHANNEL(LimbListEventChannelSO, const std::vector<LimbType>&);

}  // namespace Trevanik::Kestrum::Combats

namespace Trevanik::Kestrum::Prices {

/// What one kill of a type of unit pays.
struct EnemyKillPrice {
  UnitTypeSO* unitType = nullptr;
  PricingData pricingData;

  RECORD(FIELDS(unitType, pricingData))
};

/// What a kill pays for where the shot landed.
struct LimbKillPrice {
  LimbType limbType = LimbType::None;
  PricingData pricingData;

  RECORD(FIELDS(limbType, pricingData))
};

/// A price for kills by explosion, which no earning includes.
struct ExplosionKillPrice {
  PricingData pricingData;

  RECORD(FIELDS(pricingData))
};

/// All that a level can pay.
struct EarnInLevel {
  PricingData levelCompletionReward;
  PricingData accuracyReward;  ///< Gives only the bonus's currency.
  std::vector<EnemyKillPrice> enemyKillPrices;
  std::vector<LimbKillPrice> limbKillPrices;
  ExplosionKillPrice explosionKillPrice;

  RECORD(FIELDS(levelCompletionReward, accuracyReward, enemyKillPrices, limbKillPrices, explosionKillPrice))
};

/// The earnings of the level indexes up to and including `maxLevel`.
struct EarnInLevelByLevels {
  int maxLevel = 0;
  EarnInLevel earnInLevel;

  RECORD(FIELDS(maxLevel, earnInLevel))
};

/// Earnings by range of level index.
class EarnInLevelContainerSO : public Asset {
 public:
  /// The last row serves every level beyond the table.
  const EarnInLevel& GetEarnInLevel(int level) const;
  void Validate(ContentCheck& check) const override;

 private:
  std::vector<EarnInLevelByLevels> _earnInLevelByLevels;

  REFLECT(EarnInLevelContainerSO, Asset, FIELDS(_earnInLevelByLevels))
};

/// Prices the level's statistics for the end panels, which do the paying. Each list has one price for each currency.
/// Kills that a panel of this level has paid for are not priced again: after a revive, a second panel pays only the
/// kills made since the first.
class InLevelEarnedCollector : public Component {
 public:
  PricingData OnLevelCompletePriceRequested() const { return CurrentRow().levelCompletionReward; }
  /// For accuracy and for the kills by unit type.
  CurrencyAmounts OnInLevelBonusEarnRequested() const;
  std::vector<PricingData> GetEnemyKillPrice() const;
  std::vector<PricingData> GetLimbKillPrice(const std::vector<LimbType>& whiteList) const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnPlayerKillUnit(const KillInfo& info) const;
  /// The kills by unit type, and those on these limbs, count as paid.
  void OnInLevelKillEarningsPaid(const std::vector<LimbType>& limbs);
  const EarnInLevel& CurrentRow() const;

  EarnInLevelContainerSO* _earnInLevelContainer = nullptr;
  Handle<Statistics::PlayerInLevelStatistics> _playerInLevelStatistics;
  PricingDataReturnEventChannelSO* _onLevelCompletePriceRequested = nullptr;
  CurrencyTypeIntDictReturnEventChannelSO* _onInLevelBonusEarnRequested = nullptr;
  PricingDataListReturnEventChannelSO* _onInLevelEnemyKillEarnRequested = nullptr;
  PricingDataListReturnByLimbListEventChannelSO* _onInLevelLimbKillEarnRequested = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  PricingDataStringEventChannelSO* _onIngameBonusEarnUIShow = nullptr;
  LimbListEventChannelSO* _onInLevelKillEarningsPaid = nullptr;
  OrderedMap<std::string, int> _paidUnitKills;  ///< By unit type.
  OrderedMap<LimbType, int> _paidLimbKills;

  REFLECT(InLevelEarnedCollector, Component,
          FIELDS(_earnInLevelContainer, _playerInLevelStatistics, _onLevelCompletePriceRequested,
                 _onInLevelBonusEarnRequested, _onInLevelEnemyKillEarnRequested, _onInLevelLimbKillEarnRequested,
                 _onLevelIndexRequested, _onIngameBonusEarnUIShow, _onInLevelKillEarningsPaid))
};

}  // namespace Trevanik::Kestrum::Prices
