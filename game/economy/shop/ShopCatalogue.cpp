/*
 * Computes how each shop item stands for the player, keeps the notices for new items and the video
 * counts, and takes payments. GetCurrentSellableDatas walks the price tables tab by tab and has
 * GetItemSellableData join each entry with its level, locks, notice and count. The result is a
 * snapshot, so it has to be asked for again after a change. The buy handlers only take the price
 * or count a video and report whether the item is paid for; they grant nothing themselves.
 */
#include "game/economy/shop/ShopCatalogue.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"
#include "game/economy/equipment/EquipItemSO.h"

namespace Trevanik::Kestrum::Shop {
namespace {

/// Null for an item that has no levels, such as an outfit.
const UnitBaseStatContainerSO* StatTableOf(const ItemSO* item) {
  const auto* weapon = dynamic_cast<const Inventory::EquipItemSO*>(item);
  return weapon ? weapon->baseStats : nullptr;
}

// Falls back to default stats when the table returns no row. GetItemSellableData asks for row -1
// for an item at level 0, and for the row after the last at the top level.
UnitBaseStats StatsAt(const UnitBaseStatContainerSO& table, int row) {
  const auto* stats = table.GetBaseStatsByLevel(row);
  return stats ? stats->baseStats : UnitBaseStats();
}

}  // namespace

void ShopItemTypeDataSO::Validate(ContentCheck& check) const {
  for (const ShopItemData& data : shopItemDatas) {
    const UnitBaseStatContainerSO* table = StatTableOf(data.item);
    check.Require(data.item->itemType == itemType, "shopItemDatas", "only items of this tab's type");
    // The first row belongs to level 1, which needs no upgrade, so a table of 5 rows needs at
    // least 4 prices. Items without a table pass.
    check.Require(!table || Count(data.shopUpgradeDatas) >= table->BaseStatCount() - 1, "shopItemDatas",
                  "a price for each upgrade of " + data.item->Name());
  }
}

std::string ShopItemSellableData::WatchedText() const {
  return fmt::format("{} / {}", currentWatchedRewardedCount, shopItemData->totalRewardedWatchToBuy);
}

void ShopNotificationController::OnEnable() {
  Listen(_onItemUnlocked, &ShopNotificationController::OnItemUnlocked);
  Listen(_onItemExaminedByUser, &ShopNotificationController::OnItemExaminedByUser);
}

void ShopNotificationController::OnItemUnlocked(ItemSO* item) {
  // A second unlock of the same item leaves its first notice in place, so an item has at most one.
  if (!FindItemInfo(item)) _notificationedItems.push_back({item, "NEW ITEM"});
}

void ShopNotificationController::OnItemExaminedByUser(ItemSO* item) {
  const auto isOfItem = [item](const ShopNotificationInfo& notice) { return SameGuid(notice.item, item); };
  if (std::erase_if(_notificationedItems, isOfItem) == 0) Log::Info("NOTIFICATION ITEM NULL : {}", item->Name());
}

std::optional<ShopNotificationInfo> ShopNotificationController::FindItemInfo(const ItemSO* item) const {
  for (const ShopNotificationInfo& notice : _notificationedItems) {
    if (SameGuid(notice.item, item)) return notice;
  }
  return std::nullopt;
}

std::optional<ShopNotificationInfo> ShopNotificationController::FirstNotification() const {
  return HasAnyNotificationOnShop() ? std::optional(_notificationedItems.front()) : std::nullopt;
}

bool ShopNotificationController::HasAnyNotificationOnItemType(const ItemTypeSO* itemType) const {
  return std::any_of(
      _notificationedItems.begin(), _notificationedItems.end(),
      [itemType](const ShopNotificationInfo& notice) { return SameGuid(notice.item->itemType, itemType); });
}

void SellableWatchedRewardedRecorder::AddToSellableRecorder(const std::string& key) {
  int& count = _sellableRewardedRecorder[key];
  // A missing key starts at zero, and the count stops at the largest int instead of overflowing.
  count = SaturatingAdd(count, 1);
}

SavedState SellableWatchedRewardedRecorder::CaptureState() { return _sellableRewardedRecorder; }

void SellableWatchedRewardedRecorder::RestoreState(const Value& state) {
  if (!state.IsNone()) _sellableRewardedRecorder = FromValue<OrderedMap<std::string, int>>(state);
}

void ShopItemController::OnEnable() {
  Listen(_shopAllSellableDataReturn, &ShopItemController::GetCurrentSellableDatas);
}

ShopAllSellableData ShopItemController::GetCurrentSellableDatas() const {
  ShopAllSellableData shop;
  for (const ShopItemTypeDataSO* prices : _shopItemTypeDatas) {
    ShopItemTypeSellableData& tab = shop.shopItemTypeSellableDatas.emplace_back(prices->itemType);
    const ItemSO* mainItem = _playerMainItemController->OnPlayerMainItemRequested(prices->itemType);
    for (const ShopItemData& data : prices->shopItemDatas) {
      const ShopItemSellableData& item = tab.shopItemSellableDatas.emplace_back(GetItemSellableData(data, mainItem));
      // Later items overwrite earlier ones, so the tab and the shop each end with the notice of
      // the last flagged item in table order.
      if (item.notificationInfo) shop.notificationInfo = tab.notificationInfo = item.notificationInfo;
    }
  }
  return shop;
}

ShopItemSellableData ShopItemController::GetItemSellableData(const ShopItemData& data,
                                                             const ItemSO* playerMainItem) const {
  const int level = _playerItemTypeLevelController->OnItemLevelRequested(data.item);
  ShopItemSellableData state{
      .shopItemData = &data,
      .currentWatchedRewardedCount = _rewardedRecorder->GetSellableWatchedRewardedCount(data.item->Guid()),
      .bought = level > 0,
      .equipped = SameGuid(playerMainItem, data.item),
      .notificationInfo = _shopNotificationController->FindItemInfo(data.item)};
  _itemProgressController->GetItemLockStatus(data.item, state.lockData);
  // The battle pass is asked only when progress leaves the item unlocked, so a progress lock keeps
  // its own description.
  if (!state.lockData.locked) _battlePassManager->GetItemLockStatus(data.item, state.lockData);

  const UnitBaseStatContainerSO* table = StatTableOf(data.item);
  if (!table) return state;
  // Levels count from 1 and rows from 0. With 5 rows, level 3 gives 4 upgrades in total, current
  // row 2 and next row 3; level 5 is finished.
  state.finished = level >= table->BaseStatCount();
  state.totalUpgradeCount = table->BaseStatCount() - 1;
  state.currentUpgradeLevel = std::max(level, 0) - 1;
  state.currentBaseStats = StatsAt(*table, state.currentUpgradeLevel);
  state.nextBaseStats = StatsAt(*table, level);
  if (state.bought && !state.finished) {
    // Level 1 uses the first price. An unbought item would give a negative index and a finished
    // one could run past the end, where at() throws, hence the condition.
    const ShopUpgradeData& step = data.shopUpgradeDatas.at(level - 1);
    state.upgradeableWithItem =
        step.CanUpgradeWithItem() && _inventoryManager->HasEnoughItemStack(*step.itemAndAmountToUpgrade);
  }
  return state;
}

void ShopSellableBuyController::OnEnable() {
  Listen(_onSellableBuyWithCurrency, &ShopSellableBuyController::OnSellableBuyWithCurrency);
  Listen(_onSellableBuyWithItemStack, &ShopSellableBuyController::OnSellableBuyWithItemStack);
  Listen(_onShopItemDataBuyWithRewarded, &ShopSellableBuyController::OnShopItemDataBuyWithRewarded);
}

ShopSellableBuyResult ShopSellableBuyController::OnSellableBuyWithCurrency(const ShopSellable& shopSellable) {
  if (!shopSellable.CanBuyWithIngameCurrency()) return {};
  const auto [currency, price] = *shopSellable.ingamePrice;
  // The wallet is asked before the removal is raised, because the removal's outcome is not read
  // here. Too little money takes nothing.
  if (!_isPlayerHasEnoughCurrency->RaiseEvent(currency, price)) return {};
  _onRemoveFromPlayerCurrency->RaiseEvent(currency, price);
  return {true};
}

ShopSellableBuyResult ShopSellableBuyController::OnSellableBuyWithItemStack(const ShopSellable& shopSellable) {
  // The test comes first because the right side dereferences the price.
  return {shopSellable.CanBuyWithItem() && _inventoryManager->RemoveItemStack(*shopSellable.itemAndAmountToBuy)};
}

ShopSellableBuyResult ShopSellableBuyController::OnShopItemDataBuyWithRewarded(const ShopItemData& data) {
  if (!data.CanBuyWithRewarded()) return {};
  // The video is counted before the comparison: with 3 to watch, the first two calls return false
  // and the third true.
  _sellableWatchedRewardedRecorder->AddToSellableRecorder(data.item->Guid());
  return {_sellableWatchedRewardedRecorder->GetSellableWatchedRewardedCount(data.item->Guid()) >=
          data.totalRewardedWatchToBuy};
}

}  // namespace Trevanik::Kestrum::Shop
