#pragma once

#include "game/ui/season/NodeController.h"
#include "game/ui/season/SeasonRewardedNode.h"

namespace Trevanik::Kestrum::Snap {
class SnapFocusController;
}

namespace Trevanik::Kestrum::UI {

class RewardedNodeController;

using RewardList = std::vector<BattlePass::BattlePassReward*>;

/// Where an item flies to when it is claimed or, without an item, a currency.
struct RewardedNodeParticleRewardTransformData {
  Handle<CurrencyTypeSO> currencyType;
  Handle<ItemSO> item;
  Handle<Transform> rewardParticleTransform;

  RECORD(FIELDS(currencyType, item, rewardParticleTransform))
};

/// Knows where each kind of reward flies to.
class RewardedNodeParticleRewardTransformDataHolder : public Component {
 public:
  /// Null for a reward that is not listed.
  Transform* GetRewardedNodeParticleTransformForward(const BattlePass::BattlePassReward& reward) const;

 private:
  std::vector<RewardedNodeParticleRewardTransformData> rewardedNodeParticleRewardTransformDatas;

  REFLECT(RewardedNodeParticleRewardTransformDataHolder, Component, FIELDS(rewardedNodeParticleRewardTransformDatas))
};

/// Tells whether a reached level of the pass has a reward that is not taken.
class BattlePassRewardedNotificationController : public Component {
 public:
  bool HasAnyNeededNotificatonRequest() const;

 private:
  void OnEnable() override;

  BattlePass::BattlePassSummaryDataReturnEventChannelSO* _onBattlePassSummaryDataRequested = nullptr;
  BoolReturnEventChannelSO* _hasAnyNotTakenRewardedNodeRequest = nullptr;

  REFLECT(BattlePassRewardedNotificationController, Component,
          FIELDS(_onBattlePassSummaryDataRequested, _hasAnyNotTakenRewardedNodeRequest))
};

/// The two claim-all buttons.
class SeasonRewardButtonController : public Component {
 public:
  /// Lets each button be pressed only while it has something to take.
  void Setup();
  void GetFreeRewards();
  void GetPaidRewards();

 private:
  void ClaimAll(RewardList rewards);

  Handle<RewardedNodeController> _rewardedNodeController;
  Handle<Button> freeGetButton;
  Handle<Button> paidGetButton;
  BattlePass::BattlePassRewardEventChannelSO* _onBattlePassRewardTaken = nullptr;

  REFLECT(SeasonRewardButtonController, Component,
          FIELDS(_rewardedNodeController, freeGetButton, paidGetButton, _onBattlePassRewardTaken),
          METHODS(GetFreeRewards, GetPaidRewards))
};

/// The rewards page's list, which scrolls to the first level that has something to claim.
class RewardedNodeController : public NodeControllerABS<SeasonRewardedNode> {
 public:
  const RewardList& TakeableFreeRewardList() const { return _takeableFreeRewardList; }
  const RewardList& TakeablePaidRewardList() const { return _takeablePaidRewardList; }
  void CheckAndSetNotificationIcon();

 private:
  void OnEnable() override;
  void UpdateNodes() override;
  void OnNodeCreated(SeasonRewardedNode& node) override;
  void SetupRow(const BattlePass::BattlePassSummaryData& summary, int index);
  void NoteTakeable(BattlePass::BattlePassLevel& level, int index);
  int RowToFocus(int currentLevel) const;
  Routine FocusOn(int row);

  Handle<Snap::SnapFocusController> _snapFocusController;
  Handle<SeasonRewardButtonController> _seasonRewardButtonController;
  Handle<RewardedNodeParticleRewardTransformDataHolder> _rewardedNodeParticleRewardTransformDataHolder;
  Handle<SceneObject> _hasAnyNotTakenRewardNotifIcon;
  Handle<BattlePassRewardedNotificationController> _battlePassRewardedNotificationController;
  BattlePass::BattlePassSummaryDataReturnEventChannelSO* _onBattlePassSummaryDataRequested = nullptr;
  VoidEventChannelSO* _reloadRewardPanel = nullptr;
  VoidEventChannelSO* _reloadMissionPanel = nullptr;

  RewardList _takeableFreeRewardList;
  RewardList _takeablePaidRewardList;
  int _notTakenBattlePassIndex = -1;  ///< The first level with a reward waiting.
  int _takeableRewardIndex = -1;      ///< The last level that has had one.

  REFLECT(RewardedNodeController, NodeControllerABS,
          FIELDS(_snapFocusController, _seasonRewardButtonController, _rewardedNodeParticleRewardTransformDataHolder,
                 _hasAnyNotTakenRewardNotifIcon, _battlePassRewardedNotificationController,
                 _onBattlePassSummaryDataRequested, _reloadRewardPanel, _reloadMissionPanel))
};

}  // namespace Trevanik::Kestrum::UI
