#pragma once

#include "game/economy/missions/Quest.h"
#include "game/economy/statistics/InLevelStatistics.h"

namespace Trevanik::Kestrum::Quests {

/// Counts one currency on its way into or out of the wallet, and never beyond the target.
class CurrencyQuest : public TotalAmountQuest {
 protected:
  void OnMoneyMoved(CurrencyTypeSO* currency, int amount);

 private:
  virtual PricingData Goal() const = 0;
  int Target() const override { return Goal().price; }
};

/// Earn money, from any source.
class EarnCurrencyQuest : public CurrencyQuest {
  void OnEnable() override { Listen(_onPlayerEarnedMoney, &EarnCurrencyQuest::OnMoneyMoved); }
  PricingData Goal() const override { return _currencyToEarn; }

  PricingData _currencyToEarn;
  CurrencyValueEventChannelSO* _onPlayerEarnedMoney = nullptr;

  REFLECT(EarnCurrencyQuest, CurrencyQuest, FIELDS(_currencyToEarn, _onPlayerEarnedMoney))
};

/// Spend money.
class SpendCurrencyQuest : public CurrencyQuest {
  void OnEnable() override { Listen(_onPlayerSpendMoney, &SpendCurrencyQuest::OnMoneyMoved); }
  PricingData Goal() const override { return _currencyToSpend; }

  PricingData _currencyToSpend;
  CurrencyValueEventChannelSO* _onPlayerSpendMoney = nullptr;

  REFLECT(SpendCurrencyQuest, CurrencyQuest, FIELDS(_currencyToSpend, _onPlayerSpendMoney))
};

/// Win levels.
class CompleteMissionQuest : public TotalAmountQuest {
  void OnEnable() override;
  int Target() const override { return _totalMissionToComplete; }

  int _totalMissionToComplete = 5;
  VoidEventChannelSO* _onLevelUp = nullptr;

  REFLECT(CompleteMissionQuest, TotalAmountQuest, FIELDS(_totalMissionToComplete, _onLevelUp))
};

/// Counts something in the record of each level that is won.
class LevelStatisticsQuest : public TotalAmountQuest {
 protected:
  using LevelRecord = Statistics::PlayerInLevelStatisticsData;

 private:
  void OnEnable() override;
  virtual int AmountIn(const LevelRecord& level) const = 0;

  Statistics::PlayerInLevelStatisticsDataEventChannelSO* _onPlayerInLevelStatisticsReadyToSave = nullptr;

  REFLECT(LevelStatisticsQuest, TotalAmountQuest, FIELDS(_onPlayerInLevelStatisticsReadyToSave))
};

/// Deal damage.
class DamageDealQuest : public LevelStatisticsQuest {
  int Target() const override { return _totalDamageToDeal; }
  int AmountIn(const LevelRecord& level) const override { return level.DamageGiven; }

  int _totalDamageToDeal = 500;

  REFLECT(DamageDealQuest, LevelStatisticsQuest, FIELDS(_totalDamageToDeal))
};

/// Take damage.
class DamageTakenQuest : public LevelStatisticsQuest {
  int Target() const override { return _totalDamageToTake; }
  int AmountIn(const LevelRecord& level) const override { return level.DamageTaken; }

  int _totalDamageToTake = 500;

  REFLECT(DamageTakenQuest, LevelStatisticsQuest, FIELDS(_totalDamageToTake))
};

/// Kill two or more with one shot.
class OneShotMultipleKillQuest : public LevelStatisticsQuest {
  int Target() const override { return _oneShotMultipleKillCount; }
  int AmountIn(const LevelRecord& level) const override { return level.OneShotMultipleKill; }

  int _oneShotMultipleKillCount = 5;

  REFLECT(OneShotMultipleKillQuest, LevelStatisticsQuest, FIELDS(_oneShotMultipleKillCount))
};

/// Shoot through one target into another.
class PiercingShotQuest : public LevelStatisticsQuest {
  int Target() const override { return _piercingShotCount; }
  int AmountIn(const LevelRecord& level) const override { return level.PiercingShot; }

  int _piercingShotCount = 5;

  REFLECT(PiercingShotQuest, LevelStatisticsQuest, FIELDS(_piercingShotCount))
};

/// Kill anything.
class TotalKillQuest : public LevelStatisticsQuest {
  int Target() const override { return _totalUnitKill; }
  int AmountIn(const LevelRecord& level) const override { return level.TotalUnitKillCount(); }

  int _totalUnitKill = 50;

  REFLECT(TotalKillQuest, LevelStatisticsQuest, FIELDS(_totalUnitKill))
};

/// Kill with one type of weapon; with any when it is left out.
class TotalKillByItemTypeQuest : public TotalKillQuest {
  int AmountIn(const LevelRecord& level) const override;

  Handle<ItemTypeSO> _itemType;

  REFLECT(TotalKillByItemTypeQuest, TotalKillQuest, FIELDS(_itemType))
};

/// Kill by hitting one limb; any when it is left out.
class TotalKillByLimbTypeQuest : public TotalKillQuest {
  int AmountIn(const LevelRecord& level) const override;

  LimbType _limbType = LimbType::None;

  REFLECT(TotalKillByLimbTypeQuest, TotalKillQuest, FIELDS(_limbType))
};

/// Kill one type of unit; any when it is left out.
class TotalKillByUnitTypeQuest : public TotalKillQuest {
  int AmountIn(const LevelRecord& level) const override;

  Handle<UnitTypeSO> _unitType;

  REFLECT(TotalKillByUnitTypeQuest, TotalKillQuest, FIELDS(_unitType))
};

}  // namespace Trevanik::Kestrum::Quests
