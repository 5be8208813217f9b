/*
 * Shows the bounties, the countdown and the progress track, and pays out their rewards. The bounty
 * cards are rebuilt from the manager's list at each refresh, and a completed card opens the claim
 * panel with its bounty. Both reward panels share one payment path: Open stores the price, a claim
 * takes it and credits the wallet, and OnPaid then reports what was settled, so that it is not
 * offered again. The track is redrawn from a fresh snapshot on each of its events.
 */
#include "game/economy/bounty/BountyScreen.h"

#include "engine/core/Text.h"
#include "game/economy/bounty/BountyManager.h"

namespace Trevanik::Kestrum::Bounty {

void RewardClaimPanel::Open(PricingData price) {
  _currentPrice = price;
  _priceText->text = std::to_string(price.price);
  _canvasGroup->alpha = 0;
  _canvasGroup->object().SetActive(true);
  FadeTo(1);
}

void RewardClaimPanel::TriggerRewarded() {
  if (!_currentPrice) return;
  _onRewardedRequested->RaiseEvent(
      Bind(this, &RewardClaimPanel::AddPriceToInventoryWithRewardedBonus), [] {}, "");
}

void RewardClaimPanel::AddPriceToInventory(int multiplier) {
  if (!_currentPrice) return;
  // Taking the price out first makes each opening pay once: a second press during the fade, or a
  // video that ends after a plain claim, finds nothing left.
  PricingData paid = *std::exchange(_currentPrice, std::nullopt);
  // The product is formed as a double, since doubling a large price could overflow an int.
  paid.price = TruncateToInt(static_cast<double>(paid.price) * multiplier);
  _moneyFlowPartice->Play();
  PlaySound(object(), _claimSound);
  // The wallet is credited before OnPaid, which sets off the save. In the other order, the claim
  // could be saved without its money.
  _onAddPricingDataToPlayerWallet->RaiseEvent(paid);
  OnPaid(paid);
  FadeTo(0).OnComplete([panel = _canvasGroup] { panel->object().SetActive(false); });
}

Tween RewardClaimPanel::FadeTo(float alpha) const {
  // A panel reopened while fading out must drop that fade, whose completion would hide it again.
  Tweens::KillAll(_canvasGroup);
  return Tweens::Fade(*_canvasGroup, alpha, 0.25f);
}

void BountyMoneyCollectPanelManager::TriggerKestrumCreditPanel(BountyPtr bounty) {
  _currentBounty = std::move(bounty);
  Open(_currentBounty->pricingData);
}

void BountyNode::Setup(BountyPtr bounty, BountyMoneyCollectPanelManager* claimPanel) {
  _bounty = std::move(bounty);
  _claimPanel = claimPanel;
  SetupDifficulty(_bounty->bountyDifficulty);
  _targetText->text = _bounty->bountyData->targetName;
  _placeText->text = _bounty->bountyData->bountySceneSO->placeName;
  _bountyText->text = _claimPriceText->text = std::to_string(_bounty->pricingData.price);
}

void BountyNode::SetupDifficulty(BountyDifficulty difficulty) const {
  _difficultyText->text = ToUpper(NameOf(difficulty));
  // The difficulty's number is the index, so the sprites must stand in the order of the enum.
  _background->sprite = std::array{_easyBG, _normalBG, _hardBG}[static_cast<int>(difficulty)];
}

void BountyNode::SetCompletedStatus(bool isCompleted) const {
  _readyTransform->SetActive(!isCompleted);
  _completedTransform->SetActive(isCompleted);
}

void BountyNode::PlayBountyLevelTriggerer() {
  constexpr int kBountyCardOfMenu = 4;
  _onMainMenuTypeIndexUpdated->RaiseEvent(kBountyCardOfMenu);
  _onPlayBountyLevel->RaiseEvent(_bounty);
}

void BountyUIManager::OnEnable() {
  Listen(_onBountyListUpdated, &BountyUIManager::OnBountyUIManageRefresh);
  Listen(_onBountyUIManagerRefresh, &BountyUIManager::OnBountyUIManageRefresh);
  OnBountyUIManageRefresh();
}

void BountyUIManager::OnBountyUIManageRefresh() {
  const std::vector<BountyPtr> bounties = _onBountyListRequested->RaiseEvent();
  // Cards of bounties that left the list go first. The loop below then makes the missing ones and
  // updates the status of every card.
  currentInstantiatedBounties.RemoveIf([&](const auto& card) {
    const bool isClaimed = !Contains(bounties, card.first);
    if (isClaimed) Destroy(&card.second->object());
    return isClaimed;
  });
  for (const BountyPtr& bounty : bounties) {
    // For a new bounty the lookup itself inserts an empty handle, which the next check fills.
    Handle<BountyNode>& card = currentInstantiatedBounties[bounty];
    if (!card) {
      card = &_bountyPrefab.Instantiate<BountyNode>(_bountiesParent);
      card->Setup(bounty, _claimPanel);
    }
    card->SetCompletedStatus(bounty->isCompleted);
  }
  _countdownParent->transform().SetAsLastSibling();
}

void BountyUIManager::TriggerRewardedBountyAdd() {
  if (Count(currentInstantiatedBounties) >= kMaxBountyCount) return;
  _onAddNewBountyToList->RaiseEvent();
  // The event has refreshed the cards by now, so the count includes the new one. Going from one
  // card to two leaves the countdown running; going from two to three stops it.
  if (Count(currentInstantiatedBounties) < kMaxBountyCount) return;
  BountyCountdownManager::Instance()->CancelCountdown();
  // The manager's own save came while the countdown was still running, so the stopped state needs
  // another.
  _onSave->RaiseEvent();
}

void BountyUIManager::Update() {
  const BountyCountdownManager& countdown = *BountyCountdownManager::Instance();
  _countdownParent->SetActive(countdown.InProgress());
  if (countdown.InProgress()) _countdownText->text = countdown.GetTimeLeft();
}

void BountyProgressNode::SetStatus(BountyProgressNodeStatus status) const {
  // Follows the order of the enum, which differs from the order in which the colours are declared.
  _bgImage->color = std::array{_completedColor, _currentColor, _notCompletedColor}[static_cast<int>(status)];
  transform().SetLocalScale(Vec3(status == BountyProgressNodeStatus::Current ? 1.1f : 1));
}

void BountyProgressNodeUIManager::OnEnable() {
  Listen(_onProgressDataProgressUpdated, &BountyProgressNodeUIManager::CreateProgresNodes);
  Listen(_onBountyProgressLevelUp, &BountyProgressNodeUIManager::CreateProgresNodes);
  CreateProgresNodes();
}

void BountyProgressNodeUIManager::CreateProgresNodes() {
  using enum BountyProgressNodeStatus;
  // The level-up event carries no data, so both events lead to a request. The progress is already
  // updated when they are raised.
  const ProgressDataProgress progress = _onProgressDataProgressRequested->RaiseEvent();
  _progressLevelNodeParent->DestroyChildren();
  for (int i = 0; i < progress.currentProgressData.progressLevelNodeCount; ++i) {
    const int current = progress.currentLevelNodeIndex;
    const BountyProgressNode& node = _progressNodePrefab.Instantiate<BountyProgressNode>(_progressLevelNodeParent);
    // With five nodes and index 2, nodes 0 and 1 are completed, 2 is current, and 3 and 4 are
    // still to come.
    node.SetStatus(i < current ? Completed : i == current ? Current : NotCompletedYet);
  }
  _currentPriceTextOnProgress->text = std::to_string(progress.currentProgressData.levelPricingData.price);
  // The level has already moved on, so the reward owed is the previous one's. It is offered at
  // each redraw, also when the screen is enabled, until OnPaid clears the mark.
  if (progress.hasUnpaidLevelUp) Open(progress.previousProgressData.levelPricingData);
}

void BountyProgressNodeUIManager::OnPaid(PricingData paid) {
  Log::Info("pricing data price :{}", paid.price);
  _onBountyProgressLevelUpPaid->RaiseEvent();
}

}  // namespace Trevanik::Kestrum::Bounty
