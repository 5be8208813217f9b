/*
 * Reacts to three channels: a shown mission sets the titles and map, a ready menu starts the
 * drawing, and a finished drawing is passed on to the call list. The map instance is kept until
 * another chapter is shown.
 */
#include "framework/map/MainMenuChapterManager.h"

namespace Trevanik::ChapterMap {

void MainMenuChapterManager::OnEnable() {
  Listen(_onChapterDataMissionShow, &MainMenuChapterManager::SetChapter);
  Listen(_onMainMenuReady, [this] { StartRoutine(DrawNextFrame()); });
  Listen(_onMapChapterDrawComplete, [this] { _onMapChapterDraw.Raise(); });
}

void MainMenuChapterManager::SetChapter(ChapterDataSO* chapterData, int missionIndex) {
  _levelText->SetText(fmt::format("MISSION {}", missionIndex + 1));
  // Must come before the map is used below, since it also creates the first one.
  if (!_map || chapterData != _chapterData) ReplaceMap(chapterData);
  _map->SetChapter(chapterData, missionIndex);
  _chapterText->SetText(chapterData->chapterName + ":");
}

void MainMenuChapterManager::ReplaceMap(ChapterDataSO* chapterData) {
  if (_map) Destroy(&_map->object());
  _chapterData = chapterData;
  _map = &chapterData->chapterPrefab.Instantiate<MapChapterDrawer>(_onChapterParent);
  _map->object().SetActive(_active);
}

void MainMenuChapterManager::SetChapterStatus(bool active) {
  _active = active;
  if (_map) _map->object().SetActive(active);
}

Routine MainMenuChapterManager::DrawNextFrame() {
  // The map is looked up after the wait, so one replaced meanwhile is the one drawn.
  co_await NextFrame();
  if (_map) _map->DrawChapter();
}

}  // namespace Trevanik::ChapterMap
