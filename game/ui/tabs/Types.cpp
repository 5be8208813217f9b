#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/tabs/ShopNotification.h"
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum {

void RegisterTabTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<LayoutClickController, GroupSeasonType, GroupShopItemCard, GroupShopItemType,
            Notification::RequestShopNotificationInfo>();
}

}  // namespace Trevanik::Kestrum
