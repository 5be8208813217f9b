#pragma once

#include "engine/tween/Tween.h"
#include "game/economy/earnings/InLevelEarnings.h"
#include "game/ui/panels/PanelCommands.h"

namespace Engine {
class Text;
class UIParticles;
}  // namespace Engine

namespace Trevanik::Kestrum::UI {

class RewardedMultiplier;

/// The figure that a panel shows for a list of prices.
inline int FirstPrice(const std::vector<PricingData>& prices) { return prices.empty() ? 0 : prices.front().price; }

/// Asks what the level has earned, counts it up, and holds it until the panel pays.
class CompleteEarnCommand : public PanelCommand {
 public:
  void CommandStart() override;
  void CommandReset() override;

  /// By the needle's fixed multiplier. The shown figures stay as they are.
  void MultiplyEarnedValues();
  void CountTotalDown(float seconds);
  /// Once the panel has paid: the level's kills are not to be paid again.
  void ReportPaid() const { _onInLevelKillEarningsPaid->RaiseEvent(_bonusEarnLimbs); }

  const std::vector<PricingData>& CompletePrices() const { return _completePrices; }
  const std::vector<PricingData>& LimbKillPrices() const { return _limbKillPrices; }
  PricingData Bonus() const { return {bonusCurrencyType, _bonusPrices.GetOr(bonusCurrencyType)}; }
  int TotalEarn() const { return _totalEarn; }
  RewardedMultiplier& Multiplier() const { return *_rewardedMultiplier; }

 private:
  Routine CountUp();
  void ValueIncreaser(int valueTarget, int valueStart, Text& valueText, float duration, Ease ease, bool scaleAnimaton);

  std::vector<LimbType> _bonusEarnLimbs;
  Handle<RewardedMultiplier> _rewardedMultiplier;
  float _timeToEarnFillInSec = 1;
  float _timeToTransferTotalInSec = 1;
  Ease _earnFillEase = Ease::OutQuad;
  Ease _earnToTotalEase = Ease::OutQuad;
  Handle<Text> _killEarnText, _headShotEarnText, _bonusEarnText, _totalEarnText;
  PricingDataReturnEventChannelSO* _onLevelCompletePriceRequested = nullptr;
  PricingDataListReturnByLimbListEventChannelSO* _onInLevelLimbKillEarnRequested = nullptr;
  CurrencyTypeIntDictReturnEventChannelSO* _onInLevelBonusEarnRequested = nullptr;
  LimbListEventChannelSO* _onInLevelKillEarningsPaid = nullptr;
  CurrencyTypeSO* bonusCurrencyType = nullptr;

  std::vector<PricingData> _completePrices;
  std::vector<PricingData> _limbKillPrices;
  CurrencyAmounts _bonusPrices;
  int _totalEarn = 0;

  REFLECT(CompleteEarnCommand, PanelCommand,
          FIELDS(_bonusEarnLimbs, _rewardedMultiplier, _timeToEarnFillInSec, _timeToTransferTotalInSec, _earnFillEase,
                 _earnToTotalEase, _killEarnText, _headShotEarnText, _bonusEarnText, _totalEarnText,
                 _onLevelCompletePriceRequested, _onInLevelLimbKillEarnRequested, _onInLevelBonusEarnRequested,
                 _onInLevelKillEarningsPaid, bonusCurrencyType, _totalEarn))
};

/// The panel of a won level. Leaving it pays, advances the level and loads the menu. Its first command shows it.
class CompletePanelController : public ScriptedPanelController {
 public:
  void OpenPanel() override;
  void GetMultipleWithRewarded();
  void OnContinueClicked();

 private:
  void StartMoneyFlowAndLoadMainMenu(bool isRewarded);
  void TransferEarnedMoneyToWallet();
  void OnLoadMainMenu();

  Handle<UIParticles> _flowParticleAnimation;
  Handle<CompleteEarnCommand> _completeEarnCommand;
  VoidEventChannelSO* _onMainMenuLoad = nullptr;
  VoidEventChannelSO* _onLevelUp = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  FloatReturnEventChannelSO* _onInLevelTimerRequested = nullptr;
  VoidEventChannelSO* _onSavePlayerInLevelStatistics = nullptr;
  PricingDataListEventChannelSO* _onAddPricingDataListToPlayerWallet = nullptr;
  CurrencyValueEventChannelSO* _onAddToPlayerCurrency = nullptr;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;

  REFLECT(CompletePanelController, ScriptedPanelController,
          FIELDS(_flowParticleAnimation, _completeEarnCommand, _onMainMenuLoad, _onLevelUp, _onSave,
                 _onInLevelTimerRequested, _onSavePlayerInLevelStatistics, _onAddPricingDataListToPlayerWallet,
                 _onAddToPlayerCurrency, _onRewardedRequested),
          METHODS(GetMultipleWithRewarded, OnContinueClicked))
};

/// The panel of a won bounty. It pays nothing: the reward is claimed in the menu.
class BountyCompletePanelController : public ScriptedPanelController {
 public:
  void OpenPanel() override;
};

}  // namespace Trevanik::Kestrum::UI
