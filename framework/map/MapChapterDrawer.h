#pragma once

#include "engine/ui/Widgets.h"
#include "framework/audio/Vibration.h"
#include "framework/chapters/Chapters.h"

namespace Trevanik::ChapterMap {

/// One segment of the path. The front image's fill is how much of it has been travelled.
class Line : public Component {
 public:
  Handle<Image> background;
  Handle<Image> front;

  REFLECT(Line, Component, FIELDS(background, front))
};

/// The segments that lead to one node.
class LinesHandler : public Component {
 public:
  /// Those listed, or else all below this object.
  std::vector<Handle<Line>> Lines() const;

 private:
  std::vector<Handle<Line>> _lines;

  REFLECT(LinesHandler, Component, FIELDS(_lines))
};

/// One mission's node on the map, and the path that leads to it.
class MapLevelDataDrawer : public Component {
 public:
  Transform& IconPoint() const { return _completionImage->transform(); }

  /// The current node's path fills in over time; any other's is done within this call.
  void SetupAndDraw(const MapLevelDataSO& mapLevelData, bool completed, bool current);
  void CompleteDrawing(float imageFillAmount);
  /// With the path that leads to it.
  void Show(bool shown);

  Event<MapLevelDataDrawer*> onDrawComplete;

 private:
  void Update() override;
  void ShowBadge(const LevelTypeSO* levelType);
  void Celebrate(Image& segment) const;

  Handle<Image> _completionImage;
  Handle<Image> _levelTypeImage;
  Handle<LinesHandler> _linesHandler;
  Handle<SimpleVibrationEvent> _loadingVibration;
  float _drawInTime = 2;

  std::vector<Handle<Image>> _imagesToDraw;
  int _finishedSegments = 0;
  bool _drawing = false;
  float _timer = 0;  ///< 0 to 1.

  REFLECT(MapLevelDataDrawer, Component,
          FIELDS(_completionImage, _levelTypeImage, _linesHandler, _loadingVibration, _drawInTime))
};

/// The root of a chapter's map. The drawing is complete when every node that has a mission has reported; a node
/// without one is hidden, and a mission without one is not shown.
class MapChapterDrawer : public Component {
 public:
  void SetChapter(ChapterDataSO* chapterData, int missionIndex);
  void DrawChapter();
  int NodeCount() const { return Count(_mapLevelDrawers); }

 private:
  void OnNodeDrawn(MapLevelDataDrawer* node);
  int DrawnNodeCount() const { return std::min(_chapterData->LevelCount(), NodeCount()); }

  std::vector<Handle<MapLevelDataDrawer>> _mapLevelDrawers;
  Handle<SceneObject> _currentImageGO;
  VoidEventChannelSO* _onMapChapterDrawComplete = nullptr;

  ChapterDataSO* _chapterData = nullptr;
  int _missionIndex = 0;
  int _drawCompleteCount = 0;

  REFLECT(MapChapterDrawer, Component, FIELDS(_mapLevelDrawers, _currentImageGO, _onMapChapterDrawComplete))
};

/// Names a chapter on a scene object.
class MapProgressDrawer : public Component {
 public:
  ChapterDataSO* GetChapter() const { return _chapter; }

 private:
  Handle<ChapterDataSO> _chapter;

  REFLECT(MapProgressDrawer, Component, FIELDS(_chapter))
};

}  // namespace Trevanik::ChapterMap
