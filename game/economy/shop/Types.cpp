/*
 * Enters the shop's classes and request channels in the type registry, in one call and grouped by
 * the part of the shop they serve.
 */
#include "game/Types.h"

#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/startup/InitialLoadCommandExecuter.h"
#include "game/economy/equipment/WeaponPools.h"
#include "game/economy/shop/CurrencyOffers.h"
#include "game/economy/shop/ShopCatalogue.h"
#include "game/economy/shop/ShopScreen.h"
#include "game/level/util/InterfaceHelpers.h"

namespace Trevanik::Kestrum {

void RegisterShopTypes(TypeRegistry& types) {
  using namespace Caching;
  using namespace Shop;
  // Plain data such as ShopItemData is not entered here, though it has a REFLECT list too.
  types.Add<ShopItemTypeDataSO, ShopItemController, ShopNotificationController, SellableWatchedRewardedRecorder,
            ShopSellableBuyController>();
  // The stat classes come in through ShopScreen.h, which includes their header.
  types.Add<ShopPanelController, ShopTypeCardController, ShopTypeCard, ShopItemCardController, ShopItemCard,
            ShopStatController, ShopStatCard, ShopStatBarCard, ShopStarBarController>();
  types.Add<ShopButtonController, ShopBuyItemController, ShopEquipItemController, ShopLockedItemController,
            ShopUpgradeController, ShopAnimationController>();
  // The first two belong to Shop and the other three to Caching; the using directives let them
  // share a list.
  types.Add<ShopPreviewController, ShopPreviewMouseRotate, ShopPreviewObjectBringer, ShopBodyBringer,
            ShopBodyController>();
  types.Add<CurrencyItemSO, InGameCurrencySellerWithRewarded, InGameCurrencySellerWithRewardedTimer>();
  // Each REQUEST_CHANNEL makes a type of its own, so each has its own entry.
  types
      .Add<ReturnShopAllSellableDataEventChannelSO, ReturnListShopItemSellableDataEventChannelSO,
           ShopSellableBuyResultReturnShopSellableEventChannelSO, ShopItemDataBuyResultReturnShopItemDataEventChannelSO,
           ShopSellableBuyResultReturnShopUpgradeDataEventChannelSO, ICachedPreviewObjectReturnByItemEventChannelSO>();
}

}  // namespace Trevanik::Kestrum
