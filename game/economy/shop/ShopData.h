#pragma once

#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "game/level/units/LockData.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Shop {

/// The ways in which one thing can be paid for. Content allows a way by giving its price.
struct ShopSellable {
  bool CanBuyWithIngameCurrency() const { return ingamePrice.has_value(); }
  bool CanBuyWithRewarded() const { return totalRewardedWatchToBuy > 0; }
  bool CanBuyWithItem() const { return itemAndAmountToBuy.has_value(); }
  bool CanUpgradeWithItem() const { return itemAndAmountToUpgrade.has_value(); }

  std::optional<PricingData> ingamePrice;
  std::optional<ItemStack> itemAndAmountToUpgrade;
  int totalRewardedWatchToBuy = 0;
  std::optional<ItemStack> itemAndAmountToBuy;

  RECORD(FIELDS(ingamePrice, itemAndAmountToUpgrade, totalRewardedWatchToBuy, itemAndAmountToBuy))
};

/// The price of one upgrade.
struct ShopUpgradeData : ShopSellable {};

/// The price of an item, and of its upgrades.
struct ShopItemData : ShopSellable {
  ItemSO* item = nullptr;
  std::vector<ShopUpgradeData> shopUpgradeDatas;

  REFLECT(ShopItemData, ShopSellable, FIELDS(item, shopUpgradeDatas))
};

/// One tab of the shop.
class ShopItemTypeDataSO : public Asset {
 public:
  void Validate(ContentCheck& check) const override;

  ItemTypeSO* itemType = nullptr;
  std::vector<ShopItemData> shopItemDatas;

  REFLECT(ShopItemTypeDataSO, Asset, FIELDS(itemType, shopItemDatas))
};

struct ShopNotificationInfo {
  ItemSO* item = nullptr;
  std::string description;
};

/// How one item stands for this player. Like the two below, it is built anew for each request and passed by value.
struct ShopItemSellableData {
  ItemSO* Item() const { return shopItemData->item; }
  /// "0 / 3".
  std::string WatchedText() const;

  const ShopItemData* shopItemData = nullptr;
  UnitBaseStats currentBaseStats;
  UnitBaseStats nextBaseStats;
  int currentWatchedRewardedCount = 0;
  bool bought = false;
  bool equipped = false;
  bool finished = true;          ///< No upgrade is left.
  int currentUpgradeLevel = -1;  ///< The item's level less one.
  int totalUpgradeCount = 0;
  bool upgradeableWithItem = false;
  std::optional<ShopNotificationInfo> notificationInfo;
  LockData lockData;
};

struct ShopItemTypeSellableData {
  ItemTypeSO* itemType = nullptr;
  std::optional<ShopNotificationInfo> notificationInfo;  ///< Of its last item that has one.
  std::vector<ShopItemSellableData> shopItemSellableDatas;
};

struct ShopAllSellableData {
  std::optional<ShopNotificationInfo> notificationInfo;  ///< Of the last tab that has one.
  std::vector<ShopItemTypeSellableData> shopItemTypeSellableDatas;
};

struct ShopSellableBuyResult {
  bool bought = false;
};

REQUEST_CHANNEL(ReturnShopAllSellableDataEventChannelSO, ShopAllSellableData);
REQUEST_CHANNEL(ReturnListShopItemSellableDataEventChannelSO, std::vector<ShopItemTypeSellableData>);
REQUEST_CHANNEL(ShopSellableBuyResultReturnShopSellableEventChannelSO, ShopSellableBuyResult, const ShopSellable&);
REQUEST_CHANNEL(ShopItemDataBuyResultReturnShopItemDataEventChannelSO, ShopSellableBuyResult, const ShopItemData&);
REQUEST_CHANNEL(ShopSellableBuyResultReturnShopUpgradeDataEventChannelSO, ShopSellableBuyResult,
                const ShopUpgradeData&);

}  // namespace Trevanik::Kestrum::Shop
