/*
 * Checks which raises of a channel may answer an `until`, by running script lines and reading
 * their answers. The tests cover raises left over from an earlier command, raises from a run that
 * has since ended, and raises that come while a level is being played.
 */
#include "engine/serialization/Json.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// What `until` and `play ... until` answer: a raise that an earlier command set off, each raise once, in order.
class WaitingTest : public GameTest {
 protected:
  Value Answer(std::string_view line) { return driver.Run(line); }
};

TEST_F(WaitingTest, UntilAnswersWhatTheLastCommandThatRanTheGameSetOffEachRaiseOnceInItsOrder) {
  // One tap raises the channel twice, with 1 and then 2, so the payloads show both the order and
  // that no raise is given out twice.
  Load(R"(Screen:
  Canvas: {}
  children:
    Twice: {use: ui/button, with: {text: TWICE, onClick: [onLevelIndexUpdated.RaiseEvent(1), onLevelIndexUpdated.RaiseEvent(2)]}})");
  Step(2);
  Drive("tap Twice");
  EXPECT_EQ(ToJson(Drive("until onLevelIndexUpdated 1")), R"({"cmd":"until","ok":true,"seconds":0.0,"payload":[1]})")
      << "the tap set it off, and the first of the frame's raises comes first";
  Drive("screen");
  EXPECT_EQ(Drive("until onLevelIndexUpdated 1")["payload"], Value::List{2})
      << "neither that answer nor `screen` ran the game, so the tap's raises still count";
  EXPECT_EQ(Answer("until onLevelIndexUpdated 0.5")["error"], "onLevelIndexUpdated was not raised in 0.5 s")
      << "each raise is answered once";

  Drive("tap Twice\nwait 0.1");
  EXPECT_EQ(Answer("until onLevelIndexUpdated 0.5")["error"], "onLevelIndexUpdated was not raised in 0.5 s")
      << "the wait ran the game after the tap";

  EXPECT_EQ(Answer("until onLevelIndexRequested 1")["error"], "onLevelIndexRequested is a request channel");
}

TEST_F(WaitingTest, ANewRunStartsANewRecordAfterEachWayOfEndingTheOneBefore) {
  // The same steps are to hold for each of these, whether the command names the restart or changes
  // what is stored.
  for (const char* restart : {"relaunch", "kill", "file remove Xsave", "prefs set userConsent 1"}) {
    SCOPED_TRACE(restart);
    // A script of its own, whose first run is ready, which no `until` has answered.
    Driving::Driver script({});
    script.echoLog = false;
    const auto run = [&](const std::string& line) {
      Value answer = script.Run(line);
      EXPECT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
      return answer;
    };
    run("advance");
    const std::string warning = fmt::format("logged before {}", restart);
    // The text differs from round to round, and it is logged before the restart, so the
    // expectation made after the restart must not be met by it.
    Log::Warning("{}", warning);
    run(restart);
    run("expect warning " + warning);
    // With 0 seconds to wait, only a raise already on record could answer, and the earlier run's
    // no longer counts.
    EXPECT_THAT(script.Run("until onLevelReady 0")["error"].AsString(), ::testing::HasSubstr("not raised"))
        << "the run before was ready";
    EXPECT_THAT(script.MissingErrors(), ::testing::ElementsAre(warning)) << "the run before logged it";

    EXPECT_GT(run("until onLevelReady 10")["seconds"].AsDouble(), 0) << "it waits for this run's start";
    // One raise came from the run before and one from this run, which makes 2.
    EXPECT_EQ(run("raises onLevelReady")["count"].AsInt64(), 2) << "raises count over every run";
    const Value screen = run("screen");
    for (const Value& widget : screen["widgets"].AsList()) {
      EXPECT_THAT(widget["path"].AsString(), ::testing::Not(::testing::StartsWith("Splash/")));
    }
    // The longer line still contains the expected text, and this time it is logged in the run that
    // expects it, so nothing is missing any more.
    Log::Warning("{}, and again after it", warning);
    EXPECT_THAT(script.MissingErrors(), ::testing::IsEmpty());
  }
}

TEST_F(WaitingTest, PlayUntilTheLevelsOwnOutcomeAnswersIt) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"level coverCourse", "play skilled until onLevelComplete 60", "complete"},
      {"level getaway", "play exposed until onLevelFail 60", "fail"},
  };
  for (const auto& [level, play, outcome] : cases) {
    SCOPED_TRACE(play);
    Drive(level);
    const Value answer = Answer(play);
    ASSERT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
    EXPECT_EQ(answer["outcome"], outcome);
    EXPECT_EQ(answer["payload"], Value::List{});
  }
  // What it waited for, it took: a later `until` waits for another.
  EXPECT_EQ(Answer("until onLevelFail 1")["error"], "onLevelFail was not raised in 1 s");
  // Skilled play completes this level in the cases above, so a failure does not come and the
  // second runs out.
  Drive("level coverCourse");
  EXPECT_EQ(Answer("play skilled until onLevelFail 1")["error"], "onLevelFail was not raised in 1 s");
}

}  // namespace
}  // namespace Engine
