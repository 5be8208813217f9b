/*
 * Lends out weapons, with one pool for each item GUID. A request by reference is first resolved to
 * its item through the cache, and then follows the same path as a request by item. The pool
 * creates weapons inactive, wakes them when taken, and puts them back under the waiting parent
 * when released.
 */
#include "game/economy/equipment/WeaponPools.h"

#include "game/combat/weapons/Weapon.h"

namespace Trevanik::Kestrum::Inventory {

void ItemSOReferenceCacher::OnEnable() { Listen(_onItemRequestedByAssetReference, &ItemSOReferenceCacher::GetItemSO); }

ItemSO* ItemSOReferenceCacher::GetItemSO(const AssetReference& itemRef) {
  const auto [entry, isNew] = _itemRefCache.try_emplace(itemRef);
  // A failed load is remembered as null too, so a missing item is not looked up again.
  if (isNew) entry->second = itemRef.Load<ItemSO>();
  return entry->second;
}

AssetReference AssetRefItemGOCacher::GetItemGO(const AssetReference& itemRef) const {
  return GetItemGO(itemSOReferenceCacher->GetItemSO(itemRef));
}

}  // namespace Trevanik::Kestrum::Inventory

namespace Trevanik::Kestrum::Weapons {

// The callbacks hold this object's address, so a pool must stay where it was built. The
// container's map constructs it in place and does not move its entries.
ItemWeaponPool::ItemWeaponPool(AssetReference weaponTemplate, Transform* parent)
    : pool({.create = [this] { return Create(); },
            .onGet = [this](Weapon& weapon) { OnTake(weapon); },
            .onRelease = [this](Weapon& weapon) { OnRelease(weapon); },
            .onDestroy = [](Weapon& weapon) { Destroy(&weapon.object()); },
            .maxIdle = kMaxIdle}),
      _template(std::move(weaponTemplate)),
      _parent(parent) {}

Weapon* ItemWeaponPool::Create() const {
  if (!_template.IsSet()) return nullptr;
  Weapon& weapon = _template.Instantiate<Weapon>(_parent);
  weapon.object().SetActive(false);
  return &weapon;
}

void ItemWeaponPool::OnTake(Weapon& weapon) {
  // The weapon is refreshed and told its pool while still inactive, so it is ready before it
  // wakes.
  weapon.Refresh();
  weapon.SetPool(&pool);
  weapon.object().SetActive(true);
}

void ItemWeaponPool::OnRelease(Weapon& weapon) const {
  weapon.object().SetActive(false);
  Transform& transform = weapon.transform();
  transform.SetParent(_parent);
  // A local pose is relative to the parent, so the reset comes after the change of parent.
  transform.SetLocalPose(Vec3(0), kNoRotation);
  transform.SetLocalScale(Vec3(1));
}

void ItemWeaponPoolContainer::OnEnable() {
  Listen(_onWeaponRequestedByItem, &ItemWeaponPoolContainer::OnWeaponRequestedByItem);
  Listen(_onWeaponRequestedByItemRef, &ItemWeaponPoolContainer::OnWeaponRequestedByItemRef);
}

Weapon* ItemWeaponPoolContainer::OnWeaponRequestedByItem(ItemSO* item) {
  if (!item) return nullptr;
  // An existing pool is kept as it is; the template passed here counts only for a new one.
  return _itemWeaponPools.try_emplace(item->Guid(), GetItemGO(item), _parent).first->second.pool.Get();
}

Weapon* ItemWeaponPoolContainer::OnWeaponRequestedByItemRef(const AssetReference& itemRef) {
  return OnWeaponRequestedByItem(itemSOReferenceCacher->GetItemSO(itemRef));
}

}  // namespace Trevanik::Kestrum::Weapons
