/*
 * Adds the chapter data assets, their event channel and the three level components to the type
 * registry; the records they hold are not listed.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/chapters/ChapterLevelController.h"
#include "framework/chapters/LevelLoadIndexUpdater.h"

namespace Trevanik {

void RegisterChapterTypes(TypeRegistry& types) {
  types.Add<MapLevelDataSO, BossInfoDataSO, ChapterDataSO, ChapterOrderContainer, ChapterDataIntEventChannelSO>();
  types.Add<LevelLoadController, ChapterLevelController, LevelLoadIndexUpdater>();
}

}  // namespace Trevanik
