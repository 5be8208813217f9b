/*
 * Loads small scenes, templates and assets written in YAML, and checks both the objects that come
 * of them and the faults that are reported. The ContentTest fixture registers a channel, an asset
 * and a component made for these tests, and adds files that the scenes refer to. Faults are
 * compared by file, line and wording, with care that one neither hides another nor is told twice.
 * Further tests cover the YAML parser, the naming of types, and the conversion of records and
 * enumerations to values and back.
 */
#include <fstream>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Curve.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

EVENT_CHANNEL(BellChannel, int);

// The gap between 0 and 5 keeps an enumerator's number apart from its place in the list, and
// leaves numbers such as 2 and 3 that name no enumerator.
enum class Finish { Matt, Gloss = 5 };
ENUM_NAMES(Finish, Matt, Gloss);

struct Paint : Asset {
  Color color;
  Finish finish = Finish::Matt;
  REFLECT(Paint, Asset, FIELDS(color, finish))
};

// A plain value that lives inside its owner's field. In YAML it may be a list in the order of
// FIELDS, so that [1, 2.5] is level 1 and price 2.5, or a map by name; what is left out keeps its
// default.
struct Row {
  int level = 0;
  float price = 1;
  OrderedMap<int, Finish> finishes;
  RECORD(FIELDS(level, price, finishes))
};

struct Lamp : Component {
  void Dim(float to) { _power = to; }
  void Validate(ContentCheck& check) const override { check.Require(_power >= 0, "_power", "no less than 0"); }

  // Written in YAML without the underscore, as `power`, while faults name the field as it is here.
  float _power = 1;
  std::string label;
  // When a scene does not write it, this is filled with the channel called `onBell`, after the
  // field; if there is no such channel, that is a fault.
  BellChannel* _onBell = nullptr;
  Handle<Paint> paint;
  Handle<Lamp> twin;
  std::vector<Row> rows;
  CallList onLit;
  Curve flicker;
  REFLECT(Lamp, Component, FIELDS(_power, label, _onBell, paint, twin, rows, onLit, flicker), METHODS(Dim))
};

class ContentTest : public EngineTest {
 protected:
  // testFaint takes its finish, Gloss, from testRed and replaces the colour. In the post template,
  // `number` must be given, while a `power` that is not given leaves the field at its own default
  // of 1. The template's Bulb and its root refer to each other, so a test can see whether two
  // placed copies stay apart.
  void SetUp() override {
    types.Add<BellChannel, Paint, Lamp>();
    AddFile("test.yaml", R"(
onBell: !BellChannel A test.
testRed: !Paint {color: "#ff0000", finish: Gloss}
testFaint: !Paint {like: testRed, color: white/0.5})");
    AddFile("post.template.yaml", R"(
params: {number: required, power: ~, onLit: []}
Lamp: {label: "No. ${number}", power: $power, twin: Bulb, onLit: $onLit}
children:
  Bulb: {Lamp: {twin: root}})");
    // A template that places itself, which must be refused and not expanded without end.
    AddFile("loop.template.yaml", "children: [{use: loop}]");
  }
};

TEST_F(ContentTest, TemplatesTakeParametersAndOverridesAndKeepTheirReferencesApart) {
  // There are three objects called Bulb here: one inside each placed template and one of the
  // scene's own. The calls in `onLit` are written in the scene but used inside the template, so
  // they show in which of the two a name is looked up.
  Load(R"(
First: {use: post, with: {number: 1, onLit: [Bulb.Dim(0.25), Second.SetActive(false), onBell.RaiseEvent(3)]}}
Second:
  use: post
  with: {number: 2, power: 3}
  position: [1, 2, 3]
  Lamp: {paint: testFaint, rows: [[1, 2.5], {level: 4}], onBell: none}
  override: {Bulb: {Lamp: {paint: {finish: Gloss}, flicker: [[0, 0], [1, 2], [2, 2]]}}}
Bulb: {Lamp: {}})");
  Lamp& first = Get<Lamp>("First");
  Lamp& second = Get<Lamp>("Second");
  EXPECT_EQ(first.label, "No. 1");
  EXPECT_EQ(first._power, 1);
  EXPECT_EQ(second._power, 3);
  EXPECT_EQ(second.twin, &Get<Lamp>("Second/Bulb"));
  EXPECT_EQ(second.twin->twin, &second);
  // Bulb has no position of its own, so it stands where the position given to Second puts its
  // parent.
  EXPECT_EQ(second.twin->transform().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(second.paint->finish, Finish::Gloss);
  EXPECT_EQ(second.paint->color.a, 0.5f);
  EXPECT_EQ(second.twin->paint->finish, Finish::Gloss);
  // The curve is level at 2 between its points at 1 and 2.
  EXPECT_EQ(second.twin->flicker.Evaluate(1.5f), 2);
  EXPECT_EQ(second.rows[0].price, 2.5f);
  EXPECT_EQ(second.rows[1].level, 4);

  int rung = 0;
  first.Listen(first._onBell, [&](int times) { rung += times; });
  second.Listen(second._onBell, [&] { rung = -100; });
  // Second's channel was written as `none`, so this raise reaches neither listener. The 3 expected
  // below comes wholly from the call in First's `onLit`; had this raise arrived, the sum would be
  // different.
  second._onBell->RaiseEvent(1);
  first.onLit.Raise();
  EXPECT_EQ(rung, 3);
  EXPECT_FALSE(second.object().IsActiveSelf());
  EXPECT_EQ(Get<Lamp>("Bulb")._power, 0.25f) << "a parameter means what its own file calls Bulb";
}

TEST_F(ContentTest, EachFaultNamesItsFileLineObjectAndFieldAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Lump: {}", "A: there is no component type \"Lump\""},
      {"Lamp: {powr: 2}", "A (Lamp): unknown field \"powr\""},
      {"Lamp: {power: high}", "A (Lamp): _power: expected a number, found \"high\""},
      {"Lamp: {paint: onBell}", "A (Lamp): paint: expected the name of a Paint"},
      {"Lamp: {twin: Nobody}", "A (Lamp): twin: expected the name of an object"},
      {"Lamp: {rows: [{level: 1.5}]}", "A (Lamp): rows.level: expected a whole number"},
      {"Lamp: {onLit: self.Explode}", "A (Lamp): onLit: expected a method"},
      {"Lamp: {twin: B}\n  children: [{name: B}, {name: B}]", "A (Lamp): twin: expected a name or path that only one"},
      {"position: [1, 2]", "A: position: expected a list of 3 numbers"},
      {"use: post", "A: expected the parameter \"number\""},
      {"use: nowhere", "A: there is no template \"nowhere\""},
      {"Lamp: {power: 1, power: 2}", "\"power\" is written twice"},
  };
  // Launched first, so that a scene is already there: the count of 1 at the end shows that it
  // stayed and that no refused scene was left beside it.
  Launch();
  for (const auto& [body, message] : kCases) {
    EXPECT_THAT([&] { Load(std::string("A:\n  ") + body); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(std::string(".scene.yaml:2: ") + message)));
  }
  EXPECT_THAT([&] { Load("A: {use: loop}"); }, ::testing::ThrowsMessage<ContentError>(HasSubstr("contains itself")));
  EXPECT_EQ(Scenes::All().size(), 1u);
}

TEST_F(ContentTest, NoFaultOfASceneHidesAnotherAndWhatFollowsFromOneIsNotNamed) {
  struct Case {
    const char* scene;
    std::vector<std::string> faults;  ///< Of each line, what follows the file's name.
  };
  const Case kCases[] = {
      // A template that cannot be placed leaves its object with what the scene gives it.
      {"A: {use: nowhere, rotaton: [0, 1, 0]}\nB: {Lamp: {powr: 2}}",
       {":1: A: there is no template \"nowhere\"", ":1: A: unknown field \"rotaton\"",
        ":2: B (Lamp): unknown field \"powr\""}},
      {"A: {use: post, with: {numbr: 1, powr: 2}}",
       {":1: A: post.template.yaml has no parameter \"numbr\"", ":1: A: post.template.yaml has no parameter \"powr\"",
        ":1: A: expected the parameter \"number\""}},
      // What the template would have held cannot be overridden; what the template holds can.
      {"A: {use: nowhere, override: {Bulb: {}}}\nB: {use: post, with: {number: 1}, override: {Bub: {}}}",
       {":1: A: there is no template \"nowhere\"", ":2: B: override: there is no \"Bub\" inside"}},
      // Alike, they are one line.
      {"A: {children: [{name: B, use: nowhere}, {name: B, use: nowhere}]}", {":1: A/B: there is no template"}},
      // Those of the objects' arrangement come first.
      {"A:\n  children: {B: 3, C: {position: [1]}}\nD:\n  children: 4",
       {":2: A/B: expected a map of properties and components", ":4: D: children: expected a map or a list of objects",
        ":2: A/C: position: expected a list of 3 numbers"}},
  };
  Launch();
  for (const auto& [scene, faults] : kCases) {
    SCOPED_TRACE(scene);
    try {
      Load(scene);
      ADD_FAILURE() << "no fault";
    } catch (const ContentError& error) {
      // One error carries all the faults of a scene, one to a line.
      const std::vector<std::string_view> lines = Split(error.what(), '\n');
      // The count must match exactly, so a fault that merely follows from another would fail here.
      // Being an ASSERT, it also ends the test before the loop could read past the last line.
      ASSERT_EQ(lines.size(), faults.size()) << error.what();
      for (size_t i = 0; i < faults.size(); ++i) {
        // Cut at the first colon, which drops the scene's file name and leaves the line number and
        // the message.
        EXPECT_THAT(lines[i].substr(lines[i].find(':')), ::testing::StartsWith(faults[i]));
      }
    }
  }
  EXPECT_EQ(Scenes::All().size(), 1u);
}

TEST_F(ContentTest, AChannelFieldWithNoChannelOfItsNameIsAFault) {
  // Takes the place of the fixture's file, so that no channel is left. The lamp below writes
  // nothing about one and is refused all the same.
  AddFile("test.yaml", "");
  EXPECT_THAT([&] { Load("A: {Lamp: {}}"); },
              ::testing::ThrowsMessage<ContentError>(HasSubstr("no BellChannel \"onBell\"")));
}

TEST_F(ContentTest, TheCheckValidatesWhatLoads) {
  AddFile("dark.scene.yaml", "A:\n  Lamp:\n    power: -1");
  Launch();
  EXPECT_THAT(PerRun<ContentLibrary>().CheckAll().errors,
              ::testing::Contains("dark.scene.yaml:3: A (Lamp): _power: expected no less than 0"));
}

TEST(YamlTest, EachFaultOfAFileIsNamedAtItsOwnLine) {
  struct Case {
    const char* text;
    std::vector<std::string> faults;
  };
  const Case kCases[] = {
      {"a: 1\nb: 2\na: 3\nc: {d: 1}\n e: 2\n",
       {"f.yaml:3: \"a\" is written twice", "f.yaml:5: did not find expected key"}},
      {"a: *x\nb: {c: 1, c: 2}\n", {"f.yaml:1: expected a value; use a template", "f.yaml:2: \"c\" is written twice"}},
      {"a: 1\nb: 2\nc: [1, 2\n", {"f.yaml:3: a flow sequence opens here and is not closed"}},
      {"a: {b: 1\nc: 2\n", {"f.yaml:1: a flow mapping opens here and is not closed"}},
      {"a: 1\nb: \"open\n\n", {"f.yaml:2: a quoted scalar opens here and is not closed"}},
      // Closed by an apostrophe further on, where the parser stumbles on what follows it.
      {"a: 'open\nb: 2\nc: the player's turn\n",
       {"f.yaml:1: a quoted scalar opens here and runs on to line 3, where it ends: did not find expected key"}},
  };
  for (const auto& [text, faults] : kCases) {
    SCOPED_TRACE(text);
    try {
      ParseYaml(text, "f.yaml");
      ADD_FAILURE() << "no fault";
    } catch (const ContentError& error) {
      const std::vector<std::string_view> lines = Split(error.what(), '\n');
      ASSERT_EQ(lines.size(), faults.size()) << error.what();
      for (size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(lines[i], ::testing::StartsWith(faults[i]));
    }
  }
}

TEST(TypeRegistryTest, ATypeAndTheClassesAboveItAreNamedByOneRule) {
  TypeRegistry types;
  types.Add<Image>();
  const TypeInfo& image = *types.Find(typeid(Image));
  // A type answers to its short name, to its name with the namespace, and to those of the classes
  // above it. The refused names are mostly tails of right ones, such as "mage", which a bare
  // comparison of endings would let through.
  const std::pair<const char*, bool> kCases[] = {
      {"Image", true}, {"Engine.Image", true}, {"Graphic", true}, {"Engine.Graphic", true}, {"UIComponent", true},
      {"mage", false}, {"gine.Image", false},  {"phic", false},   {"gine.Graphic", false},  {"Engine.Text", false},
  };
  for (const auto& [name, fits] : kCases) EXPECT_EQ(TypeRegistry::IsA(image, name), fits) << name;
  // A search by name gives a list, which may be empty, while the search by typeid above gives a
  // pointer.
  EXPECT_THAT(types.Find("Engine.Image"), ::testing::ElementsAre(&image));
  EXPECT_THAT(types.Find("gine.Image"), ::testing::IsEmpty());
}

TEST_F(ContentTest, WhatFollowsFromAnUnreadableFileIsOneFault) {
  struct Case {
    const char* file;
    const char* authored;
    const char* edited;
    const char* fault;  ///< Named where the edit is.
    const char* name;   ///< Of an asset that the file holds.
  };
  // Each `authored` text starts with a line break, so it matches at the start of a line and not in
  // the middle of another entry.
  const Case kCases[] = {
      {"channels.yaml", "\nonLevelFail: ", "\nonLevelFail: [", "a flow sequence opens here", "onLevelFail"},
      {"channels.yaml", "\nonLevelFail: !VoidEventChannelSO ", "\nonLevelFail: !VoidEventChannelSO '",
       "a quoted scalar opens here and runs on to line ", "onLevelFail"},
      // An asset's name indented by mistake is one that the file means to hold.
      {"channels.yaml", "\nonLevelFail: ", "\n onLevelFail: ", "mapping values are not allowed", "onLevelFail"},
      {"config/core.yaml", "\nnoAds: ", "\n noAds: ", "did not find expected key", "noAds"},
      // What the file held, checked, would only say again that it is not there.
      {"config/core.yaml", "\nConfig/LanguageConfig: ", "\n Config/LanguageConfig: ", "did not find expected key",
       "Config/LanguageConfig"},
  };
  for (const auto& [file, authored, edited, fault, name] : kCases) {
    SCOPED_TRACE(edited);
    // Reads the game's own content file, so the damage is done to a full file and not to a sample.
    std::ifstream stream(driver.options.contentFolder / file);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    std::string damaged = text;
    const size_t at = damaged.find(authored);
    // If the content changes so that this text is gone, the test stops here, before the
    // replacement is given a position that does not exist.
    ASSERT_NE(at, damaged.npos);
    damaged.replace(at, std::string_view(authored).size(), edited);
    AddFile(file, damaged);
    // A names a channel that is found nowhere, which is a fault of its own. B names an asset that
    // the damaged file was to hold, so its fault only follows from the damage. The doubled braces
    // are how fmt writes single ones.
    AddFile("wrong.scene.yaml", fmt::format("A: {{Lamp: {{onBell: ringing}}}}\nB: {{Lamp: {{paint: {}}}}}", name));
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 2;

    const std::vector<std::string> errors = driver.CheckContent().errors;
    driver.Stop(true);
    // Exactly three errors, in any order: the damage at its line, the unknown channel, and a
    // single line for all that follows from the file, which bears the file's name without a line
    // number.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            ::testing::StartsWith(fmt::format("{}:{}: {}", file, line, fault)),
                            HasSubstr("wrong.scene.yaml:1: A (Lamp): _onBell: expected the name of"),
                            ::testing::AllOf(::testing::StartsWith(std::string(file) + ": "),
                                             HasSubstr("follow from this file, which could not be read"))))
        << "a name that the file does not hold is a fault of its own, and the rest follow\n"
        << fmt::format("{}", fmt::join(errors, "\n"));
    // Puts the authored text back, since the next case may damage the same file in another place
    // and expects one fault.
    AddFile(file, text);
  }
}

TEST_F(ContentTest, RecordsBecomeValuesAndComeBackOnlyInTheirOwnShape) {
  const Row row{3, 0.5f, {{7, Finish::Gloss}}};
  const Row back = FromValue<Row>(ToValue(row));
  EXPECT_EQ(back.price, row.price);
  EXPECT_EQ(back.finishes, row.finishes);
  // In turn: no map at all, a text where a number belongs, a number of 2 to the 40th that does not
  // fit an int, and a 2 that is no Finish. Each must throw and not be rounded or cut to fit.
  for (const Value& wrong :
       {Value(3), Value(Value::Map{{"level", "three"}}), Value(Value::Map{{"level", int64_t{1} << 40}}),
        Value(Value::Map{{"finishes", Value::Map{{"7", 2}}}})}) {
    EXPECT_THROW(FromValue<Row>(wrong), ValueError);
  }
}

TEST_F(ContentTest, EnumerationsAreWrittenByNameWhenAskedAndBothFormsLoad) {
  const OrderedMap<Finish, Finish> finishes{{Finish::Gloss, Finish::Matt}, {Finish::Matt, Finish::Gloss}};
  // The keys of a Value::Map are texts, so an enumeration used as a key is written as "5", while
  // as a value it is the number 5.
  const Value byNumber = Value::Map{{"5", 0}, {"0", 5}};
  const Value byName = Value::Map{{"Gloss", "Matt"}, {"Matt", "Gloss"}};
  EXPECT_EQ(ToValue(finishes), byNumber);
  EXPECT_EQ(ToValue(finishes, Enumerations::ByName), byName);
  // An optional that holds a list of records that hold a map: the choice of names has to be handed
  // down through all of these.
  const std::optional<std::vector<Row>> rows = std::vector{Row{.finishes = {{7, Finish::Gloss}}}};
  EXPECT_EQ(ToValue(rows, Enumerations::ByName).AsList()[0]["finishes"], Value(Value::Map{{"7", "Gloss"}}))
      << "the choice reaches the fields of what a field holds";
  EXPECT_EQ(ToValue(static_cast<Finish>(3), Enumerations::ByName), Value(3)) << "a value with no name keeps its number";
  EXPECT_EQ(ToValue(Finish::Gloss), Value(5));
  // Reading is not told which form to expect; it takes names and numbers alike, and a name that
  // the enumeration lacks is an error.
  EXPECT_EQ((FromValue<OrderedMap<Finish, Finish>>(byName)), finishes);
  EXPECT_EQ((FromValue<OrderedMap<Finish, Finish>>(byNumber)), finishes);
  EXPECT_THROW(FromValue<Finish>(Value("Satin")), ValueError);
}

}  // namespace
}  // namespace Engine
