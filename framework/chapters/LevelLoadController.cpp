/*
 * Answers level events by changing the level index or asking for a load. Finishing a level moves
 * the index and the mission on together, while opening the main menu selects the chapter for the
 * index. Playing reads the chapter controller's progress, so a chapter must have been selected or
 * restored first.
 */
#include "framework/chapters/LevelLoadController.h"

#include "framework/chapters/ChapterLevelController.h"

namespace Trevanik::SceneLoadSystem {

void LevelLoadController::OnEnable() {
  Listen(_onLevelIndexRequested, &LevelLoadController::CurrentLevelIndex);
  Listen(_onLevelUp, &LevelLoadController::OnLevelUp);
  Listen(_onLevelRestart, &LevelLoadController::PlayCurrentLevel);
  Listen(_onPlayCurrentLevel, &LevelLoadController::PlayCurrentLevel);
  Listen(_onMainMenuLoaded, &LevelLoadController::SelectChapter);
}

void LevelLoadController::UpdateIndex(int index) {
  _currentLevelIndex = std::max(0, index);
  _onLevelIndexUpdated->RaiseEvent(_currentLevelIndex);
  onLevelIndexChanged.Raise(_currentLevelIndex);
}

void LevelLoadController::OnLevelUp() {
  UpdateIndex(SaturatingAdd(_currentLevelIndex, 1));
  _chapterLevelController->NextMission();
  _onLevelIndexUpdated->RaiseEvent(_currentLevelIndex);
  onLevelUp.Raise(_currentLevelIndex);
  // Asked for last, so that a save taken now holds the new index and the new mission.
  _onSave->RaiseEvent();
}

void LevelLoadController::SelectChapter() { _chapterLevelController->SetChapter(_currentLevelIndex); }

// Const here, but the call may draw a new randomized chapter in the chapter controller.
LevelSceneSO* LevelLoadController::GetCurrentLevelScene() const { return _chapterLevelController->GetCurrentLevel(); }

void LevelLoadController::PlayInitialLevel() {
  SelectChapter();
  PlayCurrentLevel();
}

void LevelLoadController::PlayCurrentLevel() {
  _onLevelLoad->RaiseEvent(GetCurrentLevelScene(), /*showLoadingScreen=*/false, /*fadeScreen=*/true);
}

// Goes through UpdateIndex, so a negative saved index becomes 0 and listeners hear of it.
void LevelLoadController::RestoreState(const Value& state) {
  if (!state.IsNone()) UpdateIndex(state.AsInt());
}

}  // namespace Trevanik::SceneLoadSystem
