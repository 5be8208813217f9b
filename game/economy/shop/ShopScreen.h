/*
 * Declares the parts of the shop's screen, from the panel down to the single card. The panel asks
 * for the data, the two controllers spread it over reusable cards, and each card keeps what a
 * later click will need. Fields named in a REFLECT list can be filled from content; those left out
 * are set at run time by Setup, which must therefore come before any click.
 */
#pragma once

#include "game/economy/shop/ShopControls.h"
#include "game/economy/shop/ShopPreview.h"
#include "game/economy/shop/ShopStats.h"
#include "game/ui/tabs/ShopNotification.h"
#include "game/ui/tabs/TabGroup.h"

// The shop keeps no prices or ownership of its own: it rebuilds every card from the catalogue's answer.
namespace Trevanik::Kestrum::Shop {

// Needed early because the card and its controller refer to each other.
class ShopItemCardController;

/// The tab of one item type.
class ShopTypeCard : public Component {
 public:
  // Stores the type and the grid that OnClick uses. The grid is borrowed from the controller and
  // shared by all the tabs.
  void Setup(const ShopItemTypeSellableData& data, UI::LayoutClickController& group, bool isSelected,
             GridLayoutGroup* itemListGrid);
  void OnClick();

 private:
  Handle<SceneObject> newIconGO;
  Handle<Text> typeSelectText, typeSelectedText;
  Handle<UI::GroupShopItemType> groupShopItem;
  ItemTypeEventChannelSO* _clickOnTypeButton = nullptr;
  ItemTypeSO* _itemTypeSO = nullptr;
  Handle<GridLayoutGroup> _itemListGrid;

  REFLECT(ShopTypeCard, Component,
          FIELDS(newIconGO, typeSelectText, typeSelectedText, groupShopItem, _clickOnTypeButton), METHODS(OnClick))
};

// The row of tabs. It remembers no selection of its own: the panel passes in the type to mark each
// time.
class ShopTypeCardController : public Component {
 public:
  // Types are matched by Guid; if none matches lastClickType, no tab is marked and the grid keeps
  // its cell size.
  void Setup(const std::vector<ShopItemTypeSellableData>& tabs, const ItemTypeSO* lastClickType);

 private:
  CardList<ShopTypeCard> shopTypeCards;
  Handle<UI::LayoutClickController> _layoutClickController;
  Handle<GridLayoutGroup> _itemListGrid;

  REFLECT(ShopTypeCardController, Component, FIELDS(shopTypeCards, _layoutClickController, _itemListGrid))
};

/// One item in the grid, with the face that fits its state.
class ShopItemCard : public Component {
 public:
  void Setup(const ShopItemSellableData& data, ShopItemCardController& controller, UI::LayoutClickController& group);
  // Runs for a click, and also from the grid controller's Setup, so a tab opens with its details
  // filled in.
  void SelectCard();
  void OnClickLocked() { _onWarningTextShow->RaiseEvent(_shopItemSellableData.lockData.description); }

 private:
  // Null if the item is neither owned nor locked and has no rewarded or in-game price.
  SceneObject* FaceToShow() const;

  Handle<SceneObject> selectButton, lockedButton;
  Handle<UI::GroupShopItemCard> _groupShopItemCard;
  // Setup shows at most one of the first five. selectCard is added on top by SelectCard, and
  // newIconGO depends on the notice alone.
  Handle<SceneObject> rewardedCardGO, inGamePriceBuyCardGO, lockCardGO, equippedCard, equipCard, selectCard, newIconGO;
  std::vector<Handle<Image>> _itemImages;
  Handle<Text> inGamePriceText, lockedDescription, rewardedCountText;
  ItemEventChannelSO* _onItemExaminedByUser = nullptr;
  StringEventChannelSO* _onWarningTextShow = nullptr;
  // A copy, since the panel's answer is gone by the time of a click. Its shopItemData is still a
  // pointer, so what it points to must outlive the card's use.
  ShopItemSellableData _shopItemSellableData;
  Handle<ShopItemCardController> _shopItemCardController;

  REFLECT(ShopItemCard, Component,
          FIELDS(selectButton, lockedButton, _groupShopItemCard, rewardedCardGO, inGamePriceBuyCardGO, lockCardGO,
                 equippedCard, equipCard, selectCard, newIconGO, _itemImages, inGamePriceText, lockedDescription,
                 rewardedCountText, _onItemExaminedByUser, _onWarningTextShow),
          METHODS(SelectCard, OnClickLocked))
};

/// The grid of one tab, and the details of the item that is selected in it.
class ShopItemCardController : public Component {
 public:
  /// Selects the equipped item, or failing that the first that is not locked.
  void Setup(const ShopItemTypeSellableData& tab);
  // Called back by the card, even while Setup is still running, so the equipped item must be
  // stored by then.
  void CardSelected(const ShopItemSellableData& data) const;

 private:
  Handle<ShopButtonController> _shopButtonController;
  Handle<UI::LayoutClickController> _layoutClickController;
  Handle<ShopPreviewController> _shopPreviewController;
  Handle<ShopStatController> _shopStatController;
  Handle<ShopStarBarController> _shopStarBarController;
  CardList<ShopItemCard> shopItemCards;
  // Belongs to the tab on show, not to the whole shop; empty if nothing in it is equipped.
  std::optional<ShopItemSellableData> _equippedShopItemSellableData;

  REFLECT(ShopItemCardController, Component,
          FIELDS(_shopButtonController, _layoutClickController, _shopPreviewController, _shopStatController,
                 _shopStarBarController, shopItemCards))
};

/// The shop's screen. It stays enabled while hidden, to answer for its tab's badge.
class ShopPanelController : public Component {
 public:
  void PanelOpen() { Setup(); }
  // Gives the borrowed model back. lastClickType is kept, so the next opening returns to the same
  // tab.
  void PanelClose() { _shopPreviewController->ReleasePreviewObject(); }

 private:
  void OnEnable() override;
  void Setup();
  void CreateItemCardsByType(ItemTypeSO* itemTypeSO);
  void ShowTab(const ShopAllSellableData& shop) const;
  Notification::ShopNotification HaveAnyNew() const;

  // The tab on show. Content can give the first one, and clicks replace it.
  ItemTypeSO* lastClickType = nullptr;
  Handle<ShopTypeCardController> _shopTypeController;
  Handle<ShopItemCardController> _shopItemCardController;
  Handle<ShopPreviewController> _shopPreviewController;
  ItemTypeEventChannelSO* _clickOnTypeButton = nullptr;
  VoidEventChannelSO* _onShopReload = nullptr;
  // This request is answered by the panel; the one below is asked by it.
  Notification::RequestShopNotificationInfo* _shopNotificationRequest = nullptr;
  ReturnShopAllSellableDataEventChannelSO* _shopAllSellableDataReturn = nullptr;
  VoidEventChannelSO* _onShopNoNewItem = nullptr;

  REFLECT(ShopPanelController, Component,
          FIELDS(lastClickType, _shopTypeController, _shopItemCardController, _shopPreviewController,
                 _clickOnTypeButton, _onShopReload, _shopNotificationRequest, _shopAllSellableDataReturn,
                 _onShopNoNewItem),
          METHODS(PanelOpen, PanelClose))
};

}  // namespace Trevanik::Kestrum::Shop
