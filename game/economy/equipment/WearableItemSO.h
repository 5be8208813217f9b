#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/items/ItemSO.h"
#include "game/level/units/UnitStats.h"

namespace Trevanik::Kestrum::Inventory {

/// A part of the body that an outfit can change.
enum class ItemActivityType { Accessories, Chest, Hair, Hand, Hat, Head, Leg, Shoes };
ENUM_NAMES(ItemActivityType, Accessories, Chest, Hair, Hand, Hat, Head, Leg, Shoes);

/// Whether one piece of clothing is worn, and in what colours.
struct SingleItemData {
  bool active = false;
  ColorMap materials;

  RECORD(FIELDS(active, materials))
};

/// How an outfit dresses one part of the body: an entry for each piece, in its handler's order.
struct ItemActivityData {
  ItemActivityType itemActivityType = ItemActivityType::Accessories;
  std::vector<SingleItemData> activityList;

  RECORD(FIELDS(itemActivityType, activityList))
};

/// An outfit. Taking one off hides every piece, so each lists all the parts that it wants shown.
class WearableItemSO : public EquippableItemSO<UnitStatTypeSO> {
 public:
  Handle<UnitLookTypeSO> unitLookType;
  std::vector<ItemActivityData> itemActivityDatas;

  REFLECT(WearableItemSO, ItemSO, FIELDS(unitLookType, itemActivityDatas))
};

/// The pieces that one part of a body can wear. They are groups of the body's one model, so that a person stays a
/// single draw however dressed.
class ItemActivityHandler : public Component {
 public:
  ItemActivityData GetItemActivityData() const;
  /// Ignores another part's data, and leaves pieces beyond the list as they are.
  void SetActivity(const ItemActivityData& data);
  void CloseAll();

  void Validate(ContentCheck& check) const override;

  ItemActivityType itemActivityType = ItemActivityType::Accessories;

 private:
  Handle<MeshRenderer> _meshRenderer;
  std::vector<std::string> _groups;  ///< Outfits refer to these by position.

  REFLECT(ItemActivityHandler, Component, FIELDS(itemActivityType, _meshRenderer, _groups))
};

}  // namespace Trevanik::Kestrum::Inventory
