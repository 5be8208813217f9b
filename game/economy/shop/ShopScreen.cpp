/*
 * Builds the shop's screen from a fresh answer each time it opens, reloads or changes tab. The
 * panel hands the tabs to the row of type cards and the chosen tab to the item grid, which fills
 * its cards and selects one. That selection sets up the preview, the stats, the level bar and the
 * buttons. A click on a type card reaches the panel through a channel, while an item card calls
 * its grid controller directly.
 */
#include "game/economy/shop/ShopScreen.h"

namespace Trevanik::Kestrum::Shop {

void ShopTypeCard::Setup(const ShopItemTypeSellableData& data, UI::LayoutClickController& group, bool isSelected,
                         GridLayoutGroup* itemListGrid) {
  _itemTypeSO = data.itemType;
  _itemListGrid = itemListGrid;
  object().name = typeSelectText->text = typeSelectedText->text = _itemTypeSO->typeName;
  newIconGO->SetActive(data.notificationInfo.has_value());
  group.AddMember(groupShopItem);
  if (!isSelected) return;
  group.ClickNode(groupShopItem);
  // The grid is shared by all tabs, so only the selected one sizes it; otherwise the last tab set
  // up would decide.
  _itemListGrid->cellSize = _itemTypeSO->shopCardSize;
}

void ShopTypeCard::OnClick() {
  // Sized before the event, so that the panel fills a grid that already has this type's cell size.
  _itemListGrid->cellSize = _itemTypeSO->shopCardSize;
  _clickOnTypeButton->RaiseEvent(_itemTypeSO);
}

void ShopTypeCardController::Setup(const std::vector<ShopItemTypeSellableData>& tabs, const ItemTypeSO* lastClickType) {
  _layoutClickController->Reset();
  const std::vector<Handle<ShopTypeCard>> cards = shopTypeCards.Show(Count(tabs));
  for (int i = 0; i < Count(tabs); ++i) {
    cards[i]->Setup(tabs[i], *_layoutClickController, SameGuid(tabs[i].itemType, lastClickType), _itemListGrid);
  }
}

void ShopItemCard::Setup(const ShopItemSellableData& data, ShopItemCardController& controller,
                         UI::LayoutClickController& group) {
  _shopItemSellableData = data;
  _shopItemCardController = &controller;
  group.AddMember(_groupShopItemCard);
  object().name = data.Item()->displayName;
  for (const auto& image : _itemImages) image->sprite = data.Item()->previewImage;
  lockedDescription->text = data.lockData.description;
  rewardedCountText->text = data.WatchedText();
  inGamePriceText->text = std::to_string(data.shopItemData->ingamePrice.value_or(PricingData::Empty()).price);

  // A null answer turns every face off. FaceToShow never returns selectCard, so this loop also
  // clears the mark that SelectCard left on a reused card.
  const SceneObject* shown = FaceToShow();
  for (SceneObject* face : {rewardedCardGO, inGamePriceBuyCardGO, lockCardGO, equippedCard, equipCard, selectCard}) {
    face->SetActive(face == shown);
  }
  lockedButton->SetActive(shown == lockCardGO);
  selectButton->SetActive(shown != lockCardGO);
  newIconGO->SetActive(data.notificationInfo.has_value());
}

// The first state that holds wins, so an equipped item never shows as locked, and a locked one
// hides how it is bought. An unlocked, unbought item with both 3 rewarded views and a price shows
// the rewarded face. One sold only for another item gets null.
SceneObject* ShopItemCard::FaceToShow() const {
  const ShopItemSellableData& data = _shopItemSellableData;
  if (data.equipped) return equippedCard;
  if (data.lockData.locked) return lockCardGO;
  if (data.bought) return equipCard;
  if (data.shopItemData->CanBuyWithRewarded()) return rewardedCardGO;
  if (data.shopItemData->CanBuyWithIngameCurrency()) return inGamePriceBuyCardGO;
  Log::Info("Satin alinmadi gözüküyor.");
  return nullptr;
}

void ShopItemCard::SelectCard() {
  _groupShopItemCard->OnClicked();
  _shopItemCardController->CardSelected(_shopItemSellableData);
  selectCard->SetActive(true);
  if (_shopItemSellableData.notificationInfo) _onItemExaminedByUser->RaiseEvent(_shopItemSellableData.Item());
}

void ShopItemCardController::Setup(const ShopItemTypeSellableData& tab) {
  const std::vector<ShopItemSellableData>& items = tab.shopItemSellableDatas;
  const std::vector<Handle<ShopItemCard>> cards = shopItemCards.Show(Count(items));
  _layoutClickController->Reset();
  // Without this, a tab with nothing equipped would be compared with the equipped item of the tab
  // before.
  _equippedShopItemSellableData.reset();
  ShopItemCard* selected = nullptr;
  for (int i = 0; i < Count(items); ++i) {
    cards[i]->Setup(items[i], *this, *_layoutClickController);
    if (items[i].equipped) _equippedShopItemSellableData = items[i];
    // An equipped item wins wherever it stands: locked, free, equipped selects the third, while
    // locked, free, free selects the second. Selecting waits for the loop's end, because
    // CardSelected needs the equipped item.
    if (items[i].equipped || (!selected && !items[i].lockData.locked)) selected = cards[i];
  }
  if (selected) return selected->SelectCard();
  _shopButtonController->ResetUI();
  _shopStatController->Clear();
  _shopPreviewController->ReleasePreviewObject();
}

void ShopItemCardController::CardSelected(const ShopItemSellableData& data) const {
  _shopPreviewController->Setup(*data.shopItemData);
  _shopStatController->Setup(data, _equippedShopItemSellableData);
  _shopStarBarController->Setup(data);
  _shopButtonController->Setup(data);
}

void ShopPanelController::OnEnable() {
  Listen(_clickOnTypeButton, &ShopPanelController::CreateItemCardsByType);
  Listen(_onShopReload, &ShopPanelController::Setup);
  Listen(_shopNotificationRequest, &ShopPanelController::HaveAnyNew);
}

void ShopPanelController::Setup() {
  const ShopAllSellableData shop = _shopAllSellableDataReturn->RaiseEvent();
  if (!shop.notificationInfo) _onShopNoNewItem->RaiseEvent();
  _shopTypeController->Setup(shop.shopItemTypeSellableDatas, lastClickType);
  ShowTab(shop);
}

void ShopPanelController::CreateItemCardsByType(ItemTypeSO* itemTypeSO) {
  // Stores the new type and compares the one it replaces: with A open, a click on B shows B, and a
  // second click on B asks for nothing.
  if (!SameGuid(std::exchange(lastClickType, itemTypeSO), itemTypeSO))
    ShowTab(_shopAllSellableDataReturn->RaiseEvent());
}

// If no tab matches, the grid stays as it was.
void ShopPanelController::ShowTab(const ShopAllSellableData& shop) const {
  for (const ShopItemTypeSellableData& tab : shop.shopItemTypeSellableDatas) {
    if (SameGuid(tab.itemType, lastClickType)) return _shopItemCardController->Setup(tab);
  }
}

Notification::ShopNotification ShopPanelController::HaveAnyNew() const {
  const std::optional<ShopNotificationInfo> notice = _shopAllSellableDataReturn->RaiseEvent().notificationInfo;
  return {notice.has_value(), notice ? notice->description : ""};
}

}  // namespace Trevanik::Kestrum::Shop
