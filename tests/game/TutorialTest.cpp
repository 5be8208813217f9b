/*
 * Runs the tutorial, the guidance pieces and a set of small level components in scenes that the
 * tests write as YAML. The tutorial tests read off the screen which button is lifted under the
 * hand. The guidance tests keep the managers and the level in separate scenes, so that the level
 * can be unloaded while the managers go on. The remaining tests load just the components they
 * need, let time or frames pass and look at the result.
 */
#include "engine/debug/DebugPanel.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/level/guidance/GuidancePieces.h"
#include "game/level/stages/Stage.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/level/util/InterfaceHelpers.h"
#include "game/level/util/NoAdsTestingController.h"
#include "game/level/util/SceneBehaviours.h"
#include "tests/game/UnitDoubles.h"

namespace Trevanik::Kestrum {
namespace {

using namespace Guidance;

class TutorialTest : public EngineTest {
 protected:
  /// The game's mandatory tutorial over three buttons. B is the play button, and C counts from the finger's touch.
  void SetUp() override {
    AddFile("step.template.yaml", R"(
      params: {order: required, x: required, menu: false, onDown: false, onClick: ~}
      Rect: {anchor: Center, at: [$x, 0], size: [80, 80]}
      Button: {onClick: $onClick}
      PointerEvents: {}
      TutorialCommand: {order: $order, tutorialButton: self, isThisMenuCommand: $menu, triggerOnPointerDown: $onDown,
                        tutorialManagerOrderEvent: playTutorialSteps})");
    // The buttons stand in the order C, A, B while their `order` values are 3, 1, 2, so steps
    // taken in scene order would fail the tests.
    Load(R"(
      Tutorials: {use: systems/tutorials}
      Screen:
        Canvas: {mode: Overlay}
        children:
          C: {use: step, with: {order: 3, x: 100, onDown: true}}
          A: {use: step, with: {order: 1, x: -100}}
          B: {use: step, with: {order: 2, x: 0, menu: true, onClick: onPlayCurrentLevel.RaiseEvent}})");
    GetAsset<VoidEventChannelSO>("onSave").onRaiseEvent.Add(this, [this] { ++saves; });
    Step();
  }

  /// The name of the button that is lifted under the hand; empty when the tutorial shows nothing.
  std::string Pointed() {
    // Besides naming the button, each call checks that the dimmer and the hand are on exactly
    // while a button is lifted, and that the hand is at it.
    const auto& lifted = FindObject("Lifted").transform().Children();
    EXPECT_EQ(FindObject("Dim").IsActiveSelf(), !lifted.empty());
    EXPECT_EQ(FindObject("Hand").IsActiveSelf(), !lifted.empty());
    if (lifted.empty()) return "";
    EXPECT_LT(Distance(FindObject("Hand").transform().Position(), lifted[0]->Position()), 0.01f);
    return lifted[0]->object().name;
  }

  int saves = 0;
};

TEST_F(TutorialTest, StepsRunInOrderOnceEachAndOnlyTheFirstTime) {
  // The second trigger comes while the first is under way and must neither restart nor skip a
  // step.
  Drive("raise onPlayTutorial\nraise onPlayTutorial\nwait 0.1");
  EXPECT_EQ(Pointed(), "A");
  EXPECT_ANY_THROW(Drive("tap B"));
  Drive("tap A");
  EXPECT_EQ(Pointed(), "B");
  Drive("tap B");
  EXPECT_EQ(Pointed(), "C");
  // On a screen 540 wide and 960 high, C is centred at 270 + 100 = 370 and 480. The finger stays
  // down, because this step ends at the touch and does not wait for the release.
  Drive("down 370 480");
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Get<Tutorial::MandatoryTutorialManager>().CaptureState(), Value(true));

  Drive("up\nraise onPlayTutorial");
  EXPECT_EQ(Pointed(), "");
}

TEST_F(TutorialTest, TheMenuInterruptsAStepAndTheNextTriggerResumesIt) {
  Drive("raise onPlayTutorial\nwait 0.1\ntap A\ntap B\nraise onMainMenuReady\nwait 0.1\ntap C");
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(saves, 0);
  // The tap on C in the menu counted for nothing, so the tutorial goes on from C and does not
  // begin again at A.
  Drive("raise onPlayTutorial");
  EXPECT_EQ(Pointed(), "C");
}

class GuidanceTest : public DummyUnitTest {
 protected:
  void SetUp() override {
    LoadPools();
    Load(R"(
      Arrows: {GuidanceArrowPool: {objectRef: guidance/arrow}, GuidanceArrowManager: {guidanceArrowPool: self}}
      Texts: {GuidanceTextPool: {objectRef: guidance/text, parent: self}, GuidanceTextManager: {guidanceTextPool: self}})");
    level = &Load(R"(
      Spot: {use: levels/parts/openGround}
      Foe: {DummyLoader: {unitType: enemy}}
      Phase:
        use: levels/parts/phase
        with: {at: Spot}
        children: [{use: levels/parts/guidance, with: {unit: Foe, text: Get him}}])");
    Step();
    Get<UnitLoader>().SetupUnit();
  }

  void StartPhase() { Get<GFAs::Stages::PhaseOfStage>().StartPhase(); }
  Health& FoeHealth() { return *Get<UnitLoader>().GetUnit()->GetHealth(); }
  static size_t PiecesShown() { return FindAll<GuidanceText>().size() + FindAll<GuidanceArrow>().size(); }

  Scene* level = nullptr;
};

TEST_F(GuidanceTest, ItShowsUntilTheUnitDiesAndNeverForADeadOne) {
  StartPhase();
  EXPECT_EQ(PiecesShown(), 2u);
  EXPECT_EQ(Get<Text>("Message").text, "Get him");
  FoeHealth().KillMe();
  EXPECT_EQ(PiecesShown(), 0u);
  StartPhase();
  EXPECT_EQ(PiecesShown(), 0u);
}

TEST_F(GuidanceTest, ItLeavesWithItsLevel) {
  StartPhase();
  // Taken before the unload, because the loader through which it is found goes with the level. The
  // kill at the end has no check after it: it must merely do no harm once the guidance is gone.
  Health& health = FoeHealth();
  Scenes::Unload(level);
  Step();
  EXPECT_EQ(PiecesShown(), 0u);
  health.KillMe();
}

TEST_F(GuidanceTest, ASixthTextReplacesTheOldest) {
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) Get<GuidanceTextManager>().OnGuidanceTextShow(text);
  std::string shown;
  for (const GuidanceText* text : FindAll<GuidanceText>()) shown += text->GetComponentInChildren<Text>()->text;
  // At most five texts are up at once, and the search finds them oldest first, so "1" is the one
  // missing.
  EXPECT_EQ(shown, "23456");
}

TEST_F(GuidanceTest, TheTestersKeyShowsASample) {
  Load(R"(
    Tester:
      GuidanceTextPool: {objectRef: guidance/text, parent: self}
      GuidanceTextManager: {guidanceTextPool: self}
      GuidanceTextTester: {guidanceTextManager: self})");
  Step();
  Input::FeedKey('H');
  Step(3);
  EXPECT_EQ(PiecesShown(), 1u);
}

class LevelUtilitiesTest : public EngineTest {};

TEST_F(LevelUtilitiesTest, TheBannerPushesTheCameraAndTheInterfaceAside) {
  Load(R"(
    Eye: {Camera: {}, CameraViewportRectUpdater: {camera: self, openRect: [0, 0.25, 1, 0.75]}}
    Screen:
      Canvas: {mode: Overlay}
      BannerStatusCatcher: {objectToUpdate: Filler, openOnShow: false}
      UIAnchorUpdater: {rectTransforms: Panel, openMinAnchor: [0, 0.25]}
      children: {Filler: {}, Panel: {Rect: {size: [10, 10]}}})");
  for (const bool isShown : {true, false}) {
    GetAsset<BoolEventChannelSO>("onBannerShownStatusChanged").RaiseEvent(isShown);
    Step();
    // openRect gives a corner and a size, while Rect here takes two corners: 0.25 + 0.75 puts the
    // top at 1. On the screen the strip is 0.25 * 960 = 240 high.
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
  // The minus sign is dropped, and the 5 is not padded to two digits.
  Get<CountdownUI>().SetTimer(-3, 5);
  EXPECT_EQ(clock.text, "3 : 5");
  // The checks fall at 0.98, 1.23 and 2 s. The clock's alpha is down to 170/255, about 0.67, at
  // the first and back at 1 at the last. The pulse is still black at 0.98 s and almost white a
  // quarter of a second later.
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
  // With First gone, a working layout would move Second from 10 to 0, as it does once it is
  // switched on again.
  FindObject("First").SetActive(false);
  Step();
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
  // The bobbing reaches about half a unit to both sides of the start height of 3.
  EXPECT_TRUE(RunUntil([&] { return height() > 3.49f; }, 2));
  EXPECT_TRUE(RunUntil([&] { return height() < 2.51f; }, 2));
}

TEST_F(LevelUtilitiesTest, DebrisFreezesUnlessItsClockIsStopped) {
  Load("Chip: {SphereCollider: {}, Rigidbody: {}, RigidbodyFreezeTimer: {rigidbodies: self, timeToFreeze: 1}}");
  auto& timer = Get<RigidbodyFreezeTimer>();
  timer.ActivateClockToFreeze();
  RunFor(0.9);
  // Without this the clock would run out: 0.9 + 0.9 s is more than the 1 s it is set to. Started
  // again, it counts from zero.
  timer.Refresh();
  RunFor(0.9);
  EXPECT_FALSE(Get<Rigidbody>().IsKinematic());
  timer.ActivateClockToFreeze();
  RunFor(1.1);
  EXPECT_TRUE(Get<Rigidbody>().IsKinematic());
}

TEST_F(LevelUtilitiesTest, TheAdSwitchesWaitForTheDebugPanel) {
  Load("Switches: {NoAdsTestingController: {}}");
  RunFor(6);
  PerRun<DebugPanel>().SetUp();
  // The panel is set up late, after 6 s, and has no options yet. They must appear within the next
  // 5 s, so the controller has to keep looking for the panel.
  EXPECT_TRUE(PerRun<DebugPanel>().Options().empty());
  RunFor(5);
  Drive("debug Default \"Trev-P Rewarded Disabled\" true");
  EXPECT_TRUE(NoAdsTestingController::Instance()->disableRewarded);
  EXPECT_FALSE(NoAdsTestingController::Instance()->disableInterstitial);
}

}  // namespace
}  // namespace Trevanik::Kestrum
