/*
 * Runs the season screen: two pages, the tabs that switch them, and a progress header. Opening a
 * page activates its panel and then refreshes its list. The header reads the pass summary into
 * _levelData, which the level-up animation later uses for its text. The menu's calls refresh the
 * header and then click a page's tab.
 */
#include "game/ui/season/SeasonController.h"

#include "game/ui/season/MissionNodes.h"
#include "game/ui/season/RewardTrack.h"
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum::UI {
namespace {

// One beat of the level-up animation. The 0.6 seconds in OnBattlePassLevelUp() must stay above it
// for the announcement to follow the full bar.
constexpr float kStepSeconds = 0.5f;

}  // namespace

void SeasonMissionsPanelController::OpenPanel() {
  SeasonPanelABS::OpenPanel();
  missionNodeController->Setup();
}

void SeasonRewardsPanelController::OpenPanel() {
  SeasonPanelABS::OpenPanel();
  rewardedNodeController->Setup();
}

void SeasonProgressController::OnEnable() {
  Listen(_reloadMissionPanel, &SeasonProgressController::Setup);
  Listen(_onBattlePassLevelUP, &SeasonProgressController::OnBattlePassLevelUp);
}

void SeasonProgressController::Setup() {
  const auto summary = _onBattlePassSummaryDataRequested->RaiseEvent();
  if (!summary) return;
  _levelData = summary->levelData;
  progressPanel->SetActive(_levelData.nextLevel >= 0);
  if (_levelData.nextLevel < 0) return;

  progressText->text = fmt::format("{}/{}", _levelData.currentLevelExperience, _levelData.targetExperience);
  targetLevelText->text = std::to_string(_levelData.nextLevel);
  // While the level-up fill runs, it owns the slider, and setting a value here would fight with
  // it.
  if (!_levelUpFill.IsActive()) slider->SetValue(_levelData.Progress());
}

void SeasonProgressController::OnBattlePassLevelUp() {
  AnimateCircle();
  FillSlider();
  After(Seconds(0.6f), this, &SeasonProgressController::AnnounceLevel);
}

void SeasonProgressController::AnimateCircle() {
  // From rest, or one level-up on the heels of another would leave it swollen and askew.
  Tweens::KillAll(_levelCircle);
  _levelCircle->SetLocalScale(Vec3(1));
  _levelCircle->SetLocalRotation(kNoRotation);
  Tweens::Scale(*_levelCircle, Vec3(1.2f), kStepSeconds).SetEase(Ease::OutCubic).SetLoops(2, Loop::Yoyo);
  // The circle grows for 0.5 seconds and shrinks for 0.5, and the spin starts with the shrinking,
  // so both end after 1 second. A full turn leaves the circle upright.
  Tweens::LocalSpin(*_levelCircle, {0, 360, 0}, kStepSeconds).SetEase(Ease::OutCubic).SetDelay(kStepSeconds);
}

void SeasonProgressController::FillSlider() {
  // A fill still running from an earlier level-up would otherwise drive the slider alongside the
  // new one.
  _levelUpFill.Kill();
  _levelUpFill = Tweens::SliderValue(*slider, 1, kStepSeconds).SetEase(Ease::OutSine);
  _levelUpFill.OnComplete(Bind(this, [this] { slider->SetValue(0); }));
}

void SeasonProgressController::AnnounceLevel() {
  _levelUpParticle->Play();
  // Shows the level that the latest Setup() stored, without requesting a new summary.
  targetLevelText->text = std::to_string(_levelData.nextLevel);
}

void SeasonController::Switch(const SeasonTypes& to, const SeasonTypes& from) {
  to._seasonPanelABS->OpenPanel();
  from._seasonPanelABS->ClosePanel();
  _currentSeasonTypes = to;
}

void SeasonController::Show(const SeasonTypes& page) {
  seasonProgressController->Setup();
  // The page may be a reference to _currentSeasonTypes, which Switch() overwrites, so do not read
  // it after the click.
  page._groupSeasonType->OnClicked();
}

}  // namespace Trevanik::Kestrum::UI
