/*
 * Keeps the panel's own copy of the level index in step: Start asks for it, the update channel
 * refreshes it, and a step changes it here before passing it on.
 */
#include "framework/chapters/LevelLoadIndexUpdater.h"

#include "engine/core/Scene.h"

namespace Trevanik::SceneLoadSystem {

void LevelLoadIndexUpdater::OnEnable() { Listen(_onLevelIndexUpdated, &LevelLoadIndexUpdater::Show); }

void LevelLoadIndexUpdater::Start() {
  if (!_levelLoadController) _levelLoadController = FindFirst<LevelLoadController>();
  Show(_onLevelIndexRequested->RaiseEvent());
}

void LevelLoadIndexUpdater::Show(int index) {
  _currentLevelIndex = std::max(0, index);
  _levelIndexText->SetText(std::to_string(_currentLevelIndex));
}

void LevelLoadIndexUpdater::StepBy(int step) {
  Show(SaturatingAdd(_currentLevelIndex, step));
  // Show has already clamped the copy, so stepping down from 0 sends 0.
  _levelLoadController->UpdateIndex(_currentLevelIndex);
}

}  // namespace Trevanik::SceneLoadSystem
