/*
 * Checks what ads change in the game: the strip the banner takes from the camera, the pay for a
 * watched video, the button that waits for one and the panel that waits for an interstitial.
 * WinAndClaim notes the earnings and the cash before the claim, and Paid returns what came in
 * since, so the two are called in that order.
 */
#include "engine/render/Camera.h"
#include "game/ui/panels/CompletePanel.h"
#include "game/ui/panels/RewardedMultiplier.h"
#include "sdk/ads/Zorrin.h"
#include "tests/game/economy/EconomyTest.h"

namespace Trevanik::Kestrum {
namespace {

using OrvalleGames::OstrelModule::Ostrel;
using OrvalleGames::ZorrinModule::Zorrin;

class AdHooksTest : public EconomyTest {
 protected:
  // The camera gives up the bottom of the screen, so a strip means a viewport that starts above 0.
  bool HasBannerStrip() { return Get<Camera>("MainCamera").Viewport().min.y > 0; }

  /// Wins the first level, and presses the button that multiplies its earnings.
  void WinAndClaim() {
    Drive("level 0\nplay skilled\nuntil triggerInterstitial\nwait 1");
    earned = Get<UI::CompleteEarnCommand>().TotalEarn();
    cashBefore = Cash();
    Tap("Sums/Claim");
  }
  int Paid() {
    Drive("until onMainMenuReady\nwait 3");
    return Cash() - cashBefore;
  }

  int earned = 0;
  int cashBefore = 0;
};

TEST_F(AdHooksTest, TheViewMakesRoomForTheBannerUnlessThePlayerIsAdFree) {
  Drive("advance\nwait 1");
  EXPECT_TRUE(HasBannerStrip());
  Zorrin::Banner().Hide();
  EXPECT_FALSE(HasBannerStrip());
  Zorrin::Banner().Show({});
  EXPECT_TRUE(HasBannerStrip());

  Ostrel::AddItem("noAds", 1);
  EXPECT_FALSE(HasBannerStrip());
  Drive("relaunch\nadvance");
  EXPECT_FALSE(HasBannerStrip());
  Drive("network off\nrelaunch\nadvance");
  EXPECT_FALSE(HasBannerStrip()) << "though the ad module has not started";
}

TEST_F(AdHooksTest, OnlyAFinishedVideoMultipliesTheEarnings) {
  Drive("sdk-script max.loadInterstitial silent");
  WinAndClaim();
  Tap("CloseAd");
  EXPECT_EQ(Paid(), earned * Get<UI::RewardedMultiplier>().CurrentMultiplier());
  // Keeps the check above from passing with a multiplier of 1.
  EXPECT_GT(Cash() - cashBefore, earned);

  // A video loaded earlier is still at hand, so the next claim shows one to skip and the claim
  // after it finds none.
  Drive("sdk-script max.loadRewarded silent");
  WinAndClaim();
  Tap("SkipAd");
  EXPECT_EQ(Paid(), earned);

  WinAndClaim();
  EXPECT_EQ(Paid(), earned) << "with no video, the request fails at once";
}

TEST_F(AdHooksTest, AVideoButtonStandsByUntilAVideoIsLoaded) {
  Drive("sdk-script max.loadRewarded delay 15\nadvance\nraise onMainMenuLoad\nuntil onMainMenuReady\nwait 1");
  int warnings = 0;
  GetAsset<StringEventChannelSO>("onWarningTextShow").onRaiseEvent.Add(this, [&] { ++warnings; });
  FindObject("TrackPrize/Panel").SetActive(true);
  ASSERT_TRUE(IsShown("TrackPrize/Panel"));
  Tap("NoVideo");
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(IsShown("TrackPrize/Panel/Double"));

  RunFor(15);
  EXPECT_TRUE(IsShown("TrackPrize/Panel/Double"));
  EXPECT_FALSE(IsShown("TrackPrize/Panel/NoVideo"));
}

TEST_F(AdHooksTest, ThePanelWaitsOnlyForAnInterstitialThatIsAlreadyShowing) {
  Drive("advance\nwait 1");
  Zorrin::Config()->InterstitialShowCap = 0;
  Load(R"(
Script:
  CompletePanelCommandExecuter: {commandList: [Advert, Reveal]}
  children:
    Advert: {CompleteInterstitialManager: {}}
    Reveal: {CompleteButtonCommand: {buttons: Next}}
    Next: {active: false}
)");
  auto& script = Get<UI::CompletePanelCommandExecuter>("Script");
  script.StartExecuteCommands();
  // No interstitial is up yet, so Reveal runs within the same call. Half a second later one is,
  // and the second run stops ahead of Reveal until it is closed.
  EXPECT_TRUE(IsShown("Script/Next"));

  RunFor(0.5);
  script.ResetCommands();
  script.StartExecuteCommands();
  RunFor(1);
  EXPECT_FALSE(IsShown("Script/Next"));
  Tap("CloseAd");
  EXPECT_TRUE(IsShown("Script/Next"));
}

}  // namespace
}  // namespace Trevanik::Kestrum
