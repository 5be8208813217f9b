/*
 * Checks how the driver's commands find objects by name, number and type, and what the screen
 * command lists. Each test starts from the fixture's two canvases, sends command lines through
 * Drive or ErrorOf, and compares the answers with the scene itself. Some tests load a second scene
 * beside the first, which shifts the numbers, and taps hide buttons, so the order of the steps
 * within a test matters.
 */
#include "engine/serialization/Json.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// How commands name objects: a name that fits several is refused, listing them, and NAME#N picks one, numbered as
/// `screen` lists them.
class NamingTest : public GameTest {
 protected:
  /// Two canvases, the one written first drawn in front, each with a button called Go; and a control made of several
  /// parts that take touches.
  void SetUp() override {
    // Each button switches itself off when clicked, so a test can tell which one a tap reached by
    // asking IsActiveSelf.
    Load(R"(Front:
  Canvas: {sortOrder: 2}
  children:
    Go: {use: ui/button, with: {text: FRONT, onClick: Front/Go.SetActive(false)}, Rect: {at: [0, 200]}}
    Dial: {Rect: {at: [0, -100], size: 100}, Image: {color: "#35b6f2"}, Button: {}, PointerEvents: {}}
Back:
  Canvas: {sortOrder: 1}
  children:
    Go: {use: ui/button, with: {text: BACK, onClick: Back/Go.SetActive(false)}, Rect: {at: [0, -300]}})");
    Step(2);
  }
};

// Back has the lower sortOrder, so its widgets come first although the scene writes Front first.
// Dial carries an Image, a Button and PointerEvents, yet is listed once.
TEST_F(NamingTest, ScreenListsEachWidgetOnceBackToFront) {
  const Value screen = Drive("screen");
  std::vector<std::string> paths;
  for (const Value& widget : screen["widgets"].AsList()) paths.push_back(widget["path"].AsString());
  EXPECT_THAT(paths, testing::ElementsAre("Back/Go", "Back/Go/Label", "Front/Go", "Front/Go/Label", "Front/Dial"));
}

// An ambiguous name must fail with both the reason and the numbered paths, and so must a number
// beyond the last match, such as Label#3 where two fit.
TEST_F(NamingTest, EveryCommandRefusesANameThatFitsSeveralAndTakesItsNumberInScreensOrder) {
  const std::string listed = "Back/Go/Label (#1), Front/Go/Label (#2)";
  const std::pair<const char*, const char*> refused[] = {
      {"get Label@Text.text", "Label fits 2 Texts; write more of the path, or add #N: "},
      {"expect Go/Label@Text.text GONE", "Go/Label fits 2 Texts"},
      {"set Label@Text.text GONE", "Label fits 2 Texts"},
      {"get Label@SceneObject.IsActiveSelf", "Label fits 2 objects"},
      {"get Label@Transform.Position", "Label fits 2 objects"},
      {"get Label#3@Text.text", "Label fits only 2 Texts: "},
  };
  for (const auto& [line, error] : refused) {
    EXPECT_THAT(ErrorOf(line), testing::AllOf(testing::HasSubstr(error), testing::HasSubstr(listed))) << line;
  }
  EXPECT_THAT(ErrorOf("tap Go"), testing::HasSubstr("Back/Go (#1), Front/Go (#2)"));
  EXPECT_EQ(Get<Text>("Front/Go/Label").text, "<icon=>FRONT") << "a refused set writes nothing";

  EXPECT_EQ(Drive("get Label#1@Text.text")["value"], "<icon=>BACK");
  // Writes by number, then reads back by number and by a path that fits only one label, which
  // proves that #2 is the one in Front.
  Drive("set Label#2@Text.text AHEAD\nexpect Go/Label#2@Text.text AHEAD\nexpect Front/Go/Label@Text.text AHEAD");
  EXPECT_EQ(Drive("get Label#2@Transform.Position")["value"], Drive("get Front/Go/Label@Transform.Position")["value"]);
  Drive("tap Go#1");
  EXPECT_FALSE(FindObject("Back/Go").IsActiveSelf());
  EXPECT_TRUE(FindObject("Front/Go").IsActiveSelf());
}

TEST_F(NamingTest, DownTakesPixelsFromTheBottomLeftCornerAsScreenGivesRects) {
  const Value screen = Drive("screen");
  const auto front = std::ranges::find(screen["widgets"].AsList(), Value("Front/Go"),
                                       [](const Value& widget) { return widget["path"]; });
  ASSERT_NE(front, screen["widgets"].AsList().end());
  // A rect is its left, bottom, width and height, so [100, 600, 80, 40] would have its centre at
  // 140, 620.
  const Value::List& rect = (*front)["rect"].AsList();
  const float x = rect[0].AsFloat() + rect[2].AsFloat() / 2;
  const float y = rect[1].AsFloat() + rect[3].AsFloat() / 2;
  EXPECT_GT(y, ScreenSize().y / 2) << "placed 200 px above the middle, it is in the upper half: y grows upward";
  // The 3 names the finger, so the second line lifts the one that the first put down; the button
  // acts once both have run.
  Drive(fmt::format("down {:.0f} {:.0f} 3\nup 3", x, y));
  EXPECT_FALSE(FindObject("Front/Go").IsActiveSelf()) << "a finger at the rect's centre pressed it";
}

TEST_F(NamingTest, ScreenLeavesOutWhatAnOpaqueCardHides) {
  // Later siblings are drawn over earlier ones, so each cover is written after its label. Card is
  // opaque and lies right over Under; Veil has an alpha of 80 in hex, about half; Corner sits 40
  // to the right of Peeking and leaves part of it in view. Title is a child of Card and so is
  // drawn on top of it.
  Load(R"(Cards:
  Canvas: {sortOrder: 3}
  children:
    Under: {use: ui/label, with: {text: UNDER}, Rect: {at: [0, 400]}}
    Faint: {use: ui/label, with: {text: FAINT}, Rect: {at: [-150, 300]}}
    Peeking: {use: ui/label, with: {text: PEEKING}, Rect: {at: [150, 300]}}
    Card: {use: ui/card, with: {color: "#203040"}, Rect: {at: [0, 400], size: [300, 80]}, children: {
      Title: {use: ui/label, with: {text: TITLE}}}}
    Veil: {Rect: {at: [-150, 300], size: [200, 80]}, Image: {color: "#20304080"}}
    Corner: {Rect: {at: [190, 300], size: [100, 80]}, Image: {color: "#203040"}})");
  Step(2);
  const Value screen = Drive("screen");
  std::vector<std::string> paths;
  for (const Value& widget : screen["widgets"].AsList()) paths.push_back(widget["path"].AsString());
  EXPECT_THAT(paths, testing::IsSupersetOf({"Cards/Faint", "Cards/Peeking", "Cards/Card/Title"}))
      << "a see-through card, one that covers a part, and the card's own text";
  EXPECT_THAT(paths, testing::Not(testing::Contains("Cards/Under")));
}

// The numbers follow what is on the screen at the time. At first the labels are Notes #1, Back #2
// and Front #3; once Back/Go is hidden, Front becomes #2 and Back #3. A bare Label then works,
// because only the one in Front still lies on a control.
TEST_F(NamingTest, TapNumbersEveryObjectThatTheNameFitsAsGetDoes) {
  // Drawn behind the others, so listed first: a label that lies on no control, and takes the first number.
  Load(R"(Notes:
  Canvas: {sortOrder: 0}
  children:
    Label: {use: ui/label, with: {text: NOTE}, Rect: {at: [0, 400]}})");
  Step(2);
  EXPECT_EQ(Drive("get Label#2@Text.text")["value"], "<icon=>BACK");
  EXPECT_THAT(ErrorOf("tap Label#1"), testing::HasSubstr("Label#1 (Notes/Label) lies on no control"));
  EXPECT_THAT(ErrorOf("tap Label"), testing::HasSubstr("Back/Go/Label (#2), Front/Go/Label (#3)"));
  Drive("tap Label#2");
  EXPECT_FALSE(FindObject("Back/Go").IsActiveSelf());
  EXPECT_TRUE(FindObject("Front/Go").IsActiveSelf());
  EXPECT_THAT(ErrorOf("tap Label#3"), testing::HasSubstr("Label#3 (Back/Go/Label) is not on the screen"))
      << "hidden, it is numbered after those on the screen";
  Drive("tap Label");
  EXPECT_FALSE(FindObject("Front/Go").IsActiveSelf()) << "once the name fits one control";
}

TEST_F(NamingTest, CountTakesAClassAboveTheComponentsTypes) {
  const auto count = [this](const char* type) { return Drive(fmt::format("count {}", type))["value"].AsInt(); };
  const int images = count("Image");
  const int texts = count("Text");
  // Without an image and a text in the scene, the sums below could hold even if one of the two
  // types were left out.
  ASSERT_GT(images, 0);
  ASSERT_GT(texts, 0);
  EXPECT_EQ(count("Graphic"), images + texts);
  EXPECT_EQ(count("Engine.Graphic"), images + texts);
  EXPECT_THAT(ErrorOf("count Door"), testing::HasSubstr("there is no type Door"));
}

// A path may be cut short only between its parts: Go/Label fits Front/Go/Label, but ial does not
// fit Dial. A type counts components, so UIComponent finds four on the one object and repeats its
// path with four numbers.
TEST_F(NamingTest, ANameIsWholeAndATypeTakesTheClassesBelowIt) {
  struct Case {
    const char* line;
    const char* valueOrError;
  };
  const Case cases[] = {
      {"get Dial@Image.color", "#35b6f2ff"},
      {"get Dial@Graphic.color", "#35b6f2ff"},
      {"get Dial@Engine.Graphic.color", "#35b6f2ff"},
      {"get Dial@UIComponent.IsShown",
       "Dial fits 4 UIComponents; write more of the path, or add #N: Front/Dial (#1, #2, #3, #4)"},
      {"get Dial@Text.color", "there is no Text called Dial"},
      {"get ial@Image.color", "there is no Image called ial"},
  };
  for (const Case& each : cases) {
    const Value answer = driver.Run(each.line);
    // Answers and refusals are compared alike: a value as JSON, a failure by its message.
    const std::string said = answer["ok"].AsBool() ? ToJson(answer["value"]) : answer["error"].AsString();
    EXPECT_THAT(said, testing::HasSubstr(each.valueOrError)) << each.line;
  }
}

}  // namespace
}  // namespace Engine
