#pragma once

#include "framework/items/ItemSO.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/economy/earnings/InLevelEarnings.h"
#include "game/ui/panels/PanelCommands.h"

namespace Engine {
class Text;
}

namespace Trevanik::Kestrum::Util {
class WarningButtonHandler;
}

namespace Trevanik::Kestrum::UI {

/// Pays what the kills before the failure earned, and counts it up: the player keeps it whatever comes next, so it is
/// paid and saved as the panel shows it, before the count, also when the game closes on the panel.
class FailEarnCommand : public PanelCommand {
 public:
  void CommandStart() override;
  void CommandReset() override;

 private:
  Routine CountUp();
  void ShowShares(float parts, float total) const;
  void Pay();

  std::vector<LimbType> _bonusEarnLimbs;
  float _timeToEarnFillInSec = 1;
  float _timeToTransferTotalInSec = 1;
  float _timeToHoldInSec = 0.5f;
  Handle<Text> _killEarnText, _bonusEarnText, _totalEarnText;
  PricingDataListReturnEventChannelSO* _onInLevelEnemyKillEarnRequested = nullptr;
  PricingDataListReturnByLimbListEventChannelSO* _onInLevelLimbKillEarnRequested = nullptr;
  PricingDataListEventChannelSO* _onAddPricingDataListToPlayerWallet = nullptr;
  LimbListEventChannelSO* _onInLevelKillEarningsPaid = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  std::vector<PricingData> _enemyKillPrices;
  std::vector<PricingData> _limbKillPrices;

  REFLECT(FailEarnCommand, PanelCommand,
          FIELDS(_bonusEarnLimbs, _timeToEarnFillInSec, _timeToTransferTotalInSec, _timeToHoldInSec, _killEarnText,
                 _bonusEarnText, _totalEarnText, _onInLevelEnemyKillEarnRequested, _onInLevelLimbKillEarnRequested,
                 _onAddPricingDataListToPlayerWallet, _onInLevelKillEarningsPaid, _onSave))
};

/// Offers the revive for a kit when the player has one, and otherwise for a video.
class FailReviveButtonInteractionCommand : public PanelCommand {
 public:
  void CommandStart() override;
  void CommandReset() override;

 private:
  Handle<WarningButtonHandler> _warningButtonHandler;
  ItemSO* _reviveKitItem = nullptr;
  BoolReturnItemStackEventChannelSO* _hasEnoughItemStack = nullptr;

  REFLECT(FailReviveButtonInteractionCommand, PanelCommand,
          FIELDS(_warningButtonHandler, _reviveKitItem, _hasEnoughItemStack))
};

/// The panel of a lost level: restart, or revive.
class FailPanelController : public ScriptedPanelController {
 public:
  void SetLevelType(LevelType levelType) { _levelType = levelType; }
  void OpenPanel() override;
  void ClosePanel() override;

  void OnRestartClick();
  void OnPlayerReviveWithKit() { _onPlayerRevive->RaiseEvent(); }
  void OnPlayerReviveWithRewarded();

 private:
  void Restart();
  void ReviveRewardedComplete();

  ItemSO* _reviveKitItem = nullptr;
  IntReturnEventChannelSO* _onCurrentStageIndexRequested = nullptr;
  VoidEventChannelSO* _onPlayerRevive = nullptr;
  VoidEventChannelSO* _onLevelRestart = nullptr;
  ItemStackEventChannelSO* _rewardItemEvent = nullptr;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  VoidEventChannelSO* _onLevelCompeltePanelOpen = nullptr;
  VoidEventChannelSO* _onBountyLevelRestart = nullptr;
  LevelType _levelType = LevelType::Simple;
  bool _isOpen = false;

  REFLECT(FailPanelController, ScriptedPanelController,
          FIELDS(_reviveKitItem, _onCurrentStageIndexRequested, _onPlayerRevive, _onLevelRestart, _rewardItemEvent,
                 _onRewardedRequested, _onLevelCompeltePanelOpen, _onBountyLevelRestart),
          METHODS(OnRestartClick, OnPlayerReviveWithKit, OnPlayerReviveWithRewarded))
};

}  // namespace Trevanik::Kestrum::UI
