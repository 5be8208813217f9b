/*
 * Drives the buttons for the selected shop item. ShopButtonController clears the four groups and
 * sets up one of them, which keeps the item or price it was given until the next setup or reset. A
 * successful press raises the event that changes the player's items and then has the shop rebuilt,
 * so that the rebuild reads the new state. Videos finish later, so their callbacks carry the item
 * they were started for.
 */
#include "game/economy/shop/ShopControls.h"

#include "engine/core/Text.h"
#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum::Shop {

void ShopLockedItemController::Setup(const ShopItemSellableData& data) const {
  lockDescriptionText->text = data.lockData.description;
  parentGO->SetActive(true);
}

void ShopEquipItemController::Setup(const ShopItemSellableData& data) {
  _item = data.Item();
  parentGO->SetActive(true);
}

void ShopEquipItemController::EquipItem() {
  _onPlayerMainItemUpdated->RaiseEvent(&*_item);
  _onShopReload->RaiseEvent();
}

void ShopBuyItemController::Setup(const ShopItemSellableData& data) {
  _offered = data.shopItemData;
  if (_offered->CanBuyWithIngameCurrency()) {
    priceText->text = std::to_string(_offered->ingamePrice->price);
    moneyBuyButton->object().SetActive(true);
    // Too little money leaves the button visible but disabled.
    moneyBuyButton->interactable = CanAfford();
  } else if (_offered->CanBuyWithRewarded()) {
    rewardedCount->text = _offered->totalRewardedWatchToBuy <= 1 ? "FREE" : data.WatchedText();
    rewardedBuyButtonGO->SetActive(true);
  } else {
    Log::Info("Satin alma turu girilmemis");
  }
}

void ShopBuyItemController::ResetUI() {
  _offered = nullptr;
  moneyBuyButton->object().SetActive(false);
  rewardedBuyButtonGO->SetActive(false);
}

bool ShopBuyItemController::CanAfford() const {
  return _offered && _offered->CanBuyWithIngameCurrency() &&
         _isPlayerHasEnoughCurrency->RaiseEvent(_offered->ingamePrice->currencyType, _offered->ingamePrice->price);
}

void ShopBuyItemController::BuyWithInGamePrice() {
  // Asked again because the balance may have changed since Setup.
  if (!CanAfford()) return;
  // Refers to the catalogue's entry, not to the member, because the reload in CompletePurchase can
  // set _offered to null.
  const ShopItemData& bought = *_offered;
  _onRemoveFromPlayerCurrency->RaiseEvent(bought.ingamePrice->currencyType, bought.ingamePrice->price);
  CompletePurchase(bought);
}

void ShopBuyItemController::BuyWithRewarded() {
  if (!_offered) return;
  // The entry is captured by value: another item may be selected while the video plays.
  _onRewardedRequested->RaiseEvent(
      Bind(this, [this, bought = _offered] { CompletePurchase(*bought); }), [] { Log::Info("Buy Fail"); }, "BuyWeapon");
}

void ShopBuyItemController::CompletePurchase(const ShopItemData& bought) {
  _onItemBought->RaiseEvent(bought.item);
  _onShopReload->RaiseEvent();
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->shopItemEventBusiness->ShopItemPurchase(ToLower(bought.item->displayName), 0,
                                                    bought.totalRewardedWatchToBuy, false);
}

void ShopAnimationController::WeaponUpgradeAnimate() const {
  _particleImage->Play();
  Transform& preview = *_weaponParent->Children().at(0);
  // A running tween would leave the preview at some in-between scale, so it is killed and the
  // scale put back to 0.2 first. Two yoyo loops then go to 0.25 and back in 0.9 seconds.
  Tweens::KillAll(&preview);
  preview.SetLocalScale(Vec3(0.2f));
  Tweens::Scale(preview, Vec3(0.25f), 0.45f).SetEase(Ease::InOutBack).SetLoops(2, Loop::Yoyo);
}

void ShopUpgradeController::Setup(const ShopItemSellableData& data, const ShopUpgradeData* step) {
  (data.finished ? _maxLevelUIParentGO : parentGO)->SetActive(true);
  if (data.finished || !step) return;
  _itemSO = data.Item();
  _upgradeData = step;
  _currentUpgradeLevel = data.currentUpgradeLevel + 1;

  // At most one button is shown, tried in the order token, video, currency. With a price of 500
  // and 300 held, the last line offers the video instead of the buy button.
  if (data.upgradeableWithItem) return _freeItemUpgradeButton->SetActive(true);
  if (step->CanBuyWithRewarded()) return _rewardedButton->SetActive(true);
  if (!step->CanBuyWithIngameCurrency()) return;
  const auto [currency, price] = *step->ingamePrice;
  priceText->text = std::to_string(price);
  (_isPlayerHasEnoughCurrency->RaiseEvent(currency, price) ? _buyButton : _rewardedButton)->SetActive(true);
}

void ShopUpgradeController::ResetUI() {
  _upgradeData = nullptr;
  for (SceneObject* view : {parentGO, _maxLevelUIParentGO, _rewardedButton, _buyButton, _freeItemUpgradeButton}) {
    view->SetActive(false);
  }
}

void ShopUpgradeController::UpgradeWithMoney() {
  if (!_upgradeData) return;
  if (!_onSellableBuyWithCurrency->RaiseEvent(*_upgradeData).bought) return buttonAnimation->SetTrigger("needMoney");
  CompleteUpgrade(_itemSO, _currentUpgradeLevel);
}

void ShopUpgradeController::UpgradeWithRewarded() {
  if (!_upgradeData) return;
  const auto onWatched = [this, item = _itemSO, level = _currentUpgradeLevel] { CompleteUpgrade(item, level); };
  _onRewardedRequested->RaiseEvent(
      Bind(this, onWatched), [] { Log::Info("Fail Upgrade"); }, "WeaponUpgrade");
}

void ShopUpgradeController::UpgradeWithFreeItem() {
  if (!_upgradeData) return;
  // When no token could be taken, the level stays and the shop is rebuilt from the current stock.
  if (!_onItemStackRemove->RaiseEvent({_freeUpgradeItem, 1})) return _onShopReload->RaiseEvent();
  CompleteUpgrade(_itemSO, _currentUpgradeLevel);
}

// The level comes by value because the reload can run Setup and move _currentUpgradeLevel; the
// business event still reports the level before the upgrade.
void ShopUpgradeController::CompleteUpgrade(ItemSO* item, int level) {
  _onItemLevelUpgraded->RaiseEvent(item);
  _onShopReload->RaiseEvent();
  _shopAnimatonController->WeaponUpgradeAnimate();
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->shopItemEventBusiness->ShopItemUpgrade(ReplaceAll(ToLower(item->displayName), " ", "_"), level, false,
                                                   "shop");
}

void ShopButtonController::Setup(const ShopItemSellableData& data) const {
  // Each group's Setup only switches objects on, so what the last item showed must go first.
  ResetUI();
  // An equipped item shows its upgrade controls even if it is locked.
  if (data.equipped) {
    const std::vector<ShopUpgradeData>& steps = data.shopItemData->shopUpgradeDatas;
    const int index = std::min(data.currentUpgradeLevel + 1, Count(steps) - 1);
    return _shopUpgradeController->Setup(data, steps.empty() ? nullptr : &steps[index]);
  }
  // The lock is tested before ownership, so a bought item that is locked shows the lock and not
  // the equip button.
  if (data.lockData.locked) return _shopLockedItemController->Setup(data);
  if (data.bought) return _shopEquipItemController->Setup(data);
  _shopBuyItemController->Setup(data);
}

void ShopButtonController::ResetUI() const {
  _shopUpgradeController->ResetUI();
  _shopBuyItemController->ResetUI();
  _shopEquipItemController->ResetUI();
  _shopLockedItemController->ResetUI();
}

}  // namespace Trevanik::Kestrum::Shop
