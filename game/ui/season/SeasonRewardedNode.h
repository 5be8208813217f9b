/*
 * Shows a level's free and paid rewards, each through its own set of widgets, and raises events
 * when one is clicked. Setup ties the node to a level and draws everything; ReloadPanels can then
 * be called alone to redraw the panels from the level's current taken flags. The reached state is
 * not read from the level but handed in by Setup.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "game/economy/battlepass/BattlePassManager.h"

namespace Trevanik::Kestrum::UI {

/// The widgets of one reward in a row of the track.
struct RewardedComponent {
  /// Claimed money flies to `particleTarget`.
  void Show(const BattlePass::BattlePassReward& reward, Transform* particleTarget) const;
  // Const like Show, since it changes the widgets behind the handles and not the handles
  // themselves.
  void SetClaimable(bool claimable) const;

  Handle<Image> rewardedImage;
  Handle<SceneObject> lockedPanel;
  Handle<Text> rewardedText;
  Handle<SceneObject> claimableParticlesParent;
  Handle<UIParticles> claimableParticle1;
  Handle<UIParticles> claimableParticle2;
  // Show gives it the sprite of rewardedImage, and Claim plays it for a reward without an item.
  Handle<UIParticles> rewardFlowParticle;

  RECORD(FIELDS(rewardedImage, lockedPanel, rewardedText, claimableParticlesParent, claimableParticle1,
                claimableParticle2, rewardFlowParticle))
};

/// One level's row of the track: its free and its premium reward, and the bar that leads on to the next.
class SeasonRewardedNode : public Component {
 public:
  void Setup(BattlePass::BattlePassLevel& level, int rewardedIndex, float barValue, bool isReached,
             Transform* freeParticleTarget, Transform* paidParticleTarget);
  /// Shows anew what is locked, waiting or taken.
  void ReloadPanels();
  // Touches neither the level nor the reached flag, so the bar can move on without another Setup.
  void ReloadExperinceUI(int rewardedIndex, float barValue);
  // Switches the icon alone; what is locked or claimable follows _isReached.
  void ReachedIconStatus(bool status) { _reachedImage->SetActive(status); }
  void DisableExperienceBar() { _experienceBarGO->SetActive(false); }

  void OnClickFreeReward() { Claim(_battlePassLevel->freeReward, _freeRewarded); }
  void OnClickPaidReward() { Claim(_battlePassLevel->paidReward, _paidRewarded); }

  bool IsReached() const { return _isReached; }
  // Reads the level anew at each call, so a change of the flag shows at the next ReloadPanels.
  // Needs Setup to have run, as the pointer is null before it.
  bool IsFreeRewardTaken() const { return _battlePassLevel->freeReward.taken; }
  bool IsPaidRewardTaken() const { return _battlePassLevel->paidReward.taken; }

 private:
  void ReloadSlot(const RewardedComponent& slot, bool taken, SceneObject& button, SceneObject& completePanel) const;
  void Claim(BattlePass::BattlePassReward& reward, const RewardedComponent& slot);

  Handle<SceneObject> _freeCompletePanel;
  Handle<SceneObject> _paidCompletePanel;
  // An object and not a getter, whatever its name: the free reward's button, which ReloadSlot
  // activates while the reward is claimable.
  Handle<SceneObject> getFreeReward;
  Handle<SceneObject> _getPaidReward;
  Handle<SceneObject> _reachedImage;
  Handle<Text> _rewardedIndexText;
  RewardedComponent _freeRewarded;
  RewardedComponent _paidRewarded;
  Handle<SceneObject> _experienceBarGO;
  Handle<Image> _experienceFill;
  // Claim raises this with the reward before it raises _reloadRewardPanel.
  BattlePass::BattlePassRewardEventChannelSO* _onBattlePassRewardTaken = nullptr;
  VoidEventChannelSO* _reloadRewardPanel = nullptr;
  BattlePass::BattlePassLevel* _battlePassLevel = nullptr;  ///< The pass's own.
  // As of the last Setup: a level reached since then stays locked here until Setup runs again.
  bool _isReached = false;

  REFLECT(SeasonRewardedNode, Component,
          FIELDS(_freeCompletePanel, _paidCompletePanel, getFreeReward, _getPaidReward, _reachedImage,
                 _rewardedIndexText, _freeRewarded, _paidRewarded, _experienceBarGO, _experienceFill,
                 _onBattlePassRewardTaken, _reloadRewardPanel),
          METHODS(OnClickFreeReward, OnClickPaidReward, ReloadPanels))
};

}  // namespace Trevanik::Kestrum::UI
