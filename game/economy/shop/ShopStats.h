#pragma once

#include "engine/ui/Widgets.h"
#include "game/economy/shop/CardList.h"
#include "game/economy/shop/ShopData.h"

namespace Trevanik::Kestrum::Shop {

/// One stat, and what it would become. The larger value shows behind the smaller, coloured by whether it is a gain.
class ShopStatCard : public Component {
 public:
  void Setup(const BaseStat<UnitStatTypeSO>& currentStat, const BaseStat<UnitStatTypeSO>& upgradeStat) const;

 private:
  Handle<Image> statIconImage, statNormalImage, statPlusImage;
  Handle<Text> statTitleText, statText;
  Color positiveColor, negativeColor;

  REFLECT(ShopStatCard, Component,
          FIELDS(statIconImage, statNormalImage, statPlusImage, statTitleText, statText, positiveColor, negativeColor))
};

/// Compares the equipped item with its next level, and any other with the equipped one.
class ShopStatController : public Component {
 public:
  /// With nothing equipped, an item is compared with itself.
  void Setup(const ShopItemSellableData& data, const std::optional<ShopItemSellableData>& equipped);
  void Clear() { shopStatCards.Show(0); }

 private:
  CardList<ShopStatCard> shopStatCards;

  REFLECT(ShopStatController, Component, FIELDS(shopStatCards))
};

/// A bar that is either full or empty.
class ShopStatBarCard : public Component {
 public:
  void LoadBar() { fillImage->SetFillAmount(1); }
  void ResetFill() { fillImage->SetFillAmount(0); }

 private:
  Handle<Image> fillImage;

  REFLECT(ShopStatBarCard, Component, FIELDS(fillImage), METHODS(LoadBar, ResetFill))
};

/// The item's level, and how far through its upgrades that is.
class ShopStarBarController : public Component {
 public:
  void Setup(const ShopItemSellableData& data) const;

 private:
  Handle<SceneObject> parentGO;
  Handle<Image> upgradeFillBar;
  Handle<Text> upgradeLevelText;

  REFLECT(ShopStarBarController, Component, FIELDS(parentGO, upgradeFillBar, upgradeLevelText))
};

}  // namespace Trevanik::Kestrum::Shop
