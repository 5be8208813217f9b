/*
 * Plays the season screen of a running game through script lines and taps, and checks what the
 * widgets, the cash and the pass show afterwards. Each fixture test starts in a level with a fixed
 * set of missions; OpenSeason then goes by the main menu to the season tab. CrashAndReturn kills
 * the game and opens the screen again, so checks made after it rest on what had been saved by
 * then. Clock lines move the calendar, which is how a test gets from one mission period to
 * another.
 */
#include "framework/inventory/InventoryManager.h"
#include "game/economy/missions/QuestController.h"
#include "game/economy/missions/QuestKinds.h"
#include "game/economy/statistics/PlayerStatistics.h"
#include "game/ui/season/MissionNodes.h"
#include "tests/driver/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

/// The real game's season screen, used by taps, with missions that are not left to chance.
class SeasonTest : public GameTest {
 protected:
  void SetUp() override {
    // Eight daily missions are listed and eight are asked for, and one of one for the month, so a
    // draw has none to leave out.
    AddFile("systems/missions.template.yaml", R"(
SaveableEntity: {uniqueIdentifier: missions}
QuestController:
  periodTypeQuestControllers: [Daily, Monthly]
  questPeriodCountDatas: [[Daily, 8], [Monthly, 1]]
QuestContainer:
  questDatasByPeriodTypes:
    - - Daily
      - [missions/daily/kills, missions/daily/levels, missions/daily/earn, missions/daily/spend,
         missions/daily/units, missions/daily/weapon, missions/daily/headshots, missions/daily/damageDealt]
    - [Monthly, missions/monthly/damageDealt]
children:
  Daily: {PeriodTypeQuestController: {questPeriodType: Daily, questContainer: root}}
  Monthly: {PeriodTypeQuestController: {questPeriodType: Monthly, questContainer: root}}
)");
    Drive("level 3");
  }

  void OpenSeason() { Drive("raise onMainMenuLoad\nuntil onMainMenuReady\nwait 3\ntap SeasonTab\nwait 1"); }
  void CrashAndReturn() {
    Drive("kill\nlevel 3");
    OpenSeason();
  }
  // Finds the controller anew on each call, so no pointer is held across a kill. It throws when
  // there is none, since a zero would pass the checks for at most a day.
  static TimeSpan DailyTimeLeft() {
    for (auto* period : FindAll<Quests::PeriodTypeQuestController>()) {
      if (period->questPeriodType == Quests::QuestPeriodType::Daily) return period->RemainTimeToNextRefresh();
    }
    throw std::runtime_error("no daily missions");
  }
  // The two seconds run whether or not the tap landed, so the next check sees the screen after it
  // has reacted.
  bool Tap(std::string_view name) {
    const bool wasTapped = Driving::TryTap(driver, name);
    RunFor(2);
    return wasTapped;
  }

  // Compares the whole text of a widget: "25/175" does not match inside a longer label.
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Driving::VisibleWidgets(), [&](const auto& widget) { return widget.text == text; });
  }
  int Money() {
    return GetAsset<CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested")
        .RaiseEvent(&GetAsset<CurrencyTypeSO>("cash"));
  }
  bool IsRewardWaiting() {
    return GetAsset<BoolReturnEventChannelSO>("hasAnyNotTakenRewardedNodeRequest").RaiseEvent();
  }
};

TEST(TimeLeftText, ShowsTheTwoLargestUnits) {
  // The third unit is dropped, not rounded: 88200 s is a day and 30 minutes and shows "1d 0h".
  // Time that is already over shows as zero.
  for (const auto& [seconds, text] : {std::pair{88200, "1d 0h"}, {11220, "3h 7m"}, {3599, "59m 59s"}, {-5, "0m 0s"}}) {
    EXPECT_EQ(UI::TimeLeftText(TimeSpan::FromSeconds(seconds)), text);
  }
}

TEST_F(SeasonTest, AWonLevelIsPaidAndCountedBeforeACrash) {
  ASSERT_EQ(Drive("play skilled")["outcome"], Value("complete"));
  // Each round runs four seconds at most, two per tap, so the offer gets up to a minute to appear.
  for (int i = 0; i < 15 && !Tap("NO THANKS"); ++i) Tap("CloseAd");
  Drive("wait 5\nkill\nuntil onLevelReady");

  EXPECT_GE(Money(), 150);
  EXPECT_EQ(Get<Quests::CompleteMissionQuest>().Progress(), "1 / 3");
  // The cash held equals the cash earned only because the player starts with none and spends
  // nothing here.
  EXPECT_EQ(Get<Quests::EarnCurrencyQuest>().Progress(), fmt::format("{} / 600", Money()));
  EXPECT_EQ(Get<Statistics::PlayerStatistics>().data.totalLevelComplete.value, 1);
}

TEST_F(SeasonTest, AClaimedMissionRaisesThePassAndIsRenewedInTime) {
  Drive("raise onPlayerDealDamage 50000\nraise onSavePlayerInLevelStatistics");
  OpenSeason();
  EXPECT_TRUE(Shows("50000 / 50000")) << "the list scrolls to the last section with something to claim";
  EXPECT_TRUE(Shows("0/100"));

  ASSERT_TRUE(Tap("ClaimMission"));
  // The claim fills the level of 100 and carries 25 into one that takes 175.
  EXPECT_TRUE(Shows("25/175"));
  EXPECT_FLOAT_EQ(Get<Slider>("Progress/Bar").GetValue(), 25.0f / 175);

  // A day while the game is closed.
  Drive("clock +86400");
  CrashAndReturn();
  Tap("MissionsTab");
  EXPECT_FALSE(Tap("ClaimMission")) << "yesterday's mission is gone, and the monthly one is taken";
  EXPECT_TRUE(Shows("25/175"));
}

TEST_F(SeasonTest, AClockSetBackLeavesAPeriodNoLongerThanItself) {
  const auto dailyTimeLeft = [this] { return DailyTimeLeft(); };
  const TimeSpan day = TimeSpan::FromDays(1);
  // Set back while the game is closed, which is as far as a run can see.
  Drive("clock -259200\nkill\nlevel 3");
  OpenSeason();
  // The clock went back three days, so an end time kept as it was would leave more than three days
  // to wait.
  EXPECT_LE(dailyTimeLeft(), day);
  Drive("raise onSave");
  CrashAndReturn();
  EXPECT_LE(dailyTimeLeft(), day);

  Drive("clock +86400");
  CrashAndReturn();
  EXPECT_GT(dailyTimeLeft(), day - TimeSpan::FromSeconds(60)) << "renewed, a day after the clock was set back";
}

TEST_F(SeasonTest, APeriodGoesOnFromWhereItWasAfterAClockSetBack) {
  const auto seconds = [](double count) { return TimeSpan::FromSeconds(count); };
  OpenSeason();
  const TimeSpan before = DailyTimeLeft();
  Drive("clock -86400\nwait 10");
  // Ten seconds were waited and nine are asked for, which leaves room for frames. A day added by
  // the clock would fail this by far.
  EXPECT_LT(DailyTimeLeft(), before - seconds(9)) << "set back while the game runs";
  CrashAndReturn();
  EXPECT_LT(DailyTimeLeft(), before - seconds(10)) << "and saved so";

  const TimeSpan day = TimeSpan::FromDays(1);
  Drive("clock -86400\nkill\nlevel 3\nwait 10");
  EXPECT_LE(DailyTimeLeft(), day) << "set back while the game was closed";
  CrashAndReturn();
  // Were the rest cut to a full day again at this start, the ten seconds already waited would be
  // lost.
  EXPECT_LT(DailyTimeLeft(), day - seconds(10)) << "brought back once, and saved so";
}

TEST_F(SeasonTest, EachRewardIsPaidOnce) {
  OpenSeason();
  ASSERT_TRUE(Tap("RewardsTab"));
  ASSERT_TRUE(Tap("Free/Claim"));
  EXPECT_FALSE(Tap("Free/Claim"));
  EXPECT_FALSE(Tap("ClaimAllFree"));
  EXPECT_EQ(Money(), 50);

  CrashAndReturn();
  Tap("RewardsTab");
  EXPECT_TRUE(IsRewardWaiting());
  EXPECT_TRUE(Tap("ClaimAllPremium"));
  EXPECT_FALSE(Tap("ClaimAllPremium"));
  // The free reward paid 50 before the crash and the premium one adds 100; a free one paid twice
  // would show here.
  EXPECT_EQ(Money(), 150);
  EXPECT_FALSE(IsRewardWaiting());
}

TEST_F(SeasonTest, AFinishedPassGivesEverythingAndHidesItsHeader) {
  // Given before the screen opens, and enough to finish the pass.
  Get<InventoryManager>().AddItemStack({&GetAsset<ItemSO>("experience"), 100000});
  OpenSeason();
  for (const char* button : {"RewardsTab", "ClaimAllFree", "ClaimAllPremium"}) ASSERT_TRUE(Tap(button)) << button;

  EXPECT_FALSE(Shows("PASS LEVEL"));
  EXPECT_TRUE(Shows("Condor")) << "the list rests on the last row";
  EXPECT_TRUE(Get<InventoryManager>().HasItem(&GetAsset<ItemSO>("condor")));
  EXPECT_FALSE(IsRewardWaiting());
}

}  // namespace
}  // namespace Trevanik::Kestrum
