#pragma once

#include "framework/chapters/Chapters.h"
#include "framework/save/ISaveable.h"

namespace Trevanik::SceneLoadSystem {

struct ChapterLevelData {
  int chapterIndex = 0;  ///< Among the looks, once the authored chapters are finished.
  int missionIndex = 0;
  bool allUniqueChaptersFinished = false;
  std::optional<RandomChapterData> randomChapterData;

  RECORD(FIELDS(chapterIndex, missionIndex, allUniqueChaptersFinished, randomChapterData))
};

/// Maps the level index to a chapter and a mission, and remembers the randomized chapter being played.
class ChapterLevelController : public Component, public ISaveable {
 public:
  /// Selects and announces the chapter and mission. Past the authored missions only NextMission moves them on.
  void SetChapter(int levelIndex);
  void NextMission() { _progress.missionIndex = SaturatingAdd(_progress.missionIndex, 1); }
  LevelSceneSO* GetCurrentLevel();
  const ChapterLevelData& Progress() const { return _progress; }

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  void OnEnable() override;
  /// Draws a new randomized chapter unless the present one has the current mission.
  void EnsureRandomChapter();
  Sprite* SourceIcon(SourceTypeSO* sourceType) const;

  ChapterOrderContainer* _chapterOrderContainer = nullptr;
  SpriteReturnBySourceTypeEventChannelSO* _onChapterSourceIconRequested = nullptr;
  ChapterDataIntEventChannelSO* _onChapterDataMissionShow = nullptr;
  ChapterLevelData _progress;

  REFLECT(ChapterLevelController, Component,
          FIELDS(_chapterOrderContainer, _onChapterSourceIconRequested, _onChapterDataMissionShow))
};

}  // namespace Trevanik::SceneLoadSystem
