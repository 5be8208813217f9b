#pragma once

#include <map>

#include "engine/core/ObjectPool.h"
#include "game/economy/equipment/WeaponChannels.h"

namespace Trevanik::Kestrum::Inventory {

/// Finds the item that a reference names, once for each.
class ItemSOReferenceCacher : public Component {
 public:
  /// Null when there is no such item.
  ItemSO* GetItemSO(const AssetReference& itemRef);

 private:
  void OnEnable() override;

  ItemReturnByAssetReferenceEventChannelSO* _onItemRequestedByAssetReference = nullptr;
  std::map<AssetReference, ItemSO*> _itemRefCache;

  REFLECT(ItemSOReferenceCacher, Component, FIELDS(_onItemRequestedByAssetReference))
};

/// Gives an item's template, which the content library keeps parsed from its first use on.
class AssetRefItemGOCacher : public Component {
 public:
  /// Empty for an item without one.
  AssetReference GetItemGO(const ItemSO* item) const { return item ? item->templateRef : AssetReference(); }
  AssetReference GetItemGO(const AssetReference& itemRef) const;

 protected:
  Handle<ItemSOReferenceCacher> itemSOReferenceCacher;

  REFLECT(AssetRefItemGOCacher, Component, FIELDS(itemSOReferenceCacher))
};

}  // namespace Trevanik::Kestrum::Inventory

namespace Trevanik::Kestrum::Weapons {

/// The instances of one weapon item.
class ItemWeaponPool {
 public:
  ItemWeaponPool(AssetReference weaponTemplate, Transform* parent);
  ItemWeaponPool(const ItemWeaponPool&) = delete;

  ObjectPool<Weapon> pool;

 private:
  static constexpr int kMaxIdle = 20;

  Weapon* Create() const;
  void OnTake(Weapon& weapon);
  void OnRelease(Weapon& weapon) const;

  AssetReference _template;
  Handle<Transform> _parent;
};

/// Lends out weapons from a pool for each item, made at its first request.
class ItemWeaponPoolContainer : public Inventory::AssetRefItemGOCacher {
 public:
  /// Null for an item without a template.
  Weapon* OnWeaponRequestedByItem(ItemSO* item);
  Weapon* OnWeaponRequestedByItemRef(const AssetReference& itemRef);

 private:
  void OnEnable() override;

  Handle<Transform> _parent;  ///< Where idle weapons wait.
  WeaponReturnByAssetRefEventChannelSO* _onWeaponRequestedByItemRef = nullptr;
  WeaponReturnByItemEventChannelSO* _onWeaponRequestedByItem = nullptr;
  std::map<std::string, ItemWeaponPool> _itemWeaponPools;  ///< By the item's GUID.

  REFLECT(ItemWeaponPoolContainer, AssetRefItemGOCacher,
          FIELDS(_parent, _onWeaponRequestedByItemRef, _onWeaponRequestedByItem))
};

}  // namespace Trevanik::Kestrum::Weapons
