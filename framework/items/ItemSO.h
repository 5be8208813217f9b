#pragma once

#include "framework/identity/Identity.h"

namespace Engine {
class AnimationClip;
class AnimatorController;
}  // namespace Engine

namespace Trevanik::InventorySystem {

enum class ItemInventoryActionType {
  Use,    ///< Amounts add up.
  Equip,  ///< Owned once.
};
ENUM_NAMES(ItemInventoryActionType, Use, Equip);

enum class InventoryTabType { Customization, CookingItem, Recipe };
ENUM_NAMES(InventoryTabType, Customization, CookingItem, Recipe);

/// A page of an inventory screen.
class InventoryTabSO : public Asset {
 public:
  Handle<Sprite> tabIcon;
  InventoryTabType tabType = InventoryTabType::Customization;

  REFLECT(InventoryTabSO, Asset, FIELDS(tabIcon, tabType))
};

/// A kind of item: pistols, outfits, revive kits.
class ItemTypeSO : public IDSO {
 public:
  std::string actionName;  ///< A localization key.
  std::string typeName;
  Handle<Sprite> typeSelectIcon;
  Handle<Sprite> typeSelectedIcon;
  Vec2 shopCardSize{200, 170};
  Color typeColor;
  ItemInventoryActionType actionType = ItemInventoryActionType::Use;
  Handle<InventoryTabSO> tabType;
  std::string eventName;  ///< For analytics.

  REFLECT(ItemTypeSO, IDSO,
          FIELDS(actionName, typeName, typeSelectIcon, typeSelectedIcon, shopCardSize, typeColor, actionType, tabType,
                 eventName))
};

/// A clip that is played in place of another while an item is held.
struct AnimationClipReplace {
  AnimationClip* from = nullptr;
  AnimationClip* to = nullptr;

  RECORD(FIELDS(from, to))
};

/// Anything that can be owned. Items are matched by GUID.
/// Not ItemSystem::ItemSO (framework/genericitems/Item.h), the generic items that slots and storages hold.
class ItemSO : public SerializableDataAsset {
 public:
  /// For analytics, in lower case.
  std::string EventName() const;
  bool IsEquippable() const { return itemType->actionType == ItemInventoryActionType::Equip; }

  virtual bool IsLocalized() const { return false; }
  virtual AssetReference LocalizePreviewImage() const { return {}; }

  std::string displayName;
  std::string name;         ///< A localization key.
  std::string description;  ///< A localization key.
  Handle<Sprite> previewImage;
  int healthResorationValue = 0;
  ItemTypeSO* itemType = nullptr;
  AssetReference templateRef;  ///< What a slot shows when the item is equipped.
  Vec2 shopUIsize{500, 500};
  Vec2 progressUISize{1000, 1000};
  Vec3 shopPreviewSize{230};
  Handle<AnimatorController> runtimeAnimatorController;  ///< While it is held.
  Handle<AnimatorController> drawAnimatorController;     ///< While it is drawn.
  std::vector<AnimationClipReplace> clipReplaces;

 private:
  std::string _eventName;

  REFLECT(ItemSO, SerializableDataAsset,
          FIELDS(displayName, name, description, previewImage, healthResorationValue, itemType, templateRef, shopUIsize,
                 progressUISize, shopPreviewSize, runtimeAnimatorController, drawAnimatorController, clipReplaces,
                 _eventName))
};

/// An item whose picture differs between languages.
class LocalizedItemSO : public ItemSO {
 public:
  bool IsLocalized() const override { return _isLocalized; }
  AssetReference LocalizePreviewImage() const override { return _localizePreviewImage; }

 private:
  bool _isLocalized = false;
  AssetReference _localizePreviewImage;

  REFLECT(LocalizedItemSO, ItemSO, FIELDS(_isLocalized, _localizePreviewImage))
};

/// An item that is worn or held by something with stats of the family T.
template <class T>
class EquippableItemSO : public ItemSO {};

/// An amount of one item.
struct ItemStack {
  bool operator==(const ItemStack&) const = default;

  ItemSO* item = nullptr;
  int amount = 0;

  RECORD(FIELDS(item, amount))
};

/// A stack as it is saved.
struct SerializedItemStack {
  std::string itemGuid;
  int amount = 0;

  RECORD(FIELDS(itemGuid, amount))
};

EVENT_CHANNEL(ItemEventChannelSO, ItemSO*);
EVENT_CHANNEL(ItemIntEventChannelSO, ItemSO*, int);
EVENT_CHANNEL(ItemStackEventChannelSO, ItemStack);
EVENT_CHANNEL(ItemTypeEventChannelSO, ItemTypeSO*);
EVENT_CHANNEL(ItemTypeIntEventChannelSO, ItemTypeSO*, int);

REQUEST_CHANNEL(BoolReturnItemStackEventChannelSO, bool, ItemStack);
REQUEST_CHANNEL_OR(IntReturnItemEventChannelSO, -1, int, ItemSO*);
REQUEST_CHANNEL_OR(IntReturnItemTypeEventChannelSO, -1, int, ItemTypeSO*);
REQUEST_CHANNEL(ItemReturnByAssetReferenceEventChannelSO, ItemSO*, const AssetReference&);
REQUEST_CHANNEL(ItemReturnByItemTypeEventChannelSO, ItemSO*, ItemTypeSO*);
REQUEST_CHANNEL(ItemStackReturnByItemEventChannelSO, std::optional<ItemStack>, ItemSO*);
REQUEST_CHANNEL(ItemTypeListReturnEventChannelSO, std::vector<ItemTypeSO*>);
REQUEST_CHANNEL(ItemTypeReturnEventChannelSO, ItemTypeSO*);

}  // namespace Trevanik::InventorySystem
