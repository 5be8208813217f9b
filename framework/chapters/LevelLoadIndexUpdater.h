#pragma once

#include "engine/ui/Widgets.h"
#include "framework/chapters/LevelLoadController.h"

namespace Trevanik::SceneLoadSystem {

/// A developer's panel that shows the level index and steps it up and down.
class LevelLoadIndexUpdater : public Component {
 public:
  void AddToIndex() { StepBy(1); }
  void RemoveFromIndex() { StepBy(-1); }

 private:
  void OnEnable() override;
  void Start() override;
  void Show(int index);
  void StepBy(int step);

  Handle<Text> _levelIndexText;
  Handle<LevelLoadController> _levelLoadController;  ///< Looked for when left out.
  IntEventChannelSO* _onLevelIndexUpdated = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  int _currentLevelIndex = 0;

  REFLECT(LevelLoadIndexUpdater, Component,
          FIELDS(_levelIndexText, _levelLoadController, _onLevelIndexUpdated, _onLevelIndexRequested),
          METHODS(AddToIndex, RemoveFromIndex))
};

}  // namespace Trevanik::SceneLoadSystem
