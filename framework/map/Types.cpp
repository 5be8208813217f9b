/*
 * Adds the map's components to the registry; the local using directive lets them be named without
 * their namespace.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/map/MainMenuChapterManager.h"

namespace Trevanik {

void RegisterMapTypes(TypeRegistry& types) {
  using namespace ChapterMap;
  types.Add<MainMenuChapterManager, MapChapterDrawer, MapLevelDataDrawer, LinesHandler, Line, MapProgressDrawer>();
}

}  // namespace Trevanik
