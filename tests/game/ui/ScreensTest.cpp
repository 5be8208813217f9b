/*
 * Drives the real game to its screens and checks that each adds few draw calls and, except the
 * complete panel, is not laid out again once it has settled. The layout check compares the summed
 * counts of the canvases half a second apart. The draw check measures the same screen with and
 * without its own canvases.
 */
#include "engine/ui/Canvas.h"
#include "tests/game/economy/EconomyTest.h"

namespace Trevanik::Kestrum {
namespace {

/// What the real game's screens cost.
class ScreensTest : public EconomyTest {
 protected:
  static constexpr int kMostDrawCalls = 20;

  void ExpectCheap(std::string_view screen) {
    SCOPED_TRACE(screen);
    // Two seconds let opening movement end, so that the count below starts from a settled screen.
    RunFor(2);
    const int layouts = LayoutCount();
    RunFor(0.5);
    EXPECT_EQ(LayoutCount(), layouts);
    EXPECT_LE(InterfaceDrawCalls(), kMostDrawCalls);
  }

  static int LayoutCount() {
    int count = 0;
    for (const Canvas* canvas : FindAll<Canvas>()) count += canvas->LayoutCount();
    return count;
  }

  int FrameDrawCalls() { return Drive("draw on\nwait 0.01\ndraw off\nstats")["draw_calls_max"].AsInt(); }

  int InterfaceDrawCalls() {
    const int whole = FrameDrawCalls();
    std::vector<Canvas*> shown = FindAll<Canvas>();
    // World canvases stay on in both measurements and cancel out. Canvases already off are
    // dropped, or the last loop would switch them on.
    std::erase_if(shown,
                  [](const Canvas* canvas) { return canvas->mode == CanvasMode::World || !canvas->IsEnabled(); });
    for (Canvas* canvas : shown) canvas->SetEnabled(false);
    const int world = FrameDrawCalls();
    for (Canvas* canvas : shown) canvas->SetEnabled(true);
    return whole - world;
  }
};

TEST_F(ScreensTest, EachTakesFewDrawCallsAndIsNotLaidOutWhileItStandsStill) {
  Drive("sdk-script max.loadInterstitial silent\nlevel 0\nuntil onPlayerEntersToFight");
  ExpectCheap("HUD");
  Tap("Hud/Settings");
  ExpectCheap("settings");
  Tap("Resume");
  Drive("raise onLevelFail\nwait 4");
  ExpectCheap("fail panel");
  Drive("level 3\nwait 1\nraise onLevelComplete\nwait 8");
  EXPECT_LE(InterfaceDrawCalls(), kMostDrawCalls) << "the complete panel, whose figure never stands still";
  OpenMenu("HomeTab");
  for (const char* tab : {"HomeTab", "StoreTab", "ShopTab", "SeasonTab", "RewardsTab", "BountyTab"}) {
    Tap(tab);
    ExpectCheap(tab);
  }
}

}  // namespace
}  // namespace Trevanik::Kestrum
