/*
 * Turns a level index into chapter progress and a level to load. SetChapter finds the authored
 * mission or, past the last one, keeps or draws a randomized chapter, then announces the result.
 * GetCurrentLevel reads that same progress, which is also what is saved and restored.
 */
#include "framework/chapters/ChapterLevelController.h"

#include "engine/content/Reader.h"

namespace Trevanik::SceneLoadSystem {

void ChapterLevelController::OnEnable() { Listen(_onChapterSourceIconRequested, &ChapterLevelController::SourceIcon); }

void ChapterLevelController::SetChapter(int levelIndex) {
  const std::optional<RandomMapLevelData> authored = _chapterOrderContainer->GetUniqueChapterData(levelIndex);
  _progress.allUniqueChaptersFinished = !authored;
  if (authored) {
    _progress.chapterIndex = authored->chapterIndex;
    _progress.missionIndex = authored->missionIndex;
  } else {
    EnsureRandomChapter();
  }

  ChapterDataSO* chapter = authored ? _chapterOrderContainer->UniqueChapter(_progress.chapterIndex)
                                    : _chapterOrderContainer->RandomizedChapter(_progress.chapterIndex);
  _onChapterDataMissionShow->RaiseEvent(chapter, _progress.missionIndex);
}

LevelSceneSO* ChapterLevelController::GetCurrentLevel() {
  if (!_progress.allUniqueChaptersFinished) {
    return _chapterOrderContainer->GetLevel(_progress.chapterIndex, _progress.missionIndex);
  }
  // NextMission may have stepped past the end since SetChapter. With 5 missions drawn, index 5 is
  // not in the list, so a new chapter is drawn and play goes on at mission 0.
  EnsureRandomChapter();
  // The drawn entry names an authored chapter and mission, so the level comes from there whatever
  // look is shown.
  const RandomMapLevelData mission = _progress.randomChapterData->randomMapLevelDatas[_progress.missionIndex];
  return _chapterOrderContainer->GetLevel(mission.chapterIndex, mission.missionIndex);
}

void ChapterLevelController::EnsureRandomChapter() {
  std::optional<RandomChapterData>& chapter = _progress.randomChapterData;
  // A restored chapter can disagree with the present content, so its look, its missions and the
  // position in it are checked before it is kept.
  if (chapter && chapter->randomChapterIndex == _progress.chapterIndex && _chapterOrderContainer->Fits(*chapter) &&
      IsIndexOf(chapter->randomMapLevelDatas, _progress.missionIndex)) {
    return;
  }
  chapter = _chapterOrderContainer->GetRandomChapterData();
  _progress.chapterIndex = chapter->randomChapterIndex;
  _progress.missionIndex = 0;
}

Sprite* ChapterLevelController::SourceIcon(SourceTypeSO* sourceType) const {
  return _chapterOrderContainer->GetChapterSourceRandomIcon(_progress.chapterIndex, sourceType);
}

SavedState ChapterLevelController::CaptureState() { return _progress; }

void ChapterLevelController::RestoreState(const Value& state) {
  if (!state.IsNone()) _progress = FromValue<ChapterLevelData>(state);
}

}  // namespace Trevanik::SceneLoadSystem
