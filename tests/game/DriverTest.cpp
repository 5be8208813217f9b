/*
 * Checks how the test driver judges scripts: which logged errors make a command fail, and what it
 * answers to a tap or a malformed line. The first tests plant an error in each frame through the
 * driver's step event and look at the answer. The listener is taken off again before the leftover
 * errors are cleared, or new ones could follow.
 */
#include "engine/serialization/Json.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// The driver's allowances for logged errors, which decide whether a script can fail at all.
class DriverTest : public GameTest {
 protected:
  /// Logs an error in each frame from now on.
  void PlantFaults(std::string text = "a planted fault") {
    // Copies the text, since the listener outlives this call, and registers under `this`, by which
    // the tests remove it.
    driver.onStepped.Add(this, [text] { Log::Error("{}", text); });
  }

  Value Answer(std::string_view line) { return driver.Run(line); }
};

TEST_F(DriverTest, AFuzzerFailsOnAnErrorThatItsReaderWouldNotLogWhicheverRanBefore) {
  // Each pair runs one fuzzer and then another. Neither the allowances left by the first nor those
  // of the second may cover the planted fault.
  const std::pair<const char*, const char*> cases[] = {
      {"formats", "catalogue"}, {"catalogue", "markdown"}, {"markdown", "formats"}, {"content", "language"}};
  for (const auto& [before, fuzzed] : cases) {
    SCOPED_TRACE(fmt::format("{} before {}", before, fuzzed));
    Drive(fmt::format("fuzz {} 2", before));
    PlantFaults();
    const Value answer = Answer(fmt::format("fuzz {} 1", fuzzed));
    driver.onStepped.RemoveAll(this);
    EXPECT_FALSE(answer["ok"].AsBool()) << ToJson(answer);
    EXPECT_THAT(answer["error"].AsString(), testing::HasSubstr("a planted fault"));
    // Discards the planted errors, so they do not count against the next pair.
    driver.TakeUnexpectedErrors();
  }
}

TEST_F(DriverTest, AToleranceEndsWithTheCommandThatNeededIt) {
  Drive("advance\nfuzz catalogue 3");
  // The words are of a kind that the fuzzer tolerates while it runs, so this error tells whether
  // that allowance has ended with it.
  PlantFaults("[HALVICK] a planted fault, in the words of the promotions' refusals");
  const Value answer = Answer("wait 0.1");
  driver.onStepped.RemoveAll(this);
  EXPECT_FALSE(answer["ok"].AsBool()) << "after the fuzzer is done, its allowance is gone";
  driver.TakeUnexpectedErrors();

  Drive("tolerate error \"planted\"");
  PlantFaults();
  EXPECT_TRUE(Answer("wait 0.1")["ok"].AsBool()) << "a script's own allowance lasts";
  driver.onStepped.RemoveAll(this);
  EXPECT_TRUE(driver.MissingErrors().empty()) << "what is only tolerated need not come";
}

TEST_F(DriverTest, AnExpectedErrorIsMissingUntilItComes) {
  // Unlike a tolerated error, an expected one is owed: it is listed as missing until it has been
  // logged.
  Drive("expect error \"planted\"");
  EXPECT_THAT(driver.MissingErrors(), testing::ElementsAre("planted"));
  PlantFaults();
  Drive("wait 0.1");
  driver.onStepped.RemoveAll(this);
  EXPECT_TRUE(driver.MissingErrors().empty());
}

TEST_F(DriverTest, TapTakesAPathOrAQuotedNameAndRefusesOneThatFitsSeveral) {
  // A button switches itself off when clicked, so whether it is active tells whether it was
  // tapped. The name Go and the text GO each fit two buttons.
  Load(R"(Screen:
  Canvas: {}
  children:
    Left: {children: {Go: {use: ui/button, with: {text: GO, onClick: Left/Go.SetActive(false)}, Rect: {at: [0, 200]}}}}
    Right: {children: {Go: {use: ui/button, with: {text: GO, onClick: Right/Go.SetActive(false)}}}}
    "Big Stop": {use: ui/button, with: {text: STOP, onClick: Big Stop.SetActive(false)}, Rect: {at: [0, -200]}})");
  Step(2);
  const std::string refusal = Answer("tap Go")["error"].AsString();
  EXPECT_THAT(refusal, testing::HasSubstr("Screen/Left/Go"));
  EXPECT_THAT(refusal, testing::HasSubstr("Screen/Right/Go"));
  EXPECT_TRUE(FindObject("Left/Go").IsActiveSelf() && FindObject("Right/Go").IsActiveSelf()) << "nothing was tapped";
  // Double quotes search by the text shown, single quotes by a name with spaces.
  EXPECT_THAT(Answer("tap \"GO\"")["error"].AsString(), testing::HasSubstr("fits 2 controls"));

  Drive("tap Right/Go\ntap 'Big Stop'");
  EXPECT_FALSE(FindObject("Right/Go").IsActiveSelf());
  EXPECT_FALSE(FindObject("Big Stop").IsActiveSelf());
  EXPECT_TRUE(FindObject("Left/Go").IsActiveSelf());
  // Right/Go is inactive by now and no longer counts as a match, so the short name has become
  // unique.
  Drive("tap Go");
  EXPECT_FALSE(FindObject("Left/Go").IsActiveSelf()) << "once the name fits one";
}

TEST_F(DriverTest, AWrongFormSaysWhatWasExpected) {
  // A known command with wrong arguments answers with its own form, and an unknown word with the
  // list of commands. A negative amount counts as a wrong form too.
  const std::pair<const char*, const char*> cases[] = {
      {"tap", "expected `tap NAME|PATH|'NAME WITH SPACES'|\"TEXT\"`"},
      {"frames many", "expected `frames COUNT`"},
      {"hurt player -3", "expected `hurt UNIT AMOUNT [PART]`"},
      {"dance", "expected one of wait, frames"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_THAT(Answer(line)["error"].AsString(), testing::HasSubstr(expected)) << line;
  }
}

}  // namespace
}  // namespace Engine
