/*
 * Adds the main menu's controllers and cards to the type registry.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/menu/MainMenuController.h"

namespace Trevanik::Kestrum {

void RegisterMenuTypes(TypeRegistry& types) {
  using namespace MainMenu;
  types.Add<MainMenuController, MainMenuInitializer, MainMenuCameraController>();
  // The shared bases MainMenuCardABS and MainMenuRefreshingCard are not in this list; only cards
  // derived from them are.
  types.Add<MainMenuPlayCard, MainMenuComingSoonCard, MainMenuBountyCard, MainMenuSeasonCard, MainMenuStoreCard,
            MainMenuShopCard, ShopPanelOpenerCard>();
}

}  // namespace Trevanik::Kestrum
