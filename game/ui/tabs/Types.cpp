/*
 * Adds the tab types to the registry it is given: the group and its plain nodes, the main menu's
 * tabs with their animation, and the store and shop notifications.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/tabs/MenuTabs.h"
#include "game/ui/tabs/StoreNotificationController.h"

namespace Trevanik::Kestrum {

void RegisterTabTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<LayoutClickController, GroupSeasonType, GroupShopItemCard, GroupShopItemType>();
  types.Add<GroupMenuAnimationController, GroupMenuType, MainMenuGroupType, MarketMenuGroupType, ShopingMenuGroupType,
            BattlePassMenuGroupType>();
  types.Add<StoreNotificationController, Notification::RequestShopNotificationInfo>();
}

}  // namespace Trevanik::Kestrum
