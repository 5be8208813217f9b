#pragma once

#include "engine/ui/Widgets.h"
#include "game/economy/battlepass/BattlePassManager.h"

namespace Trevanik::Kestrum::UI {

class GroupSeasonType;
class MissionNodeController;
class RewardedNodeController;

/// One page of the season screen.
class SeasonPanelABS : public Component {
 public:
  virtual void OpenPanel() { panelGO->SetActive(true); }
  virtual void ClosePanel() { panelGO->SetActive(false); }

 private:
  Handle<SceneObject> panelGO;

  REFLECT(SeasonPanelABS, Component, FIELDS(panelGO))
};

/// The page of missions.
class SeasonMissionsPanelController : public SeasonPanelABS {
 public:
  void OpenPanel() override;

 private:
  Handle<MissionNodeController> missionNodeController;

  REFLECT(SeasonMissionsPanelController, SeasonPanelABS, FIELDS(missionNodeController))
};

/// The page of the pass's rewards.
class SeasonRewardsPanelController : public SeasonPanelABS {
 public:
  void OpenPanel() override;

 private:
  Handle<RewardedNodeController> rewardedNodeController;

  REFLECT(SeasonRewardsPanelController, SeasonPanelABS, FIELDS(rewardedNodeController))
};

/// The header that shows the experience toward the next level, and celebrates reaching it.
class SeasonProgressController : public Component {
 public:
  /// Hides the header at the last level.
  void Setup();

 private:
  void OnEnable() override;
  void OnBattlePassLevelUp();
  void AnimateCircle();
  void FillSlider();
  void AnnounceLevel();

  Handle<SceneObject> progressPanel;
  Handle<Text> targetLevelText;
  Handle<Text> progressText;
  Handle<Slider> slider;
  Handle<Transform> _levelCircle;
  Handle<UIParticles> _levelUpParticle;
  VoidEventChannelSO* _reloadMissionPanel = nullptr;
  IntEventChannelSO* _onBattlePassLevelUP = nullptr;
  BattlePass::BattlePassSummaryDataReturnEventChannelSO* _onBattlePassSummaryDataRequested = nullptr;
  LevelData _levelData;
  Tween _levelUpFill;

  REFLECT(SeasonProgressController, Component,
          FIELDS(progressPanel, targetLevelText, progressText, slider, _levelCircle, _levelUpParticle,
                 _reloadMissionPanel, _onBattlePassLevelUP, _onBattlePassSummaryDataRequested),
          METHODS(Setup))
};

/// A page and its tab.
struct SeasonTypes {
  Handle<SeasonPanelABS> _seasonPanelABS;
  Handle<GroupSeasonType> _groupSeasonType;

  RECORD(FIELDS(_seasonPanelABS, _groupSeasonType))
};

/// The season screen: switches between its missions and its rewards.
class SeasonController : public Component {
 public:
  // For the two tabs.
  void OpenMissions() { Switch(_missionsPanel, _rewardsPanel); }
  void OpenRewards() { Switch(_rewardsPanel, _missionsPanel); }

  // For the menu.
  void ReloadCurrentPanel() { Show(_currentSeasonTypes); }
  void OpenRewardPanel() { Show(_rewardsPanel); }

 private:
  void Switch(const SeasonTypes& to, const SeasonTypes& from);
  void Show(const SeasonTypes& page);

  Handle<SeasonProgressController> seasonProgressController;
  SeasonTypes _missionsPanel;
  SeasonTypes _rewardsPanel;
  SeasonTypes _currentSeasonTypes;

  REFLECT(SeasonController, Component,
          FIELDS(seasonProgressController, _missionsPanel, _rewardsPanel, _currentSeasonTypes),
          METHODS(OpenMissions, OpenRewards, ReloadCurrentPanel, OpenRewardPanel))
};

}  // namespace Trevanik::Kestrum::UI
