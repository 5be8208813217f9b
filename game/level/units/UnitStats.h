#pragma once

#include "engine/render/Model.h"
#include "framework/items/ItemSO.h"
#include "framework/stats/StatContainer.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Units {

/// A stat of units, and how the shop shows it.
class UnitStatTypeSO : public StatTypeSO {
 public:
  Handle<Sprite> icon;
  std::string displayName;
  bool positive = false;  ///< Whether more is better.
  float statMax = 0;      ///< The value of a full bar.
  Vec3 shopUISize{0};

  REFLECT(UnitStatTypeSO, StatTypeSO, FIELDS(icon, displayName, positive, statMax, shopUISize))
};

using UnitBaseStats = std::vector<BaseStat<UnitStatTypeSO>>;
class UnitBaseStatContainerSO : public BaseStatContainerSO<UnitStatTypeSO> {};
class UnitStatContainer : public StatContainerABS<UnitStatTypeSO> {};

/// The model of a body, and its colours.
class UnitLookTypeSO : public Asset {
 public:
  Handle<Model> setMesh;
  ColorMap setMaterials;
  std::vector<std::string> hiddenGroups;  ///< The pieces of the model that this look leaves out.

  REFLECT(UnitLookTypeSO, Asset, FIELDS(setMesh, setMaterials, hiddenGroups))
};

/// The stat table of one type of item.
struct ItemTypeStatData {
  ItemTypeSO* itemtype = nullptr;
  UnitBaseStatContainerSO* baseStats = nullptr;

  RECORD(FIELDS(itemtype, baseStats))
};

/// Stat tables by item type, for the player and for the AI.
class ItemTypeStatContainerSO : public Asset {
 public:
  /// Null when no table of that type has a row.
  const UnitBaseStats* GetBaseStats(const ItemTypeSO* itemType, int level, bool isPlayer) const;
  /// The number of rows in the player's table; 0 without one.
  int GetItemTypeTotalUpgradeCount(const ItemTypeSO* itemType) const;

 private:
  std::vector<ItemTypeStatData> _itemTypeStatDatas;
  std::vector<ItemTypeStatData> _enemyAIItemTypeStatDatas;

  REFLECT(ItemTypeStatContainerSO, Asset, FIELDS(_itemTypeStatDatas, _enemyAIItemTypeStatDatas))
};

}  // namespace Trevanik::Kestrum::Units
