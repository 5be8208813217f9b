/*
 * Declares the parts that decide what the shop can show and sell. ShopItemController reads the
 * notices, the video counts and the player's levels, main items and stock to build one snapshot,
 * while ShopSellableBuyController takes payment and adds to the video counts. Callers can reach
 * both through return channels, which OnEnable connects. Of these classes only the video recorder
 * is saveable; notices last as long as their component.
 */
#pragma once

#include "game/economy/battlepass/BattlePassManager.h"
#include "game/economy/player/PlayerItems.h"
#include "game/economy/shop/ShopData.h"
#include "game/economy/unlocks/ItemProgressController.h"

// The shop below its screens. All of it lives in the persistent scene.
namespace Trevanik::Kestrum::Shop {

/// Marks items that were unlocked in this run until the player has looked at them.
class ShopNotificationController : public Component {
 public:
  void OnItemUnlocked(ItemSO* item);
  void OnItemExaminedByUser(ItemSO* item);

  // Returns a copy, so it stays valid when the list changes; empty when the item has no notice.
  std::optional<ShopNotificationInfo> FindItemInfo(const ItemSO* item) const;
  bool HasAnyNotificationOnShop() const { return !_notificationedItems.empty(); }
  // The oldest notice still open, since new ones go to the back; empty when there is none.
  std::optional<ShopNotificationInfo> FirstNotification() const;
  bool HasAnyNotificationOnItemType(const ItemTypeSO* itemType) const;

 private:
  void OnEnable() override;

  ItemEventChannelSO* _onItemUnlocked = nullptr;
  ItemEventChannelSO* _onItemExaminedByUser = nullptr;
  // At most one per item, compared by GUID, in the order of unlocking.
  std::vector<ShopNotificationInfo> _notificationedItems;

  REFLECT(ShopNotificationController, Component, FIELDS(_onItemUnlocked, _onItemExaminedByUser))
};

/// Counts the videos watched toward each item, by its GUID.
class SellableWatchedRewardedRecorder : public Component, public ISaveable {
 public:
  // Goes through the map's subscript, as the counting does, so an item with no videos yet reads as
  // zero.
  int GetSellableWatchedRewardedCount(const std::string& key) { return _sellableRewardedRecorder[key]; }
  void AddToSellableRecorder(const std::string& key);

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;

 private:
  // The whole map is the saved state, and restoring replaces it instead of merging.
  OrderedMap<std::string, int> _sellableRewardedRecorder;
};

/// Works out how every item of the shop stands for the player.
class ShopItemController : public Component {
 public:
  ShopAllSellableData GetCurrentSellableDatas() const;

 private:
  void OnEnable() override;
  // `data` must outlive the result, which keeps a pointer to it. `playerMainItem` is the main item
  // of the entry's tab.
  ShopItemSellableData GetItemSellableData(const ShopItemData& data, const ItemSO* playerMainItem) const;

  Handle<ShopNotificationController> _shopNotificationController;
  // One table per tab; tabs and their items come out in this order.
  std::vector<ShopItemTypeDataSO*> _shopItemTypeDatas;
  Handle<SellableWatchedRewardedRecorder> _rewardedRecorder;
  Handle<PlayerItemTypeLevelController> _playerItemTypeLevelController;
  Handle<Items::ItemProgressController> _itemProgressController;
  Handle<PlayerMainItemController> _playerMainItemController;
  Handle<BattlePass::BattlePassManager> _battlePassManager;
  Handle<InventoryManager> _inventoryManager;
  ReturnShopAllSellableDataEventChannelSO* _shopAllSellableDataReturn = nullptr;

  REFLECT(ShopItemController, Component,
          FIELDS(_shopNotificationController, _shopItemTypeDatas, _rewardedRecorder, _playerItemTypeLevelController,
                 _itemProgressController, _playerMainItemController, _battlePassManager, _inventoryManager,
                 _shopAllSellableDataReturn))
};

/// Takes payment, all of it or none.
class ShopSellableBuyController : public Component {
 public:
  // Returns whether the price was taken; granting the item is the caller's part.
  ShopSellableBuyResult OnSellableBuyWithCurrency(const ShopSellable& shopSellable);
  ShopSellableBuyResult OnSellableBuyWithItemStack(const ShopSellable& shopSellable);
  /// Counts one more video.
  ShopSellableBuyResult OnShopItemDataBuyWithRewarded(const ShopItemData& data);

 private:
  void OnEnable() override;

  Handle<SellableWatchedRewardedRecorder> _sellableWatchedRewardedRecorder;
  Handle<InventoryManager> _inventoryManager;
  ShopSellableBuyResultReturnShopSellableEventChannelSO* _onSellableBuyWithCurrency = nullptr;
  ShopSellableBuyResultReturnShopSellableEventChannelSO* _onSellableBuyWithItemStack = nullptr;
  ShopItemDataBuyResultReturnShopItemDataEventChannelSO* _onShopItemDataBuyWithRewarded = nullptr;
  BoolReturnCurrencyValueEventChannelSO* _isPlayerHasEnoughCurrency = nullptr;
  CurrencyValueEventChannelSO* _onRemoveFromPlayerCurrency = nullptr;

  REFLECT(ShopSellableBuyController, Component,
          FIELDS(_sellableWatchedRewardedRecorder, _inventoryManager, _onSellableBuyWithCurrency,
                 _onSellableBuyWithItemStack, _onShopItemDataBuyWithRewarded, _isPlayerHasEnoughCurrency,
                 _onRemoveFromPlayerCurrency))
};

}  // namespace Trevanik::Kestrum::Shop
