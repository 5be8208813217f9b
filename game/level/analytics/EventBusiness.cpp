/*
 * Turns moments of play into named analytics events for Firebase, Adjust or both. Events built
 * through SendInLevel carry the current level number and go to Firebase, while Adjust gets a bare
 * name. Completing a level also raises its index on _onLevelBusiness, and the detectors that
 * listen there decide whether that level is one they report. A detector passes the level on to its
 * subclass, which builds the event from it.
 */
#include "game/level/analytics/EventBusiness.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Text.h"

namespace Trevanik::Kestrum::EventHelpers {

using namespace OrvalleGames::ThessikModule;

void EventSender::SendToFirebase(const std::string& eventName, const EventParameters& parameters) {
  if (auto* firebase = Thessik::Service<IFirebaseAnalyticsService>()) firebase->SendCustom(eventName, parameters);
}

void EventSender::SendToAdjust(const std::string& eventName) {
  if (auto* adjust = Thessik::Service<IAdjustAnalyticsService>()) adjust->SendCustom(eventName);
}

void EventBusiness::Send(AnalyticsServiceType service, const std::string& eventName,
                         const EventParameters& parameters) {
  // Whatever is not Adjust goes to Firebase, so a new service needs a branch of its own here.
  if (service == AnalyticsServiceType::Adjust) return EventSender::SendToAdjust(eventName);
  EventSender::SendToFirebase(eventName, parameters);
}

void EventBusiness::SendAll(const std::string& eventName, const EventParameters& parameters) {
  Send(AnalyticsServiceType::Firebase, eventName, parameters);
  Send(AnalyticsServiceType::Adjust, eventName);
}

EventParameters EventBusiness::GetFreshParametersWithLevelIndex(int level) {
  return {{"level_index", std::to_string(level)}};
}

void InLevelEventBusiness::SendInLevel(const std::string& eventName, const EventParameters& more) const {
  EventParameters parameters = GetFreshParametersWithLevelIndex(LevelNumber());
  // Assignment overwrites, so an entry named "level_index" in `more` would replace the level
  // number.
  for (const auto& [name, value] : more) parameters[name] = value;
  Send(AnalyticsServiceType::Firebase, eventName, parameters);
}

void LevelEventBusiness::LevelStart() {
  SendLevelEvent("start", {{"main_pistol_item_name", MainItemName(_pistolItemType)},
                           {"main_assault_rifle_item_name", MainItemName(_assaultRifleItemType)}});
}

void LevelEventBusiness::LevelComplete(int completionTimeInSec) {
  // Hits divided by shots is not a number when no shot was fired, and casting that to int is
  // undefined, so 0 is sent instead. Otherwise the fraction is cut off: 17 hits in 40 shots give
  // 42.
  const float percent = _onPlayerInLevelAccuracyRequested->RaiseEvent() * 100;
  SendLevelEvent("complete", {{"level_complete_time", std::to_string(completionTimeInSec)},
                              {"accuracy", std::to_string(std::isfinite(percent) ? static_cast<int>(percent) : 0)}});
  // Turns the number back into an index, because the detectors add the 1 themselves. Completing
  // level 5 raises 4.
  _onLevelBusiness->RaiseEvent(LevelNumber() - 1);
}

void LevelEventBusiness::LevelRestart() { SendLevelEvent("restart"); }

void LevelEventBusiness::LevelFail(int stageIndex, const std::string& failReason) {
  // The stage index is sent as given, with no 1 added.
  SendLevelEvent("fail", {{"stage_index", std::to_string(stageIndex)}, {"fail_reason", failReason}});
}

// Sends the same moment under two names. In level 5 a start is "level_start" with the level as a
// parameter for Firebase, and "level5_start" for Adjust, which has only the name to carry the
// number.
void LevelEventBusiness::SendLevelEvent(std::string_view what, const EventParameters& more) const {
  SendInLevel(fmt::format("level_{}", what), more);
  Send(AnalyticsServiceType::Adjust, fmt::format("level{}_{}", LevelNumber(), what));
}

std::string LevelEventBusiness::MainItemName(InventorySystem::ItemTypeSO* type) const {
  const InventorySystem::ItemSO* item = _onMainItemRequested->RaiseEvent(type);
  // An empty name stands for having no main item of that type, so the parameter is still present.
  return item ? item->EventName() : "";
}

void LevelActionEventBusiness::TriggerLevelWinAction(const std::string& claimRewarded) {
  SendInLevel("level_win_action", {{"claim_rewarded", claimRewarded}});
}

void LevelActionEventBusiness::TriggerLevelFailAction(const std::string& claimRewarded) {
  SendInLevel("level_fail_action", {{"claim_rewarded", claimRewarded}});
}

void LootboxEventBusiness::OnLootboxClaim(const std::string& itemName, bool getWithRewarded,
                                          LootboxClaimPoint claimPoint) {
  SendInLevel("lootbox_claim", {{"item_name", itemName},
                                {"get_with_rewarded", BoolText(getWithRewarded)},
                                {"claimed_from", claimPoint == LootboxClaimPoint::Shop ? "shop" : "complete_panel"}});
}

void ShopItemEventBusiness::ShopItemPurchase(const std::string& itemName, int rewardedWatched, int rewardedNeeded,
                                             bool claimRewarded) {
  // The counts go in as ints, whereas level and stage numbers go in as text. Changing one form to
  // the other changes the type of the parameter that is sent.
  SendInLevel("shop_item_purchase", {{"item_name", itemName},
                                     {"rewarded_watched", rewardedWatched},
                                     {"rewarded_needed", rewardedNeeded},
                                     {"claim_rewarded", BoolText(claimRewarded)}});
}

void ShopItemEventBusiness::ShopItemUpgrade(const std::string& itemName, int itemUpgradeLevel, bool claimRewarded,
                                            const std::string& upgradePlace) {
  // The first upgrade level, 0, is reported as 1.
  SendInLevel("shop_item_upgrade", {{"item_name", itemName},
                                    {"item_upgrade_level", itemUpgradeLevel + 1},
                                    {"claim_rewarded", BoolText(claimRewarded)},
                                    {"upgrade_place", upgradePlace}});
}

void ShopItemEventBusiness::ShopItemUpgradeTotal(const std::string& itemName, int itemUpgradeLevel,
                                                 int boughtRewardedCount, int boughtCurrencyCount) {
  // Goes straight to Send, so this event carries no "level_index".
  Send(AnalyticsServiceType::Firebase, "shop_item_upgrade_total",
       {{"item_name", itemName},
        {"item_upgrade_level", itemUpgradeLevel + 1},
        {"bought_rewarded_count", boughtRewardedCount},
        {"bought_currency_count", boughtCurrencyCount}});
}

void StageEventBusiness::OnStageComplete(int stageIndex, const std::string& weaponType, int weaponSwitchCount) {
  SendInLevel("stage_complete", {{"stage_index", std::to_string(stageIndex)},
                                 {"weapon_type", weaponType},
                                 {"weapon_switch_count", std::to_string(weaponSwitchCount)}});
}

// Picks the levels that lie a whole number of loops past the last listed one. With a last level of
// 30 and a loop of 50 these are 80, 130 and so on; 30 itself is left to the list. A loop count of
// 0 turns this off, and must be tested before the remainders, which would divide by it.
bool SpacedLevelDetector::HigherThanMaxLevelAndInLoop(int level) const {
  return HigherThanMaxLevel(level) && _loopLevelCount != 0 && level % _loopLevelCount == _maxLevel % _loopLevelCount;
}

void SpacedLevelDetector::Awake() {
  // With an empty list _maxLevel keeps the largest int, so no level counts as higher and the
  // detector stays silent.
  if (!_levels.empty()) _maxLevel = *std::max_element(_levels.begin(), _levels.end());
}

void SpacedLevelDetector::OnLevel(int index) {
  // Index 9 is level 10, or level 9 when _useLevelIndex is set. This must match the way _levels is
  // counted.
  const int level = _useLevelIndex ? index : SaturatingAdd(index, 1);
  const bool inLoop = HigherThanMaxLevelAndInLoop(level);
  if (inLoop || HasLevel(level)) OnSpacedLevelBusinessTriggered(level, inLoop);
}

// Finds the bucket by whole multiples of _divider. With a divider of 1000 and buckets 1, 5 and 10,
// an amount of 7400 becomes 7 and gives 5, 500 becomes 0 and gives -1, and 12000 gives 10. As the
// fraction is dropped first, 5000 to 5999 all become 5, which sits on a boundary and gives 1.
int AvailableCurrencyEventBusiness::GetDividedCurrency(int currencyValue) const {
  const float quotient = std::trunc(static_cast<float>(currencyValue) / _divider);
  // at(0) throws on an empty list, which Validate rules out.
  if (quotient < static_cast<float>(_divideList.at(0))) return -1;
  for (size_t i = 1; i < _divideList.size(); ++i) {
    // Stops at the first bucket that is not below the quotient and returns the one before it,
    // which works only if the list ascends.
    if (static_cast<float>(_divideList[i]) >= quotient) return _divideList[i - 1];
  }
  return _divideList.back();
}

void AvailableCurrencyEventBusiness::Validate(ContentCheck& check) const {
  check.Require(_divider > 0, "_divider", "a number above 0");
  check.Require(!_divideList.empty() && std::is_sorted(_divideList.begin(), _divideList.end()), "_divideList",
                "at least one bucket, in ascending order");
}

void AvailableCurrencyEventBusiness::OnSpacedLevelBusinessTriggered(int level, bool /*inLoop*/) {
  const int bucket = GetDividedCurrency(_onPlayerCurrencyValueRequested->RaiseEvent(_ingameCurrencyType));
  // Below the first bucket no event is sent.
  if (bucket == -1) return;
  // Uses the level that the detector passed in, so the event names the level that triggered it.
  EventParameters parameters = GetFreshParametersWithLevelIndex(level);
  // The bucket is in units of _divider: 7400 in the example above is sent as "5+".
  parameters["currency_amount"] = fmt::format("{}+", bucket);
  Send(AnalyticsServiceType::Firebase, "available_currency", parameters);
}

}  // namespace Trevanik::Kestrum::EventHelpers
