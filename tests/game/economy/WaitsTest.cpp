#include "framework/currency/Currency.h"
#include "framework/items/ItemSO.h"
#include "game/economy/missions/QuestController.h"
#include "platform/Device.h"
#include "sdk/ads/Zorrin.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using OrvalleGames::ZorrinModule::Zorrin;

/// What a player has and waits for, through every way of moving the clock while the game runs: a minute, an hour, a day
/// and a week back, forward, and back and forward again, in a level and in the menu, each followed by a relaunch or a
/// kill. Every wait is left with what the time that truly passed leaves of it, and everything else as it was.
class WaitsTest : public GameTest {
 protected:
  /// Each wait's seconds left, and what the player holds.
  struct State {
    double crate = 0, cap = 0, bounty = 0;
    std::vector<double> periods;
    Value missions, items;
    int cash = 0, wrenLevel = 0, levelIndex = 0;
    bool hasNoAds = false;
  };

  State Now() {
    State state;
    const Value crate = GetAsset<ObjectReturnEventChannelSO>("onCashCrateLoadRequested").RaiseEvent();
    const DateTime crateEnd = crate["nextAvailableToWatch"].AsDate();
    state.crate = (crateEnd - TheDevice().calendar.WaitNow(Platform::Zone::Local)).TotalSeconds();
    state.cap = Zorrin::Interstitial().Cooldown();
    state.bounty = Drive("get BountyCountdownManager._countDown")["value"].AsDouble();
    Value::List missions;
    for (const Quests::PeriodTypeQuestController* period : FindAll<Quests::PeriodTypeQuestController>()) {
      state.periods.push_back(period->RemainTimeToNextRefresh().TotalSeconds());
      missions.push_back(ToValue(period->CaptureState().questSaveDatas, Enumerations::ByName));
    }
    state.missions = missions;
    state.cash = GetAsset<CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested")
                     .RaiseEvent(&GetAsset<CurrencyTypeSO>("cash"));
    state.wrenLevel =
        GetAsset<IntReturnItemEventChannelSO>("onItemLevelRequested").RaiseEvent(&GetAsset<ItemSO>("wren"));
    state.levelIndex = GetAsset<IntReturnEventChannelSO>("onLevelIndexRequested").RaiseEvent();
    state.hasNoAds = Zorrin::NoAds();
    return state;
  }

  /// Steady seconds since the start: the calendar's, less what the test moved it by.
  double Passed() const { return (driver.device->UtcNow() - _start).TotalSeconds() - _moved; }
  void MoveClock(int seconds) {
    Drive(fmt::format("clock {:+}\nwait 1", seconds));
    _moved += seconds;
  }
  void OpenStore() { Drive("raise onMainMenuLoad\nuntil onMainMenuReady\nwait 0.6\ntap StoreTab\nwait 1"); }

  void ExpectKept(const State& before, double passedBefore) {
    const State now = Now();
    const double passed = Passed() - passedBefore;
    EXPECT_NEAR(now.crate, before.crate - passed, 0.01);
    EXPECT_NEAR(now.cap, before.cap - passed, 0.01);
    // The countdown runs on game time, and the time of a restart from the moment of the last save.
    EXPECT_NEAR(now.bounty, before.bounty - passed, 0.5);
    ASSERT_EQ(now.periods.size(), before.periods.size());
    for (size_t i = 0; i < now.periods.size(); ++i) EXPECT_NEAR(now.periods[i], before.periods[i] - passed, 0.01);
    EXPECT_EQ(now.missions, before.missions);
    EXPECT_EQ(now.cash, before.cash) << "nothing is paid twice";
    EXPECT_EQ(now.items, before.items);
    EXPECT_EQ(now.wrenLevel, before.wrenLevel);
    EXPECT_EQ(now.levelIndex, before.levelIndex);
    EXPECT_EQ(now.hasNoAds, before.hasNoAds);
  }

 private:
  Platform::DateTime _start = driver.device->UtcNow();
  double _moved = 0;
};

TEST_F(WaitsTest, AClockMovedAnyWayWhileTheGameRunsLeavesEveryWaitAndAllThatThePlayerHas) {
  // A second run, so that the interstitial's cap is its own, of two hours; a win, its interstitial, and a level on.
  Drive("remote interstitialShowCap 7200\nadvance\nrelaunch\nadvance\nplay skilled\nuntil triggerInterstitial");
  Drive("wait 3.5\ntap CloseAd\nadvance\nearn 700\nraise onItemLevelUpgraded wren\nraise onItemLevelUpgraded wren");
  Drive("give noAds 1\nraise newBountyCountdownStarter\nraise onSave");
  OpenStore();
  Drive("tap Crate/Watch\nwait 3.5\ntap CloseAd\nwait 0.5\ntap Collect\nwait 2");
  const State start = Now();
  ASSERT_GT(start.crate, 1700);
  ASSERT_GT(start.cap, 7100);
  ASSERT_GT(start.bounty, 3500);
  ASSERT_EQ(start.periods.size(), 3u);
  ASSERT_EQ(start.wrenLevel, 3);
  ASSERT_TRUE(start.hasNoAds);
  const double passedAtStart = Passed();

  struct Kind {
    const char* name;
    std::vector<int> moves;  ///< Of one, in turn.
  };
  const Kind kinds[] = {{"back", {-1}}, {"forward", {1}}, {"back and forward", {-1, 1}}};
  int count = 0;
  for (const int seconds : {60, 3600, 86400, 604800}) {
    for (const auto& [kind, moves] : kinds) {
      for (const bool inLevel : {true, false}) {
        const char* restart = count++ % 2 ? "kill" : "relaunch";
        SCOPED_TRACE(fmt::format("{} s {} in {}, then {}", seconds, kind, inLevel ? "a level" : "the menu", restart));
        inLevel ? void(Drive("advance")) : OpenStore();
        for (const int move : moves) MoveClock(move * seconds);
        ExpectKept(start, passedAtStart);
        if (!inLevel) {
          EXPECT_FALSE(FindObject("Crate/Watch").IsActiveInHierarchy()) << "none ended early";
          EXPECT_TRUE(FindObject("Crate/Wait").IsActiveInHierarchy());
        }
        Drive(fmt::format("{}\nadvance", restart));
        ExpectKept(start, passedAtStart);
      }
    }
  }
  EXPECT_LT(Passed() - passedAtStart, start.crate) << "the crate's wait outlasted every case";
}

}  // namespace
}  // namespace Trevanik::Kestrum
