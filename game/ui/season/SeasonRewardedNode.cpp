/*
 * Draws one level of the season track and passes claims on to the event channels. Setup has to
 * come first: it keeps the level's address, which the taken checks and both click handlers follow,
 * then draws the bar, the two rewards and their panels. The free and the paid reward share their
 * code, as ReloadSlot and Claim are handed the slot to work on.
 */
#include "game/ui/season/SeasonRewardedNode.h"

namespace Trevanik::Kestrum::UI {

using namespace BattlePass;

void RewardedComponent::Show(const BattlePassReward& reward, Transform* particleTarget) const {
  rewardFlowParticle->attractor = particleTarget;
  // A currency wins over an item when a reward carries both.
  if (const CurrencyTypeSO* currency = reward.pricingData.currencyType) {
    rewardedImage->sprite = currency->icon;
    rewardedText->text = fmt::format("${}", reward.pricingData.price);
  } else if (const ItemSO* item = reward.itemStack.item) {
    rewardedImage->sprite = item->previewImage;
    rewardedImage->rect().SetSizeDelta(reward.sizeUI);
    rewardedImage->transform().SetLocalRotation(reward.rotateUI);
    rewardedText->text = item->displayName;
  } else {
    return Log::Warning("[Season] BattlePassReward is null");
  }
  // Reached only with a sprite chosen above; a reward with neither currency nor item has returned,
  // its image and text left as they were.
  rewardFlowParticle->sprite = rewardedImage->sprite;
}

void RewardedComponent::SetClaimable(bool claimable) const {
  claimableParticlesParent->SetActive(claimable);
  for (UIParticles* particles : {claimableParticle1.Get(), claimableParticle2.Get()}) {
    if (claimable) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
}

void SeasonRewardedNode::Setup(BattlePassLevel& level, int rewardedIndex, float barValue, bool isReached,
                               Transform* freeParticleTarget, Transform* paidParticleTarget) {
  _battlePassLevel = &level;
  _isReached = isReached;
  ReloadExperinceUI(rewardedIndex, barValue);
  _freeRewarded.Show(level.freeReward, freeParticleTarget);
  _paidRewarded.Show(level.paidReward, paidParticleTarget);
  ReloadPanels();
}

void SeasonRewardedNode::ReloadPanels() {
  ReloadSlot(_freeRewarded, IsFreeRewardTaken(), *getFreeReward, *_freeCompletePanel);
  ReloadSlot(_paidRewarded, IsPaidRewardTaken(), *_getPaidReward, *_paidCompletePanel);
}

void SeasonRewardedNode::ReloadExperinceUI(int rewardedIndex, float barValue) {
  _rewardedIndexText->text = std::to_string(rewardedIndex);
  // A fill still running would go on writing over the new value.
  Tweens::KillAll(_experienceFill);
  // A full bar takes its new value at once, so 1 to 0.3 is not seen running backwards, while 0.3
  // to 0.6 takes half a second.
  if (_experienceFill->FillAmount() == 1) {
    _experienceFill->SetFillAmount(barValue);
  } else {
    Tweens::Fill(*_experienceFill, barValue, 0.5f).SetEase(Ease::InCubic);
  }
}

void SeasonRewardedNode::ReloadSlot(const RewardedComponent& slot, bool taken, SceneObject& button,
                                    SceneObject& completePanel) const {
  // Reached and untaken shows the particles and the button; reached and taken leaves just the
  // complete panel; neither reached nor taken leaves just the lock.
  const bool claimable = _isReached && !taken;
  slot.lockedPanel->SetActive(!_isReached);
  slot.SetClaimable(claimable);
  button.SetActive(claimable);
  completePanel.SetActive(taken);
}

void SeasonRewardedNode::Claim(BattlePassReward& reward, const RewardedComponent& slot) {
  // Stops a second click on a reward already marked as taken from raising the events again.
  if (reward.taken) return;
  _onBattlePassRewardTaken->RaiseEvent(reward);
  _reloadRewardPanel->RaiseEvent();
  if (!reward.itemStack.item) slot.rewardFlowParticle->Play();
}

}  // namespace Trevanik::Kestrum::UI
