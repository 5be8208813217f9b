/*
 * Draws a chapter's map node by node and announces when the last node is done. The chapter drawer
 * sets up each node and counts its completion event; nodes other than the current one report
 * during setup, while the current one fills its path in Update and reports later. Listening
 * therefore has to come before setup.
 */
#include "framework/map/MapChapterDrawer.h"

#include "engine/tween/Tween.h"

namespace Trevanik::ChapterMap {

constexpr float kBounceScale = 1.4f;
constexpr float kBounceSeconds = 0.3f;

std::vector<Handle<Line>> LinesHandler::Lines() const {
  if (!_lines.empty()) return _lines;
  const std::vector<Line*> below = object().GetComponentsInChildren<Line>();
  return {below.begin(), below.end()};
}

void MapLevelDataDrawer::SetupAndDraw(const MapLevelDataSO& mapLevelData, bool completed, bool current) {
  // Current is tested first because the chapter drawer passes the current node as completed too.
  _completionImage->sprite = current     ? mapLevelData.currentIcon
                             : completed ? mapLevelData.completeIcon
                                         : mapLevelData.incompleteIcon;
  ShowBadge(mapLevelData.levelSO->levelTypeSO);

  _imagesToDraw.clear();
  for (const auto& line : _linesHandler->Lines()) _imagesToDraw.push_back(line->front);
  _finishedSegments = 0;
  _timer = 0;
  _drawing = current;
  if (!current) CompleteDrawing(completed ? 1 : 0);
}

void MapLevelDataDrawer::Show(bool shown) {
  object().SetActive(shown);
  _linesHandler->object().SetActive(shown);
}

void MapLevelDataDrawer::ShowBadge(const LevelTypeSO* levelType) {
  _levelTypeImage->sprite = levelType ? levelType->icon : nullptr;
  _levelTypeImage->object().SetActive(levelType && levelType->icon);
}

void MapLevelDataDrawer::Update() {
  if (!_drawing) return;

  // A duration of zero or less finishes on the first update and avoids the division. With 2
  // seconds, a frame of 0.02 seconds adds 0.01.
  _timer = _drawInTime > 0 ? _timer + Time::Delta() / _drawInTime : 1;
  const int count = Count(_imagesToDraw);
  const float drawn = _timer * static_cast<float>(count);
  // Segments fill one after another: with 4 of them and the timer at 0.6, drawn is 2.4 and the
  // fills are 1, 1, 0.4 and 0.
  for (int i = 0; i < count; ++i) _imagesToDraw[i]->SetFillAmount(Clamp01(drawn - static_cast<float>(i)));
  while (_finishedSegments < std::min(count, TruncateToInt(drawn))) Celebrate(*_imagesToDraw[_finishedSegments++]);
  if (_timer >= 1) CompleteDrawing(1);
}

void MapLevelDataDrawer::Celebrate(Image& segment) const {
  Vibrate(_loadingVibration);
  // From a fixed size, so that a bounce that starts during another still ends where it should.
  Transform* body = &segment.transform();
  // The second loop runs backwards, so the scale goes from 1 to 1.4 and returns to 1.
  Tweens::Between(body, Vec3(1), Vec3(kBounceScale), kBounceSeconds, [body](Vec3 scale) {
    body->SetLocalScale(scale);
  }).SetLoops(2, Loop::Yoyo);
}

void MapLevelDataDrawer::CompleteDrawing(float imageFillAmount) {
  // Cleared before the event is raised, so a listener that starts a new drawing does not have it
  // switched off afterwards.
  _drawing = false;
  for (const auto& image : _imagesToDraw) image->SetFillAmount(imageFillAmount);
  onDrawComplete.Raise(this);
}

void MapChapterDrawer::SetChapter(ChapterDataSO* chapterData, int missionIndex) {
  _chapterData = chapterData;
  _missionIndex = missionIndex;
}

void MapChapterDrawer::DrawChapter() {
  if (!_chapterData) return;

  _drawCompleteCount = 0;
  for (int i = 0; i < NodeCount(); ++i) _mapLevelDrawers[i]->Show(i < DrawnNodeCount());
  // Without nodes no completion event would ever arrive, so the end is announced here.
  if (DrawnNodeCount() == 0) return _onMapChapterDrawComplete->RaiseEvent();
  for (int i = 0; i < DrawnNodeCount(); ++i) {
    MapLevelDataDrawer& node = *_mapLevelDrawers[i];
    node.onDrawComplete.RemoveAll(this);  // Left over when the menu closed in the middle of a drawing.
    ListenForLife(node.onDrawComplete, &MapChapterDrawer::OnNodeDrawn);
    node.SetupAndDraw(*_chapterData->levelDatas[i], i <= _missionIndex, i == _missionIndex);
    if (i != _missionIndex) continue;
    _currentImageGO->transform().SetPosition(node.IconPoint().Position());
    _currentImageGO->SetActive(true);
  }
}

void MapChapterDrawer::OnNodeDrawn(MapLevelDataDrawer* node) {
  node->onDrawComplete.RemoveAll(this);
  // With 5 missions and 3 nodes, the third report ends the drawing.
  if (++_drawCompleteCount == DrawnNodeCount()) _onMapChapterDrawComplete->RaiseEvent();
}

}  // namespace Trevanik::ChapterMap
