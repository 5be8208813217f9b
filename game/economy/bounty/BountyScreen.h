#pragma once

#include "engine/ui/Widgets.h"
#include "framework/audio/AudioEvent.h"
#include "game/economy/bounty/BountyProgress.h"

namespace Trevanik::Kestrum::Bounty {

/// A panel that pays one reward each time it is opened: as it is, or doubled for a video. Paying closes it.
class RewardClaimPanel : public Component {
 public:
  void TriggerRewarded();
  void AddPriceToInventoryWithRewardedBonus() { AddPriceToInventory(2); }
  void AddPriceToInventoryWithoutRewardedBonus() { AddPriceToInventory(1); }

 protected:
  void Open(PricingData price);
  /// Has the payment saved together with whatever stops it from being offered again.
  virtual void OnPaid(PricingData paid) = 0;

 private:
  void AddPriceToInventory(int multiplier);
  Tween FadeTo(float alpha) const;

  Handle<CanvasGroup> _canvasGroup;
  Handle<Text> _priceText;
  Handle<UIParticles> _moneyFlowPartice;
  Handle<AudioEvent> _claimSound;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  PricingDataEventChannelSO* _onAddPricingDataToPlayerWallet = nullptr;
  std::optional<PricingData> _currentPrice;  ///< While it is unpaid.

  REFLECT(RewardClaimPanel, Component,
          FIELDS(_canvasGroup, _priceText, _moneyFlowPartice, _claimSound, _onRewardedRequested,
                 _onAddPricingDataToPlayerWallet),
          METHODS(TriggerRewarded, AddPriceToInventoryWithoutRewardedBonus))
};

/// Pays for a won bounty, which is then claimed.
class BountyMoneyCollectPanelManager : public RewardClaimPanel {
 public:
  void TriggerKestrumCreditPanel(BountyPtr bounty);

 private:
  void OnPaid(PricingData) override { _onBountyClaim->RaiseEvent(std::exchange(_currentBounty, nullptr)); }

  BountyEventChannelSO* _onBountyClaim = nullptr;
  BountyPtr _currentBounty;

  REFLECT(BountyMoneyCollectPanelManager, RewardClaimPanel, FIELDS(_onBountyClaim))
};

/// The card of one bounty.
class BountyNode : public Component {
 public:
  void Setup(BountyPtr bounty, BountyMoneyCollectPanelManager* claimPanel);
  void SetCompletedStatus(bool isCompleted) const;
  const BountyPtr& GetBounty() const { return _bounty; }

  void PlayBountyLevelTriggerer();
  void TriggerBountyComplete() { _claimPanel->TriggerKestrumCreditPanel(_bounty); }

 private:
  void SetupDifficulty(BountyDifficulty difficulty) const;

  Handle<Image> _background;
  Handle<Sprite> _easyBG, _normalBG, _hardBG;
  Handle<SceneObject> _readyTransform, _completedTransform;
  Handle<Text> _difficultyText, _targetText, _bountyText, _claimPriceText, _placeText;
  IntEventChannelSO* _onMainMenuTypeIndexUpdated = nullptr;
  BountyEventChannelSO* _onPlayBountyLevel = nullptr;
  BountyPtr _bounty;
  Handle<BountyMoneyCollectPanelManager> _claimPanel;

  REFLECT(BountyNode, Component,
          FIELDS(_background, _easyBG, _normalBG, _hardBG, _readyTransform, _completedTransform, _difficultyText,
                 _targetText, _bountyText, _claimPriceText, _placeText, _onMainMenuTypeIndexUpdated,
                 _onPlayBountyLevel),
          METHODS(PlayBountyLevelTriggerer, TriggerBountyComplete))
};

/// Keeps a card for each bounty, and the countdown to the next.
class BountyUIManager : public Component {
 public:
  /// Catches up with all that happened while the menu was hidden.
  void OnBountyUIManageRefresh();
  /// Adds the next bounty without waiting for it.
  void TriggerRewardedBountyAdd();

 private:
  void OnEnable() override;
  void Update() override;

  AssetReference _bountyPrefab;
  Handle<Transform> _bountiesParent;
  Handle<SceneObject> _countdownParent;
  Handle<Text> _countdownText;
  Handle<BountyMoneyCollectPanelManager> _claimPanel;
  VoidEventChannelSO* _onBountyListUpdated = nullptr;
  VoidEventChannelSO* _onBountyUIManagerRefresh = nullptr;
  BountyListEventChannelSO* _onBountyListRequested = nullptr;
  VoidEventChannelSO* _onAddNewBountyToList = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  OrderedMap<BountyPtr, Handle<BountyNode>> currentInstantiatedBounties;

  REFLECT(BountyUIManager, Component,
          FIELDS(_bountyPrefab, _bountiesParent, _countdownParent, _countdownText, _claimPanel, _onBountyListUpdated,
                 _onBountyUIManagerRefresh, _onBountyListRequested, _onAddNewBountyToList, _onSave),
          METHODS(OnBountyUIManageRefresh, TriggerRewardedBountyAdd))
};

enum class BountyProgressNodeStatus { Completed, Current, NotCompletedYet };

/// One step of the track.
class BountyProgressNode : public Component {
 public:
  void SetStatus(BountyProgressNodeStatus status) const;

 private:
  Handle<Image> _bgImage;
  Color _completedColor, _notCompletedColor, _currentColor;

  REFLECT(BountyProgressNode, Component, FIELDS(_bgImage, _completedColor, _notCompletedColor, _currentColor))
};

/// Draws the track's present level, and offers the reward of a level that has been filled.
class BountyProgressNodeUIManager : public RewardClaimPanel {
 private:
  void OnEnable() override;
  void OnPaid(PricingData paid) override;
  void CreateProgresNodes();

  Handle<Text> _currentPriceTextOnProgress;
  AssetReference _progressNodePrefab;
  Handle<Transform> _progressLevelNodeParent;
  ProgressDataProgressEventChannelSO* _onProgressDataProgressUpdated = nullptr;
  VoidEventChannelSO* _onBountyProgressLevelUp = nullptr;
  VoidEventChannelSO* _onBountyProgressLevelUpPaid = nullptr;
  ProgressDataProgressReturnEventChannelSO* _onProgressDataProgressRequested = nullptr;

  REFLECT(BountyProgressNodeUIManager, RewardClaimPanel,
          FIELDS(_currentPriceTextOnProgress, _progressNodePrefab, _progressLevelNodeParent,
                 _onProgressDataProgressUpdated, _onBountyProgressLevelUp, _onBountyProgressLevelUpPaid,
                 _onProgressDataProgressRequested))
};

}  // namespace Trevanik::Kestrum::Bounty
