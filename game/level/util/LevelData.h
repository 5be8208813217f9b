#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Util {

/// Where a total of experience stands on a ladder of levels.
struct LevelData {
  static LevelData Empty() { return {}; }
  /// Not a number when there is no target.
  float Progress() const { return static_cast<float>(currentLevelExperience) / static_cast<float>(targetExperience); }

  int currentLevel = 0;
  int nextLevel = 0;
  int currentTotalExperience = 0;
  int currentLevelExperience = 0;
  int targetExperience = 0;
  RECORD(FIELDS(currentLevel, nextLevel, currentTotalExperience, currentLevelExperience, targetExperience))
};

}  // namespace Trevanik::Kestrum::Util
