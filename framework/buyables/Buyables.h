#pragma once

#include "framework/buyables/Conditions.h"

namespace Trevanik::BuyableSystem {

using namespace ConditionSystem::SO;

/// Something that an object can buy. Both calls append a line for each requirement.
class BuyableSO : public Asset {
 public:
  virtual bool Buy(SceneObject& buyer, Notifications& notifications) const = 0;
  virtual bool CanIBuy(const SceneObject& buyer, Notifications& notifications) const = 0;
};

/// An item for the buyer's storage. Its resources are tested, not taken.
class ItemBuyableSO : public BuyableSO {
 public:
  bool IsItFree() const { return !resourceCondition || resourceCondition->IsItFree(); }
  /// False also when the storage took none of it.
  bool Buy(SceneObject& buyer, Notifications& notifications) const override;
  bool CanIBuy(const SceneObject& buyer, Notifications& notifications) const override;

 private:
  ItemAndCount itemCount;
  Handle<ItemConditionSO> itemCondition;
  Handle<ResourceConditionSO> resourceCondition;
  Handle<LevelConditionSO> levelCondition;

  REFLECT(ItemBuyableSO, BuyableSO, FIELDS(itemCount, itemCondition, resourceCondition, levelCondition))
};

}  // namespace Trevanik::BuyableSystem
