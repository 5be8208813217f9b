/*
 * Checks the names and parameters of the analytics events that reach the Firebase and Adjust SDKs.
 * The fixture answers the game's questions about level, accuracy and currency from its own values,
 * the tests call the event handlers, and the recorded SDK calls are then compared as text. Reading
 * those calls also clears them, so each check covers what was sent since the one before.
 */
#include "game/level/analytics/EventBusiness.h"
#include "tests/sdk/SdkTest.h"

namespace Trevanik::Kestrum::EventHelpers {
namespace {

class AnalyticsEventsTest : public OrvalleGames::SdkTest {
 protected:
  void SetUp() override {
    StartUp();
    Load("Analytics: {use: systems/analytics}");
    // The answer is read from the field at each request, so a test changes the level or the
    // accuracy just by assigning to it.
    GetAsset<IntReturnEventChannelSO>("onLevelIndexRequested").onRaiseEvent.Add(this, [this] { return levelIndex; });
    GetAsset<FloatReturnEventChannelSO>("onPlayerInLevelAccuracyRequested").onRaiseEvent.Add(this, [this] {
      return accuracy;
    });
    GetAsset<Currency::CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested").onRaiseEvent.Add(this, [] {
      return 7000;
    });
    Drive("sdk");
  }

  /// The Firebase events since the last time, as names and parameters.
  std::string Sent() {
    std::string text;
    for (const Value& event : Calls("firebase.logEvent"))
      text += event["name"].AsString() + ToJson(event["parameters"]);
    return text;
  }
  static EventBusinessHandler& Handler() { return *EventBusinessHandler::Instance(); }

  int levelIndex = 0;
  // Not a number stands for a level without a measured accuracy, and has to be sent as 0.
  float accuracy = std::numeric_limits<float>::quiet_NaN();
};

TEST_F(AnalyticsEventsTest, EventsCarryTheirParametersInOrderAndKind) {
  LevelEventBusiness& level = *Handler().levelEventBusiness;
  level.LevelComplete(12);
  EXPECT_EQ(Sent(), R"(level_complete{"level_index":"1","level_complete_time":"12","accuracy":"0"})");
  // The percentage is cut off, not rounded: 0.668 gives 66.8, which is sent as 66.
  accuracy = 0.668f;
  level.LevelComplete(1);
  EXPECT_THAT(Sent(), ::testing::HasSubstr(R"("accuracy":"66")"));

  // The level passed in is the one before the upgrade, so 1 is reported as 2. It goes out as a
  // number, unlike the level index, which is text and counts from 1.
  Handler().shopItemEventBusiness->ShopItemUpgrade("wren", 1, false, "shop");
  EXPECT_EQ(Sent(), R"(shop_item_upgrade{"level_index":"1","item_name":"wren","item_upgrade_level":2,)"
                    R"("claim_rewarded":"False","upgrade_place":"shop"})");
  Handler().shopEventBusiness->ShopVisit();
  EXPECT_EQ(Sent(), "shop_visit{}");

  levelIndex = 40;
  Drive("sdk");
  level.LevelFail(2, "player_dead");
  EXPECT_EQ(ToJson(Calls("adjust.trackEvent")), R"([{"token":"level41_fail","parameters":{}}])");
}

TEST_F(AnalyticsEventsTest, MilestonesComeAtTheListedLevelsAndThenInALoop) {
  std::vector<int> milestones;
  // The loop counts with the fixture's own field, so the handlers see each level as the current
  // one.
  for (levelIndex = 0; levelIndex < 160; ++levelIndex) {
    Handler().levelEventBusiness->LevelComplete(1);
    if (!Events(fmt::format("level{}_complete", levelIndex + 1)).empty()) milestones.push_back(levelIndex + 1);
  }
  EXPECT_THAT(milestones, ::testing::ElementsAre(5, 10, 15, 20, 30, 50, 100, 150));

  // The event's argument decides the level here, 2 + 1 = 3, as the field stands at 160 after the
  // loop. The 7000 on hand falls in the bucket that begins at 6000 or below, hence 5+.
  Drive("raise onLevelBusiness 2");
  EXPECT_EQ(Sent(), R"(available_currency{"level_index":"3","currency_amount":"5+"})");
  for (const auto& [amount, bucket] : {std::pair{-1000, -1}, {0, 0}, {5999, 2}, {6000, 5}, {900'000, 20}}) {
    EXPECT_EQ(Handler().availableCurrencyEventBusiness->GetDividedCurrency(amount), bucket) << amount;
  }
}

}  // namespace
}  // namespace Trevanik::Kestrum::EventHelpers
