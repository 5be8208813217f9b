/*
 * Exercises small scene and interface helpers: banner layout, animated texts, frozen layouts,
 * hovering, debris and the debug switches for ads. Each test loads its own scene from YAML,
 * triggers the helper through an event or a direct call and reads the result after some simulated
 * time.
 */
#include "engine/debug/DebugPanel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/level/util/InterfaceHelpers.h"
#include "game/level/util/NoAdsTestingController.h"
#include "game/level/util/SceneBehaviours.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

class LevelUtilitiesTest : public EngineTest {};

TEST_F(LevelUtilitiesTest, TheBannerPushesTheCameraAndTheInterfaceAside) {
  Load(R"(
    Eye: {Camera: {}, CameraViewportRectUpdater: {camera: self, openRect: [0, 0.25, 1, 0.75]}}
    Screen:
      Canvas: {mode: Overlay}
      BannerStatusCatcher: {objectToUpdate: Filler, openOnShow: false}
      UIAnchorUpdater: {rectTransforms: Panel, openMinAnchor: [0, 0.25]}
      children: {Filler: {}, Panel: {Rect: {size: [10, 10]}}})");
  // Shown comes first, so the second pass checks that everything returns to the full area.
  for (const bool isShown : {true, false}) {
    GetAsset<BoolEventChannelSO>("onBannerShownStatusChanged").RaiseEvent(isShown);
    Step();
    // A quarter of the 960 pixel screen is 240, so the panel starts there while the banner shows.
    // `Filler` is set not to open on show and is active just while the banner is hidden.
    const float bottom = isShown ? 0.25f : 0;
    EXPECT_EQ(Get<Camera>().Viewport(), (Rect{{0, bottom}, {1, 1}}));
    EXPECT_EQ(Get<RectTransform>("Panel").ScreenRect(), (Rect{{0, bottom * 960}, {540, 960}}));
    EXPECT_NE(FindObject("Filler").IsActiveSelf(), isShown);
  }
}

TEST_F(LevelUtilitiesTest, TextsCountPulseAndFade) {
  Load(R"(
    Clock: {Text: {}, CountdownUI: {timerText: self}, TextAlphaUpdater: {text: self}}
    Pulse: {Text: {}, TextColorChanger: {text: self, startColor: black, endColor: white}})");
  const Text &clock = Get<Text>("Clock"), &pulse = Get<Text>("Pulse");
  Get<CountdownUI>().SetTimer(-3, 5);
  // The sign of the minutes is dropped and the seconds get no leading zero.
  EXPECT_EQ(clock.text, "3 : 5");
  // The checks fall at 0.98, 1.23 and 2 seconds in all. The alpha is near 170 of 255 at the first
  // and back near 1 at the last, while the pulse goes from black to nearly white in between.
  RunFor(0.98);
  EXPECT_NEAR(clock.color.a, 170 / 255.0, 0.02);
  EXPECT_EQ(pulse.color.r, 0);
  RunFor(0.25);
  EXPECT_NEAR(pulse.color.r, 1, 0.03);
  RunFor(0.77);
  EXPECT_NEAR(clock.color.a, 1, 0.02);
}

TEST_F(LevelUtilitiesTest, AFrozenLayoutLeavesItsChildrenWhereTheyAre) {
  Load(R"(
    Screen:
      Canvas: {mode: Overlay}
      children:
        List:
          Row: {}
          Fit: {width: true}
          Rect: {anchor: Left, size: [0, 10]}
          LayoutOptimizer: {layoutGroup: self, contentSizeFitter: self}
          children: {First: {Rect: {size: 10}}, Second: {Rect: {size: 10}}})");
  Step();
  Get<LayoutOptimizer>().DeactivateLayout();
  FindObject("First").SetActive(false);
  Step();
  // With the layout frozen, hiding the 10 wide first child leaves the second at 10. Once the
  // layout is active again, it closes the gap and moves to 0.
  EXPECT_EQ(Get<RectTransform>("Second").ScreenRect().min.x, 10);
  Get<LayoutOptimizer>().ActivateLayout();
  Step();
  EXPECT_EQ(Get<RectTransform>("Second").ScreenRect().min.x, 0);
}

TEST_F(LevelUtilitiesTest, AHoverBobsAboutItsStartOnlyWhileItIsOn) {
  Load("Drone: {position: [0, 3, 0], Hover: {hoverSpeed: 4}}");
  const auto height = [this] { return Get<Hover>().transform().Position().y; };
  RunFor(0.3);
  EXPECT_EQ(height(), 3);
  Get<Hover>().SetStatus(true);
  // The bob reaches about half a unit to each side of the starting height of 3, and each extreme
  // has to come within 2 seconds.
  EXPECT_TRUE(RunUntil([&] { return height() > 3.49f; }, 2));
  EXPECT_TRUE(RunUntil([&] { return height() < 2.51f; }, 2));
}

TEST_F(LevelUtilitiesTest, DebrisFreezesUnlessItsClockIsStopped) {
  Load("Chip: {SphereCollider: {}, Rigidbody: {}, RigidbodyFreezeTimer: {rigidbodies: self, timeToFreeze: 1}}");
  auto& timer = Get<RigidbodyFreezeTimer>();
  timer.ActivateClockToFreeze();
  RunFor(0.9);
  timer.Refresh();
  RunFor(0.9);
  // 1.8 seconds have passed since the clock was started, well over its limit of 1, so `Refresh`
  // must have called that count off.
  EXPECT_FALSE(Get<Rigidbody>().IsKinematic());
  timer.ActivateClockToFreeze();
  RunFor(1.1);
  EXPECT_TRUE(Get<Rigidbody>().IsKinematic());
}

TEST_F(LevelUtilitiesTest, TheAdSwitchesWaitForTheDebugPanel) {
  Load("Switches: {NoAdsTestingController: {}}");
  // Time passes without a panel first, so the helper has to keep waiting for one and not look just
  // at its start.
  RunFor(6);
  PerRun<DebugPanel>().SetUp();
  // The options do not come with the panel's own setup; they appear during the 5 seconds that
  // follow.
  EXPECT_TRUE(PerRun<DebugPanel>().Options().empty());
  RunFor(5);
  Drive("debug Default \"Trev-P Rewarded Disabled\" true");
  EXPECT_TRUE(NoAdsTestingController::Instance()->disableRewarded);
  // Each switch stands alone: turning off rewarded ads leaves the interstitial ones as they were.
  EXPECT_FALSE(NoAdsTestingController::Instance()->disableInterstitial);
}

}  // namespace
}  // namespace Trevanik::Kestrum
