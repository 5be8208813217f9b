#pragma once

#include "framework/save/ISaveable.h"
#include "framework/scenes/LevelSceneSO.h"

namespace Trevanik::SceneLoadSystem {

class ChapterLevelController;

/// Owns the level index, counted from 0 without end: advances it, saves it, and asks for its level to be loaded.
class LevelLoadController : public Component, public ISaveable {
 public:
  int CurrentLevelIndex() const { return _currentLevelIndex; }
  /// The level to play follows at the next opening of the main menu, or at PlayInitialLevel.
  void UpdateIndex(int index);

  LevelSceneSO* GetCurrentLevelScene() const;
  void PlayInitialLevel();
  void PlayCurrentLevel();

  SavedState CaptureState() override { return _currentLevelIndex; }
  void RestoreState(const Value& state) override;

  Event<int> onLevelUp;
  Event<int> onLevelIndexChanged;

 private:
  void OnEnable() override;
  void OnLevelUp();
  void SelectChapter();

  Handle<ChapterLevelController> _chapterLevelController;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  VoidEventChannelSO* _onLevelUp = nullptr;
  VoidEventChannelSO* _onLevelRestart = nullptr;
  VoidEventChannelSO* _onPlayCurrentLevel = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  VoidEventChannelSO* _onMainMenuLoaded = nullptr;
  LevelLoadEventChannelSO* _onLevelLoad = nullptr;
  IntEventChannelSO* _onLevelIndexUpdated = nullptr;
  int _currentLevelIndex = 0;

  REFLECT(LevelLoadController, Component,
          FIELDS(_chapterLevelController, _onLevelIndexRequested, _onLevelUp, _onLevelRestart, _onPlayCurrentLevel,
                 _onSave, _onMainMenuLoaded, _onLevelLoad, _onLevelIndexUpdated, _currentLevelIndex),
          METHODS(UpdateIndex, PlayCurrentLevel))
};

}  // namespace Trevanik::SceneLoadSystem
