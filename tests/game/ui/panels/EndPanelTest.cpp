#include <set>

#include "engine/ui/Widgets.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/ui/panels/CompletePanel.h"
#include "game/ui/panels/RewardedMultiplier.h"
#include "sdk/services/rating/Pellam.h"
#include "tests/game/economy/EconomyTest.h"
#include "tests/game/level/units/UnitDoubles.h"

namespace Trevanik::Kestrum::UI {
namespace {

class EndPanelTest : public EconomyTest {
 protected:
  int Shown(std::string_view path) { return std::stoi(Get<Text>(path).text); }
  void AwaitShown(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return IsShown(path); }, 20)) << path;
  }
  void Die() { Get<PlayerUnit>().GetHealth()->KillMe(); }
};

TEST(RewardedMultiplierTest, TheDialsBandsAreTheSameOnBothSides) {
  for (const auto& [angle, multiplier] :
       {std::pair{0, 5}, {14, 5}, {15, 4}, {39, 4}, {40, 3}, {65, 2}, {85, 2}, {86, 5}}) {
    EXPECT_EQ(RewardedMultiplier::MultiplierValueEvaluate(angle), multiplier) << angle;
    EXPECT_EQ(RewardedMultiplier::MultiplierValueEvaluate(-angle), multiplier) << -angle;
  }
}

TEST_F(EndPanelTest, AClaimPaysWhatItShowedOnceAndAnAbandonedOnePaysThePlainSum) {
  StartLevel(4);
  Drive("raise onLevelComplete");
  Tap("Sums/Claim");
  Get<CompletePanelController>().GetMultipleWithRewarded();
  Get<CompletePanelController>().OnContinueClicked();
  ASSERT_EQ(videos.size(), 1u);
  const int promised = Shown("Claim/Figure");
  const int plain = Shown("CompletePanel/Sums/Total/Amount");
  EXPECT_GE(promised, 2 * plain);
  videos[0].finish();
  Drive("until onMainMenuReady\nkill\nadvance\nexpect .level 5\nwait 1");
  EXPECT_EQ(Cash(), promised);

  TakeOverVideos();
  Drive("raise onLevelComplete");
  Tap("Sums/Claim");
  const int second = Shown("CompletePanel/Sums/Total/Amount");
  videos.back().abandon();
  Drive("until onMainMenuReady");
  EXPECT_EQ(Cash(), promised + second);
}

// The multiplied sum reaches the wallet as the first coin lands, and the save with the level's end as the last one
// does: a kill at any moment between the video and that save leaves the level to be won again, and nothing paid; the
// last row is killed after it.
TEST_F(EndPanelTest, AKillBeforeTheMultipliedClaimIsSavedLeavesItAllToBeWonAgain) {
  for (const double seconds : {0.0, 0.2, 0.5, 0.8, 1.2, 3.0}) {
    SCOPED_TRACE(seconds);
    StartLevel(4);
    const int before = Cash();
    Drive("raise onLevelComplete");
    Tap("Sums/Claim");
    const int promised = Shown("Claim/Figure");
    videos.at(0).finish();
    RunFor(seconds);
    // The jump to level 4 saves no index, so a level not won starts at the saved one, 0.
    const double level = Drive("kill\nadvance")["level"].AsDouble();
    ASSERT_TRUE(level == 0 || level == 5) << level;
    EXPECT_EQ(Cash(), level == 5 ? before + promised : before) << "in level index " << level;
    videos.clear();
  }
}

TEST_F(EndPanelTest, TheClaimShowsTheSumForTheNeedleAsItIsInEachFrame) {
  StartLevel(4);
  Drive("raise onLevelComplete");
  AwaitShown("Sums/Claim");
  const int total = Shown("CompletePanel/Sums/Total/Amount");
  const Transform& needle = FindObject("Dial/Needle").transform();
  std::set<int> swept;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    const float angle = DeltaAngle(0, needle.LocalEuler().z);
    const int multiplier = RewardedMultiplier::MultiplierValueEvaluate(std::trunc(angle));
    ASSERT_EQ(Shown("Claim/Figure"), total * multiplier) << "frame " << frame << ", the needle at " << angle;
    swept.insert(multiplier);
  }
  EXPECT_EQ(swept.size(), 4u) << "the needle crossed every band";
}

TEST_F(EndPanelTest, AFullBarOffersItsItemInPlaceEvenAfterAnEarlierOneSlidAway) {
  StartLevel(5);
  Drive("raise onLevelComplete\nadvance\nexpect .level 6\nwait 1\nraise onLevelComplete");
  Tap("GetItem");
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].placement, "lootbox_claim");
  videos[0].finish();
  EXPECT_EQ(LevelOf("harrier"), 1);
  Tap("Taken/Continue");
  AwaitShown("Sums/NoThanks");
  // Saved as the video ended, so that it outlasts a kill on the panel, which leaves the level to be won again.
  Drive("kill\nadvance\nwait 1");
  EXPECT_EQ(LevelOf("harrier"), 1);
}

TEST_F(EndPanelTest, SkippingAnItemWhoseVideoThenFailsAdvancesTheListOnce) {
  StartLevel(6);
  Drive("raise onLevelComplete");
  Tap("GetItem");
  Tap("SkipItem");
  videos.at(0).abandon();
  EXPECT_FALSE(IsShown("Sums/Dial")) << "the earnings are still counting";
  AwaitShown("Sums/NoThanks");
  EXPECT_EQ(LevelOf("harrier"), 0);
}

TEST_F(EndPanelTest, TheThirdLevelWaitsForARatingAndFewStarsEndTheAsking) {
  using OrvalleGames::PellamModule::Pellam;
  StartLevel(2);
  Drive("raise onLevelComplete");
  Tap("SkipItem");
  RunFor(6);
  EXPECT_FALSE(IsShown("Sums/NoThanks"));
  Tap("Star2");
  AwaitShown("Sums/NoThanks");
  EXPECT_TRUE(Pellam::DontAskAgain());
}

TEST_F(EndPanelTest, ThePlayerRevivesWithTheKitThenWithAVideoAndAFailedVideoRestarts) {
  StartLevel(0);
  RunFor(4);
  Die();
  Tap("ReviveWithKit");
  RunFor(4);
  EXPECT_FALSE(Get<PlayerUnit>().GetHealth()->AmIDead());

  Die();
  Tap("ReviveWithVideo");
  videos.at(0).finish();
  RunFor(4);
  EXPECT_FALSE(Get<PlayerUnit>().GetHealth()->AmIDead());

  Die();
  Tap("ReviveWithVideo");
  videos.at(1).abandon();
  Drive("until onLevelReady 5");
}

TEST_F(EndPanelTest, APanelAfterARevivePaysOnlyTheKillsMadeSinceTheLastOne) {
  StartLevel(0);
  RunFor(4);
  Victim victim;
  victim.type = &GetAsset<UnitTypeSO>("enemy");
  victim.limb = LimbType::Head;
  const auto killByTheHead = [&] {
    GetAsset<KillInfoEventChannelSO>("onPlayerKillUnit").RaiseEvent({&Get<PlayerUnit>(), &victim, &victim});
  };
  const auto paidBy = [&](const std::function<void()>& leave) {
    const int before = Cash();
    leave();
    return Cash() - before;
  };
  // The first revive takes the kit that the player starts with, the second one a video.
  const auto failAndRevive = [&] {
    Die();
    AwaitShown("Sums/Revive");
    if (IsShown("ReviveWithKit")) {
      Tap("ReviveWithKit");
    } else {
      Tap("ReviveWithVideo");
      videos.back().finish();
    }
    RunFor(4);
    ASSERT_FALSE(Get<PlayerUnit>().GetHealth()->AmIDead());
  };

  // An enemy by the head is worth 8 for the kill and 5 for the head.
  killByTheHead();
  EXPECT_EQ(paidBy(failAndRevive), 13);
  EXPECT_EQ(paidBy(failAndRevive), 0) << "no kill since the last panel";

  killByTheHead();
  const int won = paidBy([&] {
    Drive("raise onLevelComplete");
    Tap("Sums/Claim");
    videos.back().abandon();
    Drive("until onMainMenuReady");
  });
  // The completion's 100, and the accuracy bonus of 20 for a level without shots.
  EXPECT_EQ(won, 100 + 20 + 13);
}

TEST_F(EndPanelTest, AVideoThatRevivesNobodyLeavesAWayOn) {
  StartLevel(4);
  GetAsset<BoolReturnItemStackEventChannelSO>("onItemStackRemove").RaiseEvent({&GetAsset<ItemSO>("reviveKit"), 1});
  Drive("raise onLevelFail");
  Tap("ReviveWithVideo");
  videos.at(0).finish();
  Tap("Sums/Restart");
  Drive("until onLevelReady 5");
}

TEST_F(EndPanelTest, LeavingTheFailPanelMidCountPaysOnce) {
  StartLevel(4);
  auto& earnings = GetAsset<PricingDataListReturnEventChannelSO>("onInLevelEnemyKillEarnRequested");
  earnings.onRaiseEvent.Add(this, [this] { return std::vector{PricingData{&GetAsset<CurrencyTypeSO>("cash"), 30}}; });
  Drive("raise onLevelFail\nwait 2.3\nraise onLevelCanvasRefresh\nwait 5");
  EXPECT_EQ(Cash(), 30);
  EXPECT_FALSE(FindObject("Sums/Restart").IsActiveSelf());
}

}  // namespace
}  // namespace Trevanik::Kestrum::UI
