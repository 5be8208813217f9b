#pragma once

#include "engine/ui/Widgets.h"
#include "game/economy/shop/ShopData.h"

// What the player can do with the selected item. Every action that succeeds has the whole shop rebuilt.
namespace Trevanik::Kestrum::Shop {

class ShopLockedItemController : public Component {
 public:
  void Setup(const ShopItemSellableData& data) const;
  void ResetUI() const { parentGO->SetActive(false); }

 private:
  Handle<Text> lockDescriptionText;
  Handle<SceneObject> parentGO;

  REFLECT(ShopLockedItemController, Component, FIELDS(lockDescriptionText, parentGO))
};

class ShopEquipItemController : public Component {
 public:
  void Setup(const ShopItemSellableData& data);
  void ResetUI() const { parentGO->SetActive(false); }
  void EquipItem();

 private:
  Handle<SceneObject> parentGO;
  VoidEventChannelSO* _onShopReload = nullptr;
  ItemEventChannelSO* _onPlayerMainItemUpdated = nullptr;
  Handle<ItemSO> _item;

  REFLECT(ShopEquipItemController, Component, FIELDS(parentGO, _onShopReload, _onPlayerMainItemUpdated),
          METHODS(EquipItem))
};

/// Sells an item for currency or, where it has no such price, for one video.
class ShopBuyItemController : public Component {
 public:
  void Setup(const ShopItemSellableData& data);
  void ResetUI();
  void BuyWithInGamePrice();
  void BuyWithRewarded();

 private:
  bool CanAfford() const;
  void CompletePurchase(const ShopItemData& bought);

  Handle<Button> moneyBuyButton;
  Handle<SceneObject> rewardedBuyButtonGO;
  Handle<Text> rewardedCount, priceText;
  BoolReturnCurrencyValueEventChannelSO* _isPlayerHasEnoughCurrency = nullptr;
  ItemEventChannelSO* _onItemBought = nullptr;
  VoidEventChannelSO* _onShopReload = nullptr;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  CurrencyValueEventChannelSO* _onRemoveFromPlayerCurrency = nullptr;
  const ShopItemData* _offered = nullptr;

  REFLECT(ShopBuyItemController, Component,
          FIELDS(moneyBuyButton, rewardedBuyButtonGO, rewardedCount, priceText, _isPlayerHasEnoughCurrency,
                 _onItemBought, _onShopReload, _onRewardedRequested, _onRemoveFromPlayerCurrency),
          METHODS(BuyWithInGamePrice, BuyWithRewarded))
};

/// Celebrates an upgrade.
class ShopAnimationController : public Component {
 public:
  void WeaponUpgradeAnimate() const;

 private:
  Handle<Transform> _weaponParent;  ///< Its first child, at a scale of 0.2, holds the preview.
  Handle<UIParticles> _particleImage;

  REFLECT(ShopAnimationController, Component, FIELDS(_weaponParent, _particleImage))
};

/// Offers the equipped item's next level in one way: for a token, for currency, or for a video.
class ShopUpgradeController : public Component {
 public:
  /// `step` is null for an item that has no upgrades.
  void Setup(const ShopItemSellableData& data, const ShopUpgradeData* step);
  void ResetUI();
  void UpgradeWithMoney();
  void UpgradeWithRewarded();
  void UpgradeWithFreeItem();

 private:
  void CompleteUpgrade(ItemSO* item, int level);

  Handle<ShopAnimationController> _shopAnimatonController;
  ItemSO* _freeUpgradeItem = nullptr;
  Handle<UIAnimator> buttonAnimation;
  Handle<Text> priceText;
  Handle<SceneObject> parentGO, _maxLevelUIParentGO, _rewardedButton, _buyButton, _freeItemUpgradeButton;
  ItemEventChannelSO* _onItemLevelUpgraded = nullptr;
  VoidEventChannelSO* _onShopReload = nullptr;
  ShopSellableBuyResultReturnShopSellableEventChannelSO* _onSellableBuyWithCurrency = nullptr;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  BoolReturnCurrencyValueEventChannelSO* _isPlayerHasEnoughCurrency = nullptr;
  BoolReturnItemStackEventChannelSO* _onItemStackRemove = nullptr;
  ItemSO* _itemSO = nullptr;
  const ShopUpgradeData* _upgradeData = nullptr;  ///< Null while nothing is on offer.
  int _currentUpgradeLevel = 0;                   ///< The item's level.

  REFLECT(ShopUpgradeController, Component,
          FIELDS(_shopAnimatonController, _freeUpgradeItem, buttonAnimation, priceText, parentGO, _maxLevelUIParentGO,
                 _rewardedButton, _buyButton, _freeItemUpgradeButton, _onItemLevelUpgraded, _onShopReload,
                 _onSellableBuyWithCurrency, _onRewardedRequested, _isPlayerHasEnoughCurrency, _onItemStackRemove),
          METHODS(UpgradeWithMoney, UpgradeWithRewarded, UpgradeWithFreeItem))
};

/// Shows the one group of controls that fits the selected item.
class ShopButtonController : public Component {
 public:
  void Setup(const ShopItemSellableData& data) const;
  void ResetUI() const;

 private:
  Handle<ShopUpgradeController> _shopUpgradeController;
  Handle<ShopBuyItemController> _shopBuyItemController;
  Handle<ShopEquipItemController> _shopEquipItemController;
  Handle<ShopLockedItemController> _shopLockedItemController;

  REFLECT(ShopButtonController, Component,
          FIELDS(_shopUpgradeController, _shopBuyItemController, _shopEquipItemController, _shopLockedItemController))
};

}  // namespace Trevanik::Kestrum::Shop
