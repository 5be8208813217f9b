/*
 * Draws the selected item's stats and its upgrade level. The stat controller chooses which two
 * sets of stats to compare and gives each card one pair, which the card turns into two bars and a
 * text.
 */
#include "game/economy/shop/ShopStats.h"

#include "platform/Device.h"
#include "platform/Locale.h"

namespace Trevanik::Kestrum::Shop {

void ShopStatCard::Setup(const BaseStat<UnitStatTypeSO>& currentStat,
                         const BaseStat<UnitStatTypeSO>& upgradeStat) const {
  const UnitStatTypeSO& type = *currentStat.type;
  statIconImage->sprite = type.icon;
  statIconImage->rect().SetSizeDelta(type.shopUISize);
  statTitleText->text = type.displayName;

  const auto fillTo = [&type](Image& bar, float value) {
    Tweens::Fill(bar, Clamp01(value / type.statMax), 0.25f).SetEase(Ease::OutQuart);
  };
  const float from = currentStat.value;
  const float to = upgradeStat.value;
  // In the default form of a number, with the device's decimal separator.
  const auto written = [](float value) {
    return Platform::WithDecimalSeparator(fmt::format("{}", value), TheDevice().info.numericLocale);
  };
  // A fill still running from an earlier Setup would overwrite the zero set below.
  Tweens::KillAll(statPlusImage);
  // With 40, 60 and a statMax of 100, this bar goes to 0.4 and the plus bar to 0.6, leaving 0.2 in
  // colour.
  fillTo(*statNormalImage, std::min(from, to));
  if (from == to) {
    statPlusImage->SetFillAmount(0);
    statText->text = written(from);
    return;
  }

  // Where less is better, a fall is the gain: from 2 to 1.5 both sides are false, so they match.
  const bool isGain = (to > from) == type.positive;
  statPlusImage->color = isGain ? positiveColor : negativeColor;
  fillTo(*statPlusImage, std::max(from, to));
  statText->text = fmt::format("{}><color={}>{}</color>", written(from),
                               isGain          ? "#14FF00"
                               : type.positive ? "#FF0000"
                                               : "#D72E2E",
                               written(to));
}

void ShopStatController::Setup(const ShopItemSellableData& data, const std::optional<ShopItemSellableData>& equipped) {
  const UnitBaseStats& from = (equipped ? *equipped : data).currentBaseStats;
  const UnitBaseStats& to = data.equipped ? data.nextBaseStats : data.currentBaseStats;
  // Stats are paired by position, so both lists must keep the same order; the longer one's extra
  // stats are not shown.
  const std::vector<Handle<ShopStatCard>> cards = shopStatCards.Show(std::min(Count(from), Count(to)));
  for (int i = 0; i < Count(cards); ++i) cards[i]->Setup(from[i], to[i]);
}

void ShopStarBarController::Setup(const ShopItemSellableData& data) const {
  parentGO->SetActive(data.totalUpgradeCount > 0);
  upgradeLevelText->text = fmt::format("LV {}", data.currentUpgradeLevel + 1);
  // At LV 3 currentUpgradeLevel is 2, so 4 upgrades give a half-full bar. A finished item shows an
  // empty one.
  upgradeFillBar->SetFillAmount(
      data.finished ? 0 : static_cast<float>(data.currentUpgradeLevel) / static_cast<float>(data.totalUpgradeCount));
}

}  // namespace Trevanik::Kestrum::Shop
