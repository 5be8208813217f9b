#pragma once

#include "framework/map/MapChapterDrawer.h"

namespace Trevanik::ChapterMap {

/// Shows the current chapter's map and titles in the main menu, and has the path drawn each time the menu is ready.
class MainMenuChapterManager : public Component {
 public:
  void SetChapter(ChapterDataSO* chapterData, int missionIndex);
  /// Shows or hides the map. Its drawing stands still while it is hidden.
  void SetChapterStatus(bool active);

 private:
  void OnEnable() override;
  void ReplaceMap(ChapterDataSO* chapterData);
  Routine DrawNextFrame();

  Handle<Transform> _onChapterParent;
  Handle<Text> _chapterText;
  Handle<Text> _levelText;
  CallList _onMapChapterDraw;
  bool _active = false;
  ChapterDataIntEventChannelSO* _onChapterDataMissionShow = nullptr;
  VoidEventChannelSO* _onMainMenuReady = nullptr;
  VoidEventChannelSO* _onMapChapterDrawComplete = nullptr;

  Handle<MapChapterDrawer> _map;
  ChapterDataSO* _chapterData = nullptr;

  REFLECT(MainMenuChapterManager, Component,
          FIELDS(_onChapterParent, _chapterText, _levelText, _onMapChapterDraw, _active, _onChapterDataMissionShow,
                 _onMainMenuReady, _onMapChapterDrawComplete))
};

}  // namespace Trevanik::ChapterMap
