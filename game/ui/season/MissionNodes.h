#pragma once

#include "game/economy/missions/Quest.h"
#include "game/ui/season/NodeController.h"

namespace Trevanik::Kestrum::Snap {
class SnapFocusController;
}

namespace Trevanik::Kestrum::UI {

/// "2d 5h", "3h 7m" or "0m 42s"; never negative.
std::string TimeLeftText(TimeSpan timeLeft);

/// One mission's row, with its claim button.
class MissionNode : public Component {
 public:
  /// A claimed reward flies to `particleTarget`.
  void Setup(const Quests::QuestSummaryData& summary, Transform* particleTarget);
  void OnClickForClaim();
  /// 0 for money, else 1 for an item, else -1.
  static int GetReward(const Quests::QuestSummaryData& summary);

 private:
  void ShowReward(ItemStack reward);

  Handle<SceneObject> _missionRewardTakenPanelGO;
  Handle<Image> _missionIconImage;
  Handle<Text> _headerText;
  Handle<Text> _descriptionText;
  Handle<Button> _getMissionRewardBtn;
  Handle<UIParticles> _completeParticle;
  Handle<UIParticles> _startFlowParticle;
  Handle<SceneObject> _newDot;
  Handle<Image> _rewarditemIcon;
  Handle<Text> _rewarditemText;
  Handle<Text> _progressText;
  Handle<Slider> _progressSlider;
  VoidEventChannelSO* _reloadMissionPanel = nullptr;
  Handle<Quests::QuestABS> _quest;

  REFLECT(MissionNode, Component,
          FIELDS(_missionRewardTakenPanelGO, _missionIconImage, _headerText, _descriptionText, _getMissionRewardBtn,
                 _completeParticle, _startFlowParticle, _newDot, _rewarditemIcon, _rewarditemText, _progressText,
                 _progressSlider, _reloadMissionPanel),
          METHODS(OnClickForClaim))
};

/// One period's section: its title, the time until it is renewed, and its missions.
class MissionTitleNode : public NodeControllerABS<MissionNode> {
 public:
  using NodeControllerABS::Setup;
  void Setup(const Quests::PeriodTypeQuestSummaryData& summary, Transform* particleTarget);

 private:
  void UpdateNodes() override;

  Handle<Text> timeTypeText;
  Handle<Text> timeLeftText;
  Handle<SceneObject> newIcon;
  Handle<Transform> _startParticleTransform;
  Quests::PeriodTypeQuestSummaryData _periodTypeQuestSummaryData;

  REFLECT(MissionTitleNode, NodeControllerABS, FIELDS(timeTypeText, timeLeftText, newIcon))
};

/// The missions page's list, which scrolls to the last section that has something to claim.
class MissionNodeController : public NodeControllerABS<MissionTitleNode> {
  void OnEnable() override;
  void UpdateNodes() override;
  void OnNodeCreated(MissionTitleNode& node) override;
  Routine FocusOn(int section);

  Handle<Transform> _particleStartTransform;  ///< Where claimed rewards fly to.
  Handle<Snap::SnapFocusController> _snapFocusController;
  VoidEventChannelSO* _reloadMissionPanel = nullptr;
  Quests::AllPeriodsAndQuestsSummaryDataReturnEventChannelSO* _onSummaryRequested = nullptr;

  REFLECT(MissionNodeController, NodeControllerABS,
          FIELDS(_particleStartTransform, _snapFocusController, _reloadMissionPanel, _onSummaryRequested))
};

}  // namespace Trevanik::Kestrum::UI
