/*
 * Buys an item by testing the conditions, which also fills in the notifications, and then putting
 * the item into the buyer's storage.
 */
#include "framework/buyables/Buyables.h"

#include "framework/storage/Storage.h"

namespace Trevanik::BuyableSystem {

bool ItemBuyableSO::Buy(SceneObject& buyer, Notifications& notifications) const {
  if (!itemCount.item || !CanIBuy(buyer, notifications)) return false;
  auto* storage = buyer.GetComponent<StorageSystem::IStorage>();
  if (!storage) return false;
  if (!itemCount.item->Stackable()) return storage->StoreUnstackableItem(itemCount.item, nullptr) == 0;
  // The storage returns what did not fit. Of 5 items, 3 left over still count as bought; 5 left
  // over do not.
  return storage->StoreStackableItem(itemCount.item, itemCount.count, false, nullptr) < itemCount.count;
}

bool ItemBuyableSO::CanIBuy(const SceneObject& buyer, Notifications& notifications) const {
  return AreAllFulfilled({itemCondition, levelCondition, resourceCondition}, buyer, notifications);
}

}  // namespace Trevanik::BuyableSystem
