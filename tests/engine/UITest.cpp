/*
 * Drives the interface as a player would, with scripted touches, and checks layout, text, buttons,
 * lists, sliders and animation by their results. Tests build a small canvas with LoadCanvas or
 * open the shared widgets scene with LoadWidgets, then read rectangles through Box or count events
 * through Count. Changes made to objects take effect over frames, so a Step, RunFor or scripted
 * wait usually stands between a change and its check. Positions are screen pixels with y counted
 * from the bottom.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/markdown/Markdown.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// OnClosed is reflected as a method so that an animation event can call it by name from YAML.
struct ClosingPanel : Component {
  void OnClosed() { ++closings; }
  int closings = 0;
  REFLECT(ClosingPanel, Component, METHODS(OnClosed))
};

class UITest : public EngineTest {
 protected:
  void LoadWidgets() { Drive("scene widgets\nwait 0.1"); }
  void LoadCanvas(const std::string& children) {
    Load("Screen: {Canvas: {}, children: {" + children + "}}");
    // A frame has to pass before the rectangles of the new objects can be read.
    Step();
  }
  /// Pixels: where the first letter of `link` stands on the line at height `y`; infinity when none of it is there.
  static float LinkStart(const Text& text, float y, const char* link) {
    const Rect ink = text.InkRect();
    // Scans in steps of one pixel, so a result can be off by up to a pixel; comparisons between
    // lines allow 1.5.
    for (float x = ink.min.x; x < ink.max.x; x += 1) {
      if (text.LinkAt({x, y}) == link) return x;
    }
    // Infinity makes a missing link fail a "less than the right edge" check instead of passing as
    // a position.
    return INFINITY;
  }
  /// Left, bottom, width and height in whole pixels.
  std::vector<int> Box(std::string_view name) {
    const Rect rect = RectOf(FindObject(name)).ScreenRect();
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
  }
  // The counter is captured by reference and must outlive the last time the event is raised.
  void Count(Event<>& event, int& count) {
    event.Add(this, [&count] { ++count; });
  }
};

using testing::ElementsAre;

TEST_F(UITest, AnchorsFollowTheScreensShape) {
  // On the 540 by 960 screen the corner ends 10 pixels from the right and top: 540 - 10 - 100 =
  // 430. Margins run left, top, right, bottom, so Inset is 540 - 10 - 30 wide and starts 40 from
  // the bottom.
  LoadCanvas("Corner: {Rect: {anchor: TopRight, at: -10, size: [100, 50]}}, Inset: {Rect: {margin: [10, 20, 30, 40]}}");
  EXPECT_THAT(Box("Corner"), ElementsAre(430, 900, 100, 50));
  EXPECT_THAT(Box("Inset"), ElementsAre(10, 40, 500, 900));

  // The canvas scales by the smaller of the two ratios. Here they are 1080 / 540 = 2 and 2520 /
  // 960 = 2.625, so sizes and offsets double.
  Runtime::Current().screenSize = {1080, 2520};
  Step();
  EXPECT_THAT(Box("Corner"), ElementsAre(860, 2400, 200, 100));
  // Now the height limits the scale to 1, and the extra width goes to the stretched rectangle: 720
  // - 40 = 680.
  Runtime::Current().screenSize = {720, 960};
  Step();
  EXPECT_THAT(Box("Inset"), ElementsAre(10, 40, 680, 900));
}

TEST_F(UITest, AnObjectMovedOrReparentedByHandStaysWhereItWasPut) {
  LoadCanvas("A: {Rect: {anchor: TopLeft, size: 20}}, B: {Rect: {anchor: Bottom, size: 200}}");
  // The position given is that of the top left corner, matching the anchor, so a box 20 high
  // starts at y = 280.
  Get<RectTransform>("A").SetScreenPosition({100, 300});
  Step();
  FindObject("A").transform().SetParent(&FindObject("B").transform());
  Step(2);
  EXPECT_THAT(Box("A"), ElementsAre(100, 280, 20, 20));
  // The place on screen is kept and the offset recalculated from the new parent. B's top left
  // corner is at (170, 200), so the offset is (100 - 170, 300 - 200).
  EXPECT_EQ(Get<RectTransform>("A").AnchoredPosition(), Vec2(-70, 100));
}

TEST_F(UITest, GroupsShareOutTheirRoom) {
  // The row has 300 - 2 * 5 = 290 to share. Fixed takes 80 and the gap 10, leaving 200 for Rest;
  // the inactive child takes neither room nor a gap. Two cells of 100 and a gap fill the grid's
  // width, so the third cell starts a second row and the height becomes 40 + 10 + 40.
  LoadCanvas(R"(
    Line: {Rect: {anchor: BottomLeft, size: [300, 50]}, Row: {spacing: 10, padding: 5},
           children: {Fixed: {Rect: {size: [80, 20]}}, Hidden: {active: false, Rect: {size: 50}}, Rest: {Rect: {flex: 1}}}},
    Cells: {Rect: {anchor: TopLeft, size: [210, 0]}, Grid: {cellSize: [100, 40], spacing: 10}, Fit: {height: true},
            children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}}})");
  EXPECT_THAT(Box("Fixed"), ElementsAre(5, 15, 80, 20));
  EXPECT_THAT(Box("Rest"), ElementsAre(95, 5, 200, 40));
  EXPECT_THAT(Box("Cells"), ElementsAre(0, 870, 210, 90));
  EXPECT_THAT(Box("C"), ElementsAre(0, 870, 100, 40));

  Get<RectTransform>("Fixed").SetSizeDelta({180, 20});
  // Relayout works at once, so no frame is needed before the new boxes are read.
  Get<RectTransform>("Line").Relayout();
  EXPECT_THAT(Box("Rest"), ElementsAre(195, 5, 100, 40));
}

TEST_F(UITest, LaysOutOnlyAfterAChange) {
  LoadWidgets();
  const int layouts = Get<Canvas>().LayoutCount();
  const int width = Box("Money")[2];
  RunFor(1);
  EXPECT_EQ(Get<Canvas>().LayoutCount(), layouts);

  Get<Text>("Amount").text = "1,250,000";
  Step(3);
  // One change may cost one layout, even with three frames after it.
  EXPECT_EQ(Get<Canvas>().LayoutCount(), layouts + 1);
  EXPECT_GT(Box("Money")[2], width + 30);
}

TEST_F(UITest, TextKeepsToItsRectangleAndKnowsItsLinks) {
  LoadCanvas(
      R"(T: {Rect: {size: [200, 40]}, Text: {size: 40, text: "1 < 2 ><color=#ff0000>3</color> <link=\"go\">long link</link>"}})");
  // Angle brackets that form no tag stay in the text, while real tags vanish from it. The text
  // shrinks to fit 200 pixels but must still use more than 180 of them.
  const Text& text = Get<Text>();
  const Rect ink = text.InkRect();
  EXPECT_EQ(text.PlainText(), "1 < 2 >3 long link");
  EXPECT_THAT(ink.Size().x, testing::AllOf(testing::Gt(180), testing::Le(200.1f)));
  // The text is centred at y = 480, half of the screen's height. Its right end lies in the link
  // and its left end on the digit 1, which has no link.
  EXPECT_EQ(text.LinkAt({ink.max.x - 10, 480}), "go");
  EXPECT_EQ(text.LinkAt({ink.min.x + 10, 480}), std::nullopt);
}

TEST_F(UITest, AWrappedLineHangsUnderTheLetterAfterAnIndent) {
  // The second link cannot share the first line, so it wraps; it must start under the first link, not at the margin.
  LoadCanvas(
      R"(T: {Rect: {size: [150, 200]}, Text: {size: 30, wrap: true, shrink: false, align: Left, text: "1.  <indent><link=a>aaaa</link> <link=b>bbbb</link>"}})");
  Text& text = Get<Text>();
  Rect ink = text.InkRect();
  const auto firstX = [&](float y, const char* link) { return LinkStart(text, y, link); };
  // Ten pixels inside the top and bottom of the ink falls on the first and the last line.
  const float top = ink.max.y - 10, bottom = ink.min.y + 10;
  ASSERT_LT(firstX(bottom, "b"), ink.max.x) << "the second link is on the last line";
  EXPECT_GT(firstX(top, "a"), ink.min.x + 20) << "the number stands before the first link";
  EXPECT_NEAR(firstX(bottom, "b"), firstX(top, "a"), 1.5f);

  // Without the tag, a wrapped line starts at the margin.
  text.SetText("1.  <link=a>aaaa</link> <link=b>bbbb</link>");
  // The new text has other extents, so the old rectangle would give the wrong heights.
  ink = text.InkRect();
  EXPECT_NEAR(firstX(ink.min.y + 10, "b"), ink.min.x, 1.5f);
}

TEST_F(UITest, AMarkdownListItemWrapsUnderItsTextNotUnderItsMarker) {
  LoadCanvas(R"(T: {Rect: {size: [150, 200]}, Text: {size: 30, wrap: true, shrink: false, align: Left},
                    MarkdownRenderer: {}})");
  // Links made from Markdown are known by their number in the text, starting at 0, and not by
  // their target.
  for (const char* item : {"1. [aaaa](a) [bbbb](b)", "- [aaaa](a) [bbbb](b)"}) {
    Get<MarkdownRenderer>().SetSource(item);
    const Text& text = Get<Text>();
    const Rect ink = text.InkRect();
    const float top = ink.max.y - 10, bottom = ink.min.y + 10;
    ASSERT_LT(LinkStart(text, bottom, "1"), ink.max.x) << item << ": the second link is on the last line";
    EXPECT_GT(LinkStart(text, top, "0"), ink.min.x + 20) << item << ": the marker stands before the first link";
    EXPECT_NEAR(LinkStart(text, bottom, "1"), LinkStart(text, top, "0"), 1.5f) << item;
  }
}

TEST_F(UITest, OnlyAReachableButtonTakesATap) {
  LoadWidgets();
  int clicks = 0;
  Count(Get<Button>("Play").onClick, clicks);
  // This first tap is the one click counted at the end. Settings then opens a popup over Play, so
  // naming the button is refused and a touch at its place does not reach it.
  Drive("tap \"PLAY\"\ntap Settings\nwait 0.3");
  EXPECT_ANY_THROW(Drive("tap Play"));
  Drive("down 270 190\nup\nwait 0.1\ntap Popup/Close");
  // Sliding off before lifting takes the tap back.
  Drive("down 270 190\nwait 0.1\nmove 20 190\nwait 0.1\nup\nwait 0.1");
  // A button that is not interactable ignores a touch that does hit it.
  Get<Button>("Play").interactable = false;
  Drive("down 270 190\nup\nwait 0.1");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, ATapCountsOnlyWhereItWasPressedAndLiftedAndActsOnce) {
  // Cross covers x = 20 to 100 and Switch x = 60 to 140. Pressing at 80 is inside both, 120 is
  // inside Switch alone and 40 inside Cross alone.
  LoadCanvas(R"(
    Cross: {Rect: {anchor: BottomLeft, at: [20, 20], size: 80}, Image: {}, Button: {}},
    Switch: {active: false, Rect: {anchor: BottomLeft, at: [60, 20], size: 80}, Image: {}, Button: {}})");
  int crosses = 0;
  int switches = 0;
  Count(Get<Button>("Cross").onClick, crosses);
  Count(Get<Button>("Switch").onClick, switches);
  SceneObject& cross = FindObject("Cross");
  SceneObject& other = FindObject("Switch");
  const struct {
    const char* what;
    Vec2 press;
    bool hideCross;
    int crosses;
  } cases[] = {
      {"the button pressed gives way to another", {80, 50}, true, 0},
      {"another comes over the button pressed", {80, 50}, false, 0},
      {"another comes where nothing was pressed", {120, 50}, true, 0},
  };
  for (const auto& [what, press, hideCross, expected] : cases) {
    crosses = switches = 0;
    // Each case starts again with Cross shown and Switch hidden; the wait before the press gives
    // that change its frames.
    cross.SetActive(true);
    other.SetActive(false);
    Drive(fmt::format("wait 0.1\ndown {} {}\nwait 0.1", press.x, press.y));
    cross.SetActive(!hideCross);
    other.SetActive(true);
    Drive("wait 0.1\nup\nwait 0.1");
    EXPECT_EQ(crosses, expected) << what;
    EXPECT_EQ(switches, 0) << what;
  }

  crosses = 0;
  cross.SetActive(true);
  other.SetActive(false);
  // The longer wait after lifting gives a wrongly repeated click time to arrive.
  Drive("wait 0.1\ndown 40 50\nwait 0.1\nup\nwait 0.5");
  EXPECT_EQ(crosses, 1) << "a plain tap, once";
}

TEST_F(UITest, TheHigherSortOrderIsHitWhicheverSceneCameFirst) {
  // Front is loaded first, so load order would favour Behind. A fully clear image still takes the
  // touch.
  Load("Front: {Canvas: {sortOrder: 2}, CanvasGroup: {}, Image: {color: clear}}");
  Load("Behind: {Canvas: {sortOrder: 1}, Image: {}}");
  EXPECT_EQ(UI::HitAt({5, 5}), &FindObject("Front"));
  // A group that does not block touches lets them through to the canvas beneath.
  Get<CanvasGroup>().blocksTouches = false;
  EXPECT_EQ(UI::HitAt({5, 5}), &FindObject("Behind"));
}

TEST_F(UITest, AListIsFlungWithoutClickingAndComesToRestAtItsEnd) {
  LoadWidgets();
  int clicks = 0;
  Count(Get<Button>("Row3").onClick, clicks);
  Count(Get<Button>("Last").onClick, clicks);
  // Before scrolling, Last is out of reach and the tap is refused.
  EXPECT_ANY_THROW(Drive("tap Last"));

  // The finger drags 100 pixels upward and lifts while moving. The list must coast on to its end,
  // where the normalized position is 0, without the rows taking the gesture for a tap.
  Drive("down 270 380\nmove 270 400\nmove 270 440\nmove 270 480\nup\nwait 3");
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(Get<ScrollView>().NormalizedPosition(), 0, 0.001);
  Drive("tap Last");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, ASliderFollowsTheFingerWithinItsRange) {
  LoadWidgets();
  std::vector<float> heard;
  Get<Slider>().onValueChanged.Add(this, [&](float value) { heard.push_back(value); });
  // Three positions give two reports: the last move is past the end, so the value stays at its
  // maximum of 3 and is not reported again. The finger also drifts in height during the drag.
  Drive("down 230 648\nmove 500 600\nmove 520 600\nup\nwait 0.1");
  EXPECT_THAT(heard, ElementsAre(1.5f, 3));
}

TEST_F(UITest, ParticlesReportOnceEvenWhenHiddenAndPaused) {
  LoadWidgets();
  UIParticles& coins = Get<UIParticles>();
  int firsts = 0, lasts = 0;
  Count(coins.onFirstParticleFinished, firsts);
  Count(coins.onLastParticleFinished, lasts);
  coins.Play();
  coins.object().SetActive(false);
  // Neither hiding the object nor stopping game time may hold back the reports, since a caller may
  // be waiting for them.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(std::pair(firsts, lasts), std::pair(1, 0));
  RunFor(2);
  EXPECT_EQ(std::pair(firsts, lasts), std::pair(1, 1));
}

TEST_F(UITest, AClipRestartsOnActivationAndCallsItsEventOnce) {
  // The type has to be registered before a scene that names it is loaded.
  types.Add<ClosingPanel>();
  LoadCanvas(
      "P: {ClosingPanel: {}, UIAnimator: {clip: fadeIn, triggers: {close: {like: popOut, events: [[0.2, "
      "OnClosed]]}}}}");
  // Setting the trigger again while it is already set must not replay the clip, so its event at
  // 0.2 seconds fires in the first round alone.
  for (int i = 0; i < 3; ++i) {
    Get<UIAnimator>().SetBool("close", true);
    RunFor(0.5);
  }
  EXPECT_EQ(Get<ClosingPanel>().closings, 1);

  FindObject("P").SetActive(false);
  FindObject("P").SetActive(true);
  // Activation puts the clip back to its start immediately, before a frame has run.
  EXPECT_EQ(Get<RectTransform>("P").flourish.alpha, 0);
  RunFor(0.5);
  EXPECT_EQ(Get<RectTransform>("P").flourish.alpha, 1);
}

}  // namespace
}  // namespace Engine
