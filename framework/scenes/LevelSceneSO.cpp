/*
 * Checks that a level names its scene, and turns a position in the chosen play order into a level.
 */
#include "framework/scenes/LevelSceneSO.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::SceneLoadSystem {

void LevelSceneSO::Validate(ContentCheck& check) const { check.Require(levelRef.IsSet(), "levelRef", "a scene"); }

LevelSceneSO* MultipleLevelSceneSO::GetLevelScene(int index) const {
  if (levelIndexKey == "A") return _levelChanels.at(index);
  for (const IndexedLevelScene& order : indexedLevelScenes) {
    // With indexes {2, 0, 1}, index 0 gives _levelChanels[2]; at() throws when either lookup is
    // out of range.
    if (order.key == levelIndexKey) return _levelChanels.at(order.indexes.at(index));
  }
  return _levelChanels.at(index);
}

}  // namespace Trevanik::SceneLoadSystem
