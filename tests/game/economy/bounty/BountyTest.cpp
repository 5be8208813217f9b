/*
 * Follows bounties through the running game: they are drawn from a catalogue, hunted, paid out in
 * a popup where a video can double the sum, and replaced by a countdown that goes on while the
 * game is closed. Some steps tap through the menu, while others raise the completion or claim
 * event directly to skip the hunt. Kills and clock changes in between show what the save brings
 * back.
 */
#include "engine/content/Reader.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/bounty/BountyLevels.h"
#include "game/economy/bounty/BountyManager.h"
#include "game/economy/bounty/BountyScreen.h"
#include "tests/game/economy/EconomyTest.h"

namespace Trevanik::Kestrum::Bounty {
namespace {

using enum BountyDifficulty;

class BountyTest : public EconomyTest {
 protected:
  void SetUp() override { StartLevel(4); }
  // The list holds shared pointers, so changing a bounty through it changes the one the game will
  // save.
  const std::vector<BountyPtr>& Bounties() { return Get<BountyManager>().GetCurrentBountyList(); }
  BountyCountdownManager& Countdown() { return Get<BountyCountdownManager>(); }
  void Announce(const char* channel, BountyPtr bounty) { GetAsset<BountyEventChannelSO>(channel).RaiseEvent(bounty); }
};

TEST_F(BountyTest, TheTablesChooseByRollLevelAndWhatWasHandedOut) {
  EXPECT_EQ(BountyManager::ChooseBountyDifficulty(0.5f), Easy);
  // Upper bounds belong to their band: 0.85 is still Normal, and the next step above it is Hard.
  EXPECT_EQ(BountyManager::ChooseBountyDifficulty(0.85f), Normal);
  EXPECT_EQ(BountyManager::ChooseBountyDifficulty(0.851f), Hard);

  const auto& catalogue = GetAsset<BountyDataContainerSO>("bounties");
  // The list names the indexes already handed out, and the lowest one left is expected: 0 when 1
  // is gone, then 2, and finally the completed flag.
  EXPECT_EQ(catalogue.GetRandomBounty(Easy, {1}).index, 0);
  EXPECT_EQ(catalogue.GetRandomBounty(Easy, {1, 0}).index, 2);
  EXPECT_TRUE(catalogue.GetRandomBounty(Easy, {1, 0, 2}).isAllListCompleted);

  const auto& rewards = GetAsset<BountyPricesOnLevelSO>("bountyRewards");
  // Levels 0 to 3 share one reward row, and level 4 starts a better one.
  EXPECT_EQ(rewards.GetPricingDataByLevelDifficulty(3, Hard), rewards.GetPricingDataByLevelDifficulty(0, Hard));
  EXPECT_GT(rewards.GetPricingDataByLevelDifficulty(4, Hard).price,
            rewards.GetPricingDataByLevelDifficulty(3, Hard).price);
}

TEST_F(BountyTest, ABountyIsHuntedDoubledOnceAndReplacedWhileTheGameIsClosed) {
  ASSERT_EQ(Bounties().size(), 3u);
  // Copied because the claim removes the bounty from the list and the kills rebuild it, while its
  // price is needed afterwards.
  const Bounty hunted = *Bounties().back();
  OpenMenu("BountyTab");
  Tap("Hunt");
  Drive("until onLevelReady");
  EXPECT_GT(GetAsset<FloatReturnEventChannelSO>("onAIHealthBuffRateRequested").RaiseEvent(), 1);
  Drive("play skilled\nexpect .outcome complete\nraise onBountyLevelRestart\nuntil onMainMenuReady");
  const int before = Cash();
  // A won bounty waits for its claim, over a kill too.
  RelaunchInto("BountyTab");
  EXPECT_EQ(Cash(), before);

  Tap("ClaimBounty");
  Tap("Panel/Double");
  // An abandoned video pays nothing and leaves the button usable for another try.
  videos.at(0).abandon();
  Tap("Panel/Double");
  videos.at(1).finish();
  // Collecting the plain sum after the doubled one must add nothing, or the total would be three
  // times the price.
  Get<BountyMoneyCollectPanelManager>().AddPriceToInventoryWithoutRewardedBonus();
  EXPECT_EQ(Cash(), before + 2 * hunted.pricingData.price);

  Drive("kill\nadvance");
  EXPECT_EQ(Cash(), before + 2 * hunted.pricingData.price);
  EXPECT_EQ(Bounties().size(), 2u);
  Drive("clock -7200\nkill\nadvance");
  // Comparing text works because the hours, minutes and seconds are padded to two digits.
  EXPECT_LE(Countdown().GetTimeLeft(), "01:00:00") << "a clock set back adds nothing";
  // Even counted from before the clock was set back, 11000 - 7200 = 3800 seconds have gone by,
  // more than the full hour.
  Drive("clock +11000");
  RelaunchInto("BountyTab");
  EXPECT_EQ(FindAll<BountyNode>().size(), 3u);
  EXPECT_FALSE(IsShown("Wanted/Next"));
}

// Compares the pixels where the cards' texts lie with the popup's background colour, leaving out
// places covered by the popup's own parts.
TEST_F(BountyTest, ThePaidPopupHidesTheCardsBehindIt) {
  Announce("onBountyComplete", Bounties()[0]);
  OpenMenu("BountyTab");
  Tap("ClaimBounty");
  SceneObject& panel = FindObject("Payout/Panel");
  ASSERT_TRUE(panel.IsActiveInHierarchy());
  Drive("shot " + (driver.options.dataFolder / "paid.png").string());
  const Bitmap picture = PerRun<Renderer>().ReadScreen();

  std::vector<Rect> ownParts;
  for (const Transform* part : panel.transform().Children()) {
    // With a little room for their soft edges.
    const Rect rect = RectOf(part->object()).ScreenRect();
    if (part->object().IsActiveInHierarchy()) ownParts.push_back({rect.min - 4.0f, rect.max + 4.0f});
  }
  const Color backdrop = panel.GetComponent<Image>()->color;
  int seen = 0;
  float farthest = 0;
  for (const BountyNode* card : FindAll<BountyNode>()) {
    // The names, places, sums and the labels of the HUNT and CLAIM buttons.
    for (const Text* text : card->object().GetComponentsInChildren<Text>()) {
      const Rect ink = text->InkRect();
      for (int y = int(ink.min.y); y < int(ink.max.y); ++y) {
        for (int x = int(ink.min.x); x < int(ink.max.x); ++x) {
          const Vec2 at{x + 0.5f, y + 0.5f};
          if (std::ranges::any_of(ownParts, [&](const Rect& part) { return part.Contains(at); })) continue;
          // Screen positions count up from the bottom and picture rows down from the top, so y = 0
          // reads the last row.
          const Color pixel = picture.At(x, picture.height - 1 - y);
          farthest = std::max({farthest, std::abs(pixel.r - backdrop.r), std::abs(pixel.g - backdrop.g),
                               std::abs(pixel.b - backdrop.b)});
          ++seen;
        }
      }
    }
  }
  // Without this the check below would pass even if no text had been found, as the difference
  // would stay at zero.
  EXPECT_GT(seen, 1000);
  EXPECT_LT(farthest * 255, 3) << "the cards' texts show through the popup";
}

TEST_F(BountyTest, ACountdownBroughtBackFromAClockSetBackIsSavedSo) {
  Announce("onBountyClaim", Bounties()[0]);
  Drive("clock -7200\nkill\nadvance");
  EXPECT_LE(Countdown().GetTimeLeft(), "01:00:00");
  // If the old, later time were still in the save, this second start would bring the countdown
  // back to a full hour and lose the minute waited.
  Drive("wait 60\nkill\nadvance");
  EXPECT_LT(Countdown().GetTimeLeft(), "00:59:00") << "not brought back again from the same old time";
}

TEST_F(BountyTest, TheNextBountyCanBeHadAtOnceAndOneThatNoLongerExistsIsReplaced) {
  Announce("onBountyClaim", Bounties()[0]);
  OpenMenu("BountyTab");
  Tap("AddBounty");
  Drive("kill\nadvance");
  EXPECT_EQ(Bounties().size(), 3u);
  // Taking the next bounty at once also ends the countdown, and that too holds after a kill.
  EXPECT_FALSE(Countdown().InProgress());

  // No catalogue entry has this index, so the bounty is dropped on loading and a countdown starts
  // for its replacement. The save has to be raised before the kill for the change to be there.
  Bounties()[0]->bountyDataIndex = 99;
  Drive("raise onSave\nkill\nadvance");
  EXPECT_EQ(Bounties().size(), 2u);
  EXPECT_TRUE(Countdown().InProgress());
}

TEST_F(BountyTest, AFilledTrackPaysOnceHoweverLateAndItsLastLevelRepeats) {
  for (int i = 0; i < 3; ++i) Announce("onBountyComplete", std::make_shared<Bounty>());
  RelaunchInto("BountyTab");
  Tap("Panel/Collect");
  // The second relaunch would offer or pay the prize again if its collection had not been saved.
  RelaunchInto("BountyTab");
  EXPECT_EQ(Cash(), 400);
  EXPECT_FALSE(IsShown("TrackPrize/Panel"));
  EXPECT_EQ(FindAll<BountyProgressNode>().size(), 4u);

  auto& track = Get<BountyProgressNodeManager>();
  // An index far past the end falls back to the last level, so the current and previous steps
  // carry the same prize.
  track.RestoreState(Value::Map{{"_progressLevelIndex", 40}});
  const ProgressDataProgress progress = track.OnProgressDataProgressRequested();
  EXPECT_EQ(progress.currentProgressData.levelPricingData, progress.previousProgressData.levelPricingData);
}

}  // namespace
}  // namespace Trevanik::Kestrum::Bounty
