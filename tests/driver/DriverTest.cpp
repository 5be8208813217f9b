/*
 * Plays script commands against a driver and checks the answers, the logged errors and the files
 * that it leaves in its data folder. Tests on the fixture share its `driver`, while those of
 * readers, content and fuzz seeds build drivers of their own with planted readers, an edited
 * content folder or a fixed seed. Faults are planted by logging from `onStepped`, so a command
 * meets one as soon as it runs a frame. A planted handler stays until it is removed, and an error
 * that was not allowed stays listed until it is taken, so the tests do both before they go on.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/serialization/Json.h"
#include "framework/settings/GeneralSettings.h"
#include "sdk/core/store/Encryptor.h"
#include "sdk/core/store/Kobbin.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Help.h"
#include "tests/driver/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// What a player or the system may leave in the place of a file of the game's: a pipe, and a folder with a file in it.
void PutAPipe(const std::filesystem::path& path) {
  // The old file has to go first, since mkfifo fails where anything stands at the path. Removing a
  // path with nothing at it is no error, so this also works for a file that was never written.
  std::filesystem::remove(path);
  // A fatal assertion returns from this helper only, so the test that called it runs on after a
  // failure here.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

// The folder inside keeps this one from being empty, so that neither a plain `remove` nor a rename
// of a file over it can clear the path. Only a rename of the folder itself, or `remove_all`, gets
// it out of the way.
void PutAFolder(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "inside");
}

/// The driver's allowances for logged errors, which decide whether a script can fail at all.
class DriverTest : public GameTest {
 protected:
  /// Logs an error in each frame from now on.
  void PlantFaults(std::string text = "a planted fault") {
    // The text is captured by copy because the handler outlives this call. It is logged as an
    // argument and not as the format, so braces in it come out as they stand. `this` is the key by
    // which `RemoveAll(this)` takes the handler off again.
    driver.onStepped.Add(this, [text] { Log::Error("{}", text); });
  }

  // Hands back the answer of a line that fails as well, so that a test can look into its "ok" and
  // "error".
  Value Answer(std::string_view line) { return driver.Run(line); }
};

// The first three pairs form a ring, so that formats, catalogue and markdown each run both as the
// one before and as the one under test. Were an allowance of the first fuzzer to outlast its
// command, the second might pass in spite of the planted fault.
TEST_F(DriverTest, AFuzzerFailsOnAnErrorThatItsReaderWouldNotLogWhicheverRanBefore) {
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
    // Empties the list of errors for the next pair, which is to be judged by what is logged during
    // its own commands.
    driver.TakeUnexpectedErrors();
  }
}

TEST_F(DriverTest, EachFuzzerAllowsWhatItsOwnReadersRefuseAndNothingElse) {
  // Put together at run time, since the message holds the path of this driver's own save file,
  // which differs from one data folder to another.
  const std::string damagedSave =
      fmt::format("The save file {} is damaged (cut short)", Driving::SavePath(driver).string());
  constexpr const char* kPromotions = "[HALVICK] PromoData is empty!\n[com.trevanik.kestrum]";
  const std::string damagedPreferences = fmt::format("The preferences file {} is damaged (a line cannot be read)",
                                                     (driver.options.dataFolder / "preferences").string());
  // The words of the remote values' reader inside a refusal of the game's own store of them.
  constexpr const char* kStore =
      "Error raised at deserialization process of the store Galvoy: expected a map, found a list";
  // Each row logs its text in every frame of a one-case fuzz, and the flag says whether the
  // command still passes. Several texts appear under two or more fuzzers with different flags:
  // `kStore` passes under stores and fails under remote, which shows that the allowance hangs on
  // the fuzzer that runs and not on the text alone.
  const std::tuple<const char*, std::string, bool> cases[] = {
      // A reason that the remote values' reader logs on a line of its own, which the stores' fuzzer meets in a cached
      // value, and which no promotion's reader logs.
      {"stores", "the data is nested too deep", true},
      {"catalogue", "the data is nested too deep", false},
      {"stores", kStore, true},
      {"remote", kStore, false},
      {"remote", kPromotions, true},
      {"language", kPromotions, false},
      {"save", damagedSave, true},
      {"remote", damagedSave, false},
      {"formats", "The preferences file elsewhere/damaged is damaged (a line cannot be read)", false},
      // The game's own files, which only the fuzzer that damages them may see refused.
      {"formats", damagedPreferences, false},
      {"formats", kStore, false},
      {"formats", damagedSave, false},
      {"save", damagedPreferences, false},
      {"save", kStore, false},
      {"stores", damagedPreferences, true},
      {"stores", damagedSave, false},
      // Another reader's words.
      {"save", "ITEM IS NULL : 17", true},
      {"remote", "ITEM IS NULL : 17", false},
      {"language", "[VANTREL] Cannot find a fr in existing locales.", false},
      {"markdown", "[HALVICK] localImagePath is invalid", false},
      {"catalogue", "a planted fault", false}};
  for (const auto& [fuzzer, text, isAllowed] : cases) {
    SCOPED_TRACE(fmt::format("{} logging {}", fuzzer, text));
    PlantFaults(text);
    const Value answer = Answer(fmt::format("fuzz {} 1", fuzzer));
    driver.onStepped.RemoveAll(this);
    EXPECT_EQ(answer["ok"].AsBool(), isAllowed) << ToJson(answer);
    driver.TakeUnexpectedErrors();
  }
}

/// A fault of a reader, done to what the game's reader gave back.
using ReaderFault = std::function<void(Value::Map&)>;

/// `reader`, with `fault` done to what it gives back: to the whole of a map, or to the map that a value holds.
template <class Reader>
auto Faulted(const Reader& reader, ReaderFault fault) {
  // The wrapper holds `reader` by reference and `fault` by copy, so the reader has to outlive
  // whatever the wrapper is stored in. The fault works on the wrapper's own `values`, and a reader
  // that throws passes its exception on before any fault is done. A `Value` that holds something
  // other than a map is given back unaltered.
  return [&reader, fault](auto&&... input) {
    auto values = reader(input...);
    if constexpr (std::is_same_v<decltype(values), Value>) {
      if (auto* map = values.template If<Value::Map>()) fault(*map);
    } else {
      fault(values);
    }
    return values;
  };
}

/// Alters the first value that it reaches, depth first, keeping its kind where it can.
void ChangeFirst(Value& value) {
  // Goes down through first entries until it meets something that is not a filled map or list: {a:
  // [3, 4]} leads to the 3, which becomes 2. Flipping the lowest bit always gives a different
  // number and cannot overflow, as adding one could. Empty maps and lists have nothing to go down
  // into and fall through to the last branch.
  if (auto* map = value.If<Value::Map>(); map && !map->empty()) return ChangeFirst(map->begin()->second);
  if (auto* list = value.If<Value::List>(); list && !list->empty()) return ChangeFirst(list->front());
  if (auto* number = value.If<int32_t>()) {
    *number ^= 1;
  } else if (auto* text = value.If<std::string>()) {
    *text += '!';
  } else if (auto* flag = value.If<bool>()) {
    *flag = !*flag;
  } else {
    // Reached by the kinds that have no branch above, and by empty maps and lists, so here the
    // kind changes too. A text never gets here, so the result cannot equal what it replaces.
    value = "changed";
  }
}

// Eight pairs of a reader and a fuzzer, under four faults each, make 32 runs, and each must fail
// for the reason that belongs to its fault. After them come two special cases: a text that loses
// only its trailing spaces, and a decoder that throws the wrong kind of exception.
TEST(DriverFuzzingTest, AReaderThatGivesWholeInputBackOtherwiseOrThrowsWhereItShouldRefuseFailsItsFuzzer) {
  using Driving::WholeReaders;
  // The planted readers refer to the ones in here, so `game` has to stay alive and unaltered until
  // the last driver is done.
  const WholeReaders game = Driving::GameReaders();
  constexpr const char* kUnequal = "is not read as it was written";
  const std::tuple<const char*, ReaderFault, const char*> faults[] = {
      {"drops the last entry",
       [](Value::Map& values) {
         // The test for an empty map has to come first, as `end() - 1` is undefined there.
         if (!values.empty()) values.Remove((values.end() - 1)->first);
       },
       kUnequal},
      {"swaps two values",
       [](Value::Map& values) {
         // Looks for two values that differ, since swapping equal ones would leave nothing for the
         // fuzzer to notice. In {a: 1, b: 1, c: 2} it passes over b and swaps a with c, giving {a:
         // 2, b: 1, c: 1}. It returns after one swap, and a map whose values are all equal stays
         // as it is.
         for (auto first = values.begin(); first != values.end(); ++first) {
           const auto other = std::find_if(first + 1, values.end(),
                                           [&](const auto& entry) { return !(entry.second == first->second); });
           if (other != values.end()) return std::swap(first->second, other->second);
         }
       },
       kUnequal},
      {"changes a value",
       [](Value::Map& values) {
         if (!values.empty()) ChangeFirst(values.begin()->second);
       },
       kUnequal},
      {"refuses what is whole", [](Value::Map&) { throw ValueError("a planted refusal"); },
       "is refused: a planted refusal"}};
  // Each reader with the fuzzers that read whole input back through it.
  const std::tuple<const char*, std::vector<const char*>, std::function<void(WholeReaders&, ReaderFault)>> readers[] = {
      {"a preferences reader",
       {"stores 10", "formats 40"},
       [&](WholeReaders& planted, ReaderFault fault) { planted.preferences = Faulted(game.preferences, fault); }},
      {"a store decoder",
       {"stores 10", "formats 40"},
       [&](WholeReaders& planted, ReaderFault fault) { planted.store = Faulted(game.store, fault); }},
      {"a save decoder",
       {"save 10", "formats 40"},
       [&](WholeReaders& planted, ReaderFault fault) { planted.save = Faulted(game.save, fault); }},
      {"a language reader",
       {"language 40"},
       [&](WholeReaders& planted, ReaderFault fault) { planted.language = Faulted(game.language, fault); }},
      {"a reader of remote values", {"remote 10"}, [&](WholeReaders& planted, ReaderFault fault) {
         planted.remote = Faulted(game.remote, fault);
       }}};
  // Runs one fuzz on a driver of its own, so that nothing carries over from one fault to the next,
  // and with a fixed seed, so that the number of cases given is enough on each run or on none. The
  // reason is checked besides the failure, because a misspelt fuzzer would fail as well.
  const auto fails = [&](const WholeReaders& planted, const char* fuzz, const char* because) {
    Driving::Driver driver({.runtime = {.seed = 1}});
    driver.echoLog = false;
    Driving::AddFuzzCommand(driver, planted);
    const Value answer = driver.Run(fmt::format("fuzz {}", fuzz));
    EXPECT_FALSE(answer["ok"].AsBool());
    EXPECT_THAT(ToJson(answer), testing::HasSubstr(because));
  };
  for (const auto& [reader, fuzzers, plant] : readers) {
    for (const auto& [fault, does, because] : faults) {
      // Starts from the true readers for each fault, so that a single reader is at fault at a time
      // and a failure can be put down to it.
      WholeReaders planted = game;
      plant(planted, does);
      for (const char* fuzz : fuzzers) {
        SCOPED_TRACE(fmt::format("{} that {}, under fuzz {}", reader, fault, fuzz));
        fails(planted, fuzz, because);
      }
    }
  }

  WholeReaders trimming = game;
  trimming.language = Faulted(game.language, [](Value::Map& texts) {
    for (auto& [key, text] : texts) {
      // Cuts from just after the last character that is not a space: "ab  " has it at 1, so the
      // cut starts at 2 and leaves "ab". For a text of nothing but spaces the search gives npos,
      // and npos + 1 wraps round to 0, which leaves an empty text.
      std::string trimmed = text.AsString();
      text = trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    }
  });
  {
    SCOPED_TRACE("a language text that loses its trailing spaces");
    fails(trimming, "language 40", kUnequal);
  }

  // A decoder that throws, where it should refuse damaged input, what its owner would take for a refusal.
  const auto throwing = [](const auto& decode) {
    // Input that decodes goes through as before; only a refusal changes its kind.
    // std::out_of_range is a logic_error and no runtime_error, so a handler that takes a
    // runtime_error for a refusal does not catch it. The decoder is held by reference and belongs
    // to `game`.
    return [&decode](std::string_view input) {
      try {
        return decode(input);
      } catch (const std::runtime_error&) {
        throw std::out_of_range("a planted throw");
      }
    };
  };
  WholeReaders throwingSave = game;
  throwingSave.save = throwing(game.save);
  WholeReaders throwingStore = game;
  throwingStore.storeText = throwing(game.storeText);
  for (const auto& [decoder, planted] :
       {std::pair{"a save decoder", throwingSave}, {"a store decoder", throwingStore}}) {
    SCOPED_TRACE(fmt::format("{} that throws where it should refuse damaged input", decoder));
    fails(planted, "formats 40", "a planted throw");
  }
}

TEST_F(DriverTest, AToleranceEndsWithTheCommandThatNeededIt) {
  Drive("advance\nfuzz catalogue 3");
  // The text starts with the prefix that the promotions' refusals have, so that an allowance left
  // over from `fuzz catalogue` would have a chance to match it. The `wait` that follows is an
  // outermost command of its own, and the allowance should have ended before it.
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

TEST_F(DriverTest, BeingOfflineIsAllowedUntilTheGameHasSeenTheNetworkBackAndAScriptsOwnAllowanceStays) {
  constexpr const char* kOffline = "[DATAUSAGECONSENTMANAGER] GDPR fetching failed. Reason: No internet";
  // Started offline, the game takes itself for offline until it looks again, a while after the network is back.
  Drive("advance\nnetwork off\nrelaunch\nnetwork on\nwait 1");
  EXPECT_EQ(LogCount(kOffline), 1) << "the game logged it after `network on`";

  // These seconds give the game the time to look at the network again, which is what ends the
  // `Span::Offline` allowance. The same text, harmless a moment before, then fails a command.
  Drive("wait 2");
  PlantFaults(kOffline);
  EXPECT_FALSE(Answer("wait 0.1")["ok"].AsBool()) << "once the game has seen the network, being offline is over";
  driver.onStepped.RemoveAll(this);
  driver.TakeUnexpectedErrors();

  // Two allowances now cover the same text, one of the script and one for being offline. When the
  // network is seen back, only those of the offline span may be dropped; dropping by text would
  // take the script's own with it.
  Drive("tolerate error Reason: No internet\nnetwork off\nwait 3\nnetwork on\nwait 3");
  PlantFaults(kOffline);
  EXPECT_TRUE(Answer("wait 0.1")["ok"].AsBool()) << "a script's own allowance of the same text lasts for the script";
  driver.onStepped.RemoveAll(this);
}

TEST_F(DriverTest, ARunOnDataThatAnotherLeftGoesOnFromTheEndOfItsCalendar) {
  const std::filesystem::path folder = driver.device->DataFolder() / "phone";
  const Platform::DateTime start = driver.device->UtcNow();
  // One whole run on the shared folder: the driver is destroyed as the lambda returns, before the
  // next one opens the same data. The first moment is read ahead of the script, because the script
  // moves the clock.
  const auto lastMomentOfARun = [&](const char* script) {
    Driving::Driver run({.dataFolder = folder});
    const Platform::DateTime first = run.device->UtcNow();
    run.Run(script);
    return std::pair{first, run.device->UtcNow()};
  };
  const auto [firstStart, firstEnd] = lastMomentOfARun("clock +3600");
  EXPECT_EQ(firstStart, start) << "on fresh data, at the usual moment";
  // With the first start at T, the first run ends about T + 3600 s and this one starts within two
  // seconds after that. Setting the clock back by 7200 s ends it near T - 3600 s, so the third run
  // has to start after that moment and still before T.
  const auto [secondStart, secondEnd] = lastMomentOfARun("clock -7200");
  EXPECT_GT(secondStart, firstEnd);
  EXPECT_LT(secondStart, firstEnd + Platform::TimeSpan::FromSeconds(2));
  const auto [thirdStart, thirdEnd] = lastMomentOfARun("clock +0");
  EXPECT_GT(thirdStart, secondEnd) << "also after a clock set back";
  EXPECT_LT(thirdStart, start);
}

TEST_F(DriverTest, ADriverKilledMidRunLeavesTheNextRunOnItsDataNoEarlierThanWhatItsGameSaw) {
  using Platform::DateTime, Platform::TimeSpan;
  // Each driver runs the game for a second, and then dies by SIGKILL, as at a time-out, just as its game has seen a
  // moment: after a command, or after a frame SECONDS into it. It leaves that moment beside its data for this test.
  const std::tuple<const char*, const char*, std::optional<double>> cases[] = {
      {"movedOn", "clock +3600", std::nullopt},
      {"setBack", "clock -7200", std::nullopt},
      {"inAFrame", "wait 30", 12.5},
  };
  for (const auto& [folderName, command, seconds] : cases) {
    SCOPED_TRACE(command);
    const std::filesystem::path folder = driver.device->DataFolder() / folderName;
    // Runs in the child process of the death test, so what it does to memory never reaches this
    // test. The files in `folder` are the only thing that passes between the two.
    const auto dieIn = [&folder](const char* command, std::optional<double> seconds) {
      Driving::Driver run({.dataFolder = folder});
      run.echoLog = false;
      run.Run("wait 1");
      // The stream is a temporary that closes at the end of its statement, so the moment is
      // written out before the signal. SIGKILL cannot be caught and runs no destructor, so the
      // driver gets no chance to write its calendar on the way out.
      const auto die = [&] {
        std::ofstream(folder / "seen") << run.device->UtcNow().ticks;
        std::raise(SIGKILL);
      };
      const DateTime end = run.device->UtcNow() + TimeSpan::FromSeconds(seconds.value_or(0));
      // Only the case with seconds dies in here, at the first frame that reaches `end`: 12.5
      // seconds into a wait of 30, so that its command never returns. In the other two cases
      // `seconds` is empty, the handler does nothing, and the call after the command ends the
      // process.
      run.onStepped.Add(&run, [&](double) {
        if (seconds && run.device->UtcNow() >= end) die();
      });
      run.Run(command);
      die();
    };
    EXPECT_EXIT(dieIn(command, seconds), ::testing::KilledBySignal(SIGKILL), "");
    // A missing or unreadable file counts as 0 ticks, which the assertion below stops at, rather
    // than letting the later comparisons pass against the beginning of time.
    const DateTime seen{ParseInt(Platform::ReadFile(folder / "seen").value_or("")).value_or(0)};
    ASSERT_GT(seen, DateTime{}) << "the killed driver said what its game saw";
    // The driver keeps its mark a second ahead of the calendar as it runs, so a start after a kill
    // is later than the last moment seen, but not by much. The two seconds below leave some room
    // above that one.
    const DateTime start = Driving::Driver({.dataFolder = folder}).device->UtcNow();
    EXPECT_GT(start, seen);
    EXPECT_LE(start, seen + TimeSpan::FromSeconds(2)) << "it goes on from the calendar as it was, within a second";
  }
}

TEST_F(DriverTest, AnExpectedErrorIsMissingUntilItComes) {
  Drive("expect error \"planted\"");
  EXPECT_THAT(driver.MissingErrors(), testing::ElementsAre("planted"));
  PlantFaults();
  // An expected error is also a tolerated one: this command passes although each of its frames
  // logs the fault.
  Drive("wait 0.1");
  driver.onStepped.RemoveAll(this);
  EXPECT_TRUE(driver.MissingErrors().empty());
}

// The second field of a row is the text that is kept when the line is taken, or a part of the
// error when it is refused; the answer's "ok" decides which. The missing errors are compared after
// each row, so a refused line that still left an expectation behind would show at once.
TEST_F(DriverTest, AnAllowedTextIsTheWholeLineOrOneQuotedTextAndAnyOtherFormIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"expect error [SERVICE] Timed out: going on", "[SERVICE] Timed out: going on"},
      {"expect error \"quoted  # text\"", "quoted  # text"},
      {"expect error 'in single quotes'", "in single quotes"},
      {"expect error \"not closed", "a quote is not closed in \"not closed"},
      {"expect error \"closed\" and more", "and follows the quoted text"},
      {"expect error \"\"", "the text is empty"},
      {"expect error \" \"", "the text is blank"},
      {"tolerate error \"\t\"", "the text is blank"},
      {"expect error", "TEXT|\"TEXT\" is missing"},
  };
  std::vector<std::string> expected;
  for (const auto& [line, textOrError] : cases) {
    const Value answer = Answer(line);
    if (answer["ok"].AsBool()) {
      expected.push_back(textOrError);
    } else {
      EXPECT_THAT(answer["error"].AsString(), testing::HasSubstr(textOrError)) << line;
      const std::string_view words(line);
      // Takes the first two words, up to the second space, as in `tolerate error`. For the bare
      // `expect error` there is no second space, the search gives npos, and the whole line is the
      // form.
      const std::string_view form = words.substr(0, words.find(' ', words.find(' ') + 1));
      EXPECT_THAT(answer["error"].AsString(), testing::HasSubstr(fmt::format("expected `{} TEXT|\"TEXT\"`", form)))
          << line;
    }
    EXPECT_EQ(driver.MissingErrors(), expected) << line;
  }
  // They are not to fail the test.
  driver.onStepped.Add(this, [] { Log::Error("[SERVICE] Timed out: going on; quoted  # text; in single quotes"); });
  // The planted line holds all three texts that were taken above, so a single error in a frame
  // answers them all.
  Drive("wait 0.1");
  driver.onStepped.RemoveAll(this);

  // The logged error has to contain the tolerated text, not the other way round. Here the
  // tolerated text is the longer one, so it does not match although the two share words.
  Drive("tolerate error planted fault, and more");
  PlantFaults("a planted fault");
  EXPECT_FALSE(Answer("wait 0.1")["ok"].AsBool()) << "only an error that holds the whole text is allowed";
  driver.onStepped.RemoveAll(this);
  driver.TakeUnexpectedErrors();
}

TEST_F(DriverTest, AnExpectedWarningIsMissingUntilAWarningHoldsIt) {
  Drive("expect warning a planted warning");
  // The same words at the level of an error must neither count for the expected warning nor be
  // excused by it, so the command fails and the text stays missing.
  driver.onStepped.Add(this, [] { Log::Error("a planted warning, logged as an error"); });
  EXPECT_FALSE(Answer("wait 0.1")["ok"].AsBool()) << "an error is no warning, and is not allowed by one";
  driver.onStepped.RemoveAll(this);
  driver.TakeUnexpectedErrors();
  EXPECT_THAT(driver.MissingErrors(), testing::ElementsAre("a planted warning"));

  driver.onStepped.Add(this, [] { Log::Warning("here is a planted warning"); });
  Drive("wait 0.1");
  driver.onStepped.RemoveAll(this);
  EXPECT_THAT(driver.MissingErrors(), testing::IsEmpty());

  // Warnings are remembered from the end of the last run on, so one that came first can still
  // answer an expectation. "is a planted" matches inside "here is a planted warning".
  Drive("expect warning is a planted");
  EXPECT_THAT(driver.MissingErrors(), testing::IsEmpty()) << "a warning logged before it was expected counts";
  Drive("expect warning a planted warning, logged as an error");
  EXPECT_THAT(driver.MissingErrors(), testing::ElementsAre("a planted warning, logged as an error"))
      << "the error logged before it was no warning";
  // Logged straight from the test with no frame run, which is enough: the driver hears the log
  // itself and does not wait for a step.
  Log::Warning("a planted warning, logged as an error, and then as a warning");
  EXPECT_THAT(driver.MissingErrors(), testing::IsEmpty());
}

TEST_F(DriverTest, AnInterstitialRefusedForItsCapIsAllowedInEveryScript) {
  // No line of the script tolerates the message, so the allowance must be there from the start.
  // That nothing is missing afterwards shows that it is no expectation.
  Drive("advance");
  PlantFaults("[ZORRIN] Can't show interstitial. Wait 12 seconds...");
  EXPECT_TRUE(Answer("wait 0.1")["ok"].AsBool());
  driver.onStepped.RemoveAll(this);
  EXPECT_TRUE(driver.MissingErrors().empty());
}

TEST_F(DriverTest, StoreAnswersWhatWasLastSavedNotWhatTheGameHolds) {
  using OrvalleGames::KobbinModule::Kobbin;
  Launch();
  const std::unique_ptr<Kobbin> store = Kobbin::Preferences("probe");
  // The store in the test and the `store` command meet only in what `Save` writes. The 2 that is
  // set without a save therefore has to stay out of the first answer.
  store->Set("count", 1);
  store->Save();
  store->Set("count", 2);
  EXPECT_EQ(Drive("store probe")["value"]["count"], 1);
  store->Save();
  EXPECT_EQ(Drive("store probe")["value"]["count"], 2);
}

TEST_F(DriverTest, HurtReachesThePlayerInCoverOnlyWhileLeaningOut) {
  Drive("level coverCourse\nplay skilled until onPlayerEntersToFight 30\nwait 0.5");
  // Settled before the first hit, since a `taken` of 0 says something about cover only when the
  // player is known to be fighting from it.
  ASSERT_EQ(Drive("get PlayerStateMachine._state")["value"], "cover fight");
  EXPECT_EQ(Drive("hurt player 30")["taken"].AsFloat(), 0);
  Drive("down Fire\nwait 0.6\nexpect PlayerStateMachine.aiming true");
  EXPECT_EQ(Drive("hurt player 30")["taken"].AsFloat(), 30);
  Drive("up\nwait 4\nexpect PlayerStateMachine.subState IDLING");
  EXPECT_EQ(Drive("hurt player 30")["taken"].AsFloat(), 0) << "back behind cover";
}

TEST_F(DriverTest, FpsGameGivesTheGameBackItsOwnRateAndWhatItSetMeanwhile) {
  Drive("advance");
  const int own = Drive("frames 1")["fps"].AsInt();
  // The second hold begins while the first is still on. Taking the rate in force at that point for
  // the game's own would give back 40 at the end, so the rate from before both holds has to be
  // kept.
  Drive("fps 40\nframes 2\nexpect .fps 40\nfps 45\nframes 1\nexpect .fps 45\nfps game");
  EXPECT_EQ(Drive("frames 1")["fps"].AsInt(), own) << "after two holds in a row";

  Drive("fps 40\nframes 1");
  Trevanik::Settings::GeneralSettings& settings = *Trevanik::Settings::GeneralSettings::Instance();
  // Switches to the other of the two rates, 60 or 30, so that the rate given back differs from
  // `own`. Had the settings chosen the same rate again, an old rate restored and a new one kept
  // would look alike.
  own != 60 ? settings.OpenHighFPS() : settings.CloseHighFPS();
  Drive("frames 2\nexpect .fps 40\nfps game");
  EXPECT_EQ(Drive("frames 1")["fps"].AsInt(), own != 60 ? 60 : 30) << "the rate that the settings chose meanwhile";
}

TEST_F(DriverTest, EarnedCashAndGivenItemsAreSavedAsRewardsAre) {
  Drive("advance");
  const int cash = Drive("ask onPlayerCurrencyValueRequested cash")["value"].AsInt();
  const int kits = Drive("ask onPlayerItemStackRequested reviveKit")["value"]["amount"].AsInt();
  Drive("give reviveKit 2\nearn 900");
  // Nothing is earned or given within the loop, so the same sums must hold after each
  // interruption: a loss shows as too little, and a reward paid twice as too much. The three
  // follow one another on the same data, so whatever one of them spoils stays spoilt for the next.
  for (const char* stop : {"relaunch", "kill", "prefs set probe 1"}) {
    Drive(fmt::format("{}\nadvance", stop));
    EXPECT_EQ(Drive("ask onPlayerCurrencyValueRequested cash")["value"].AsInt(), cash + 900) << stop;
    EXPECT_EQ(Drive("ask onPlayerItemStackRequested reviveKit")["value"]["amount"].AsInt(), kits + 2) << stop;
  }
}

TEST_F(DriverTest, TheMonkeyAnswersItsCarelessSecondsApartFromItsRecovery) {
  // The game seconds run so far, and how many had run as each level ended.
  double seconds = 0;
  std::vector<double> levelEnds;
  // Adds up game time over all frames, and `print` notes the sum whenever a traced event is
  // printed. The two figures in the monkey's answer have to add up to this sum, so a frame counted
  // twice or left out would show.
  driver.onStepped.Add(this, [&] { seconds += Time::UnscaledDelta(); });
  driver.print = [&](const Value&) { levelEnds.push_back(seconds); };
  Drive("trace onLevelComplete\ntrace onLevelFail");
  const Value answer = Drive("monkey 5");
  driver.onStepped.RemoveAll(this);
  const double careless = answer["seconds"].AsDouble();
  EXPECT_GE(careless, 5);
  EXPECT_NEAR(careless + answer["recovery_seconds"].AsDouble(), seconds, 1e-3) << "every frame counts in one of them";
  ASSERT_FALSE(levelEnds.empty());
  // The noted sums are on the same scale as `careless`, as both count from the monkey's start.
  // With 5 careless seconds, a level end noted at 9 fell in the recovery.
  EXPECT_GT(levelEnds.back(), careless) << "putting the device right played a level to its end";
  EXPECT_GE(answer["highest_level"].AsInt(), Drive("advance")["level"].AsInt()) << "the level that it reached counts";
}

TEST_F(DriverTest, PlayTakesSecondsWithoutAStyle) {
  Drive("level coverCourse");
  const Value answer = Drive("play 1.5");
  EXPECT_EQ(answer["outcome"], "unfinished");
  // Time passes in whole frames, so the play may end slightly off the 1.5 seconds asked for.
  EXPECT_NEAR(answer["seconds"].AsDouble(), 1.5, 0.05);
}

TEST_F(DriverTest, HurtNumbersTheDeadAmongTheUnitsAsGetDoes) {
  // A thousand to the head kills enemy#1, and its number must stay taken. If `hurt` skipped the
  // dead while `get` counted them, enemy#2 would be two different units and the healths compared
  // below would not match.
  Drive("level coverCourse\nplay skilled until onPlayerDealDamage 20\nhurt enemy#1 1000 Head");
  EXPECT_THAT(Answer("hurt enemy#1 10")["error"].AsString(), testing::HasSubstr("enemy#1 is dead"));
  const float before = Drive("get enemy#2@Health.CurrentHealth")["value"].AsFloat();
  EXPECT_EQ(Drive("hurt enemy#2 10")["health"].AsFloat(), before - 10);
  EXPECT_EQ(Drive("get enemy#2@Health.CurrentHealth")["value"].AsFloat(), before - 10);
}

TEST_F(DriverTest, TapTakesAPathOrAQuotedNameAndRefusesOneThatFitsSeveral) {
  // Each button hides itself when it is clicked, so the objects that are still active tell which
  // one a tap reached. The two called Go share their text as well, which makes both the name and
  // the quoted text ambiguous.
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
  EXPECT_THAT(Answer("tap \"GO\"")["error"].AsString(), testing::HasSubstr("fits 2 controls"));

  Drive("tap Right/Go\ntap 'Big Stop'");
  EXPECT_FALSE(FindObject("Right/Go").IsActiveSelf());
  EXPECT_FALSE(FindObject("Big Stop").IsActiveSelf());
  EXPECT_TRUE(FindObject("Left/Go").IsActiveSelf());
  // Right/Go has hidden itself by now, so the bare name that was refused above fits a single
  // control and is taken.
  Drive("tap Go");
  EXPECT_FALSE(FindObject("Left/Go").IsActiveSelf()) << "once the name fits one";
}

TEST_F(DriverTest, AFingerGoesDownAtAWidgetWhereverItIsAndMovesByOffsetsFromWhereItWentDown) {
  Load(R"(Screen:
  Canvas: {}
  children:
    Pad: {use: ui/button, with: {text: PAD}, Rect: {anchor: TopRight, at: [-90, -120]}})");
  Step(2);
  // A finger that is not down gives (-1, -1), which none of the expected places is, so a lost
  // touch fails the comparison instead of reading past the end.
  const auto fingerAt = [](int finger) {
    const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::finger);
    return touch == Input::Touches().end() ? Vec2(-1) : touch->position;
  };
  const Vec2 pad = Driving::WidgetRect("Pad").Center();
  EXPECT_GT(pad.x, ScreenSize().x / 2) << "the pad is placed from the top right, not at pixels a script could know";

  Drive("down Pad 10 -5 2");
  EXPECT_EQ(fingerAt(2), pad + Vec2(10, -5));
  // The finger went down at the pad's centre plus (10, -5). Both offsets count from there, so the
  // second puts it at (10 + 30, -5 - 10) = (40, -15) from the centre. Counted from its last place
  // it would be at (70, -15).
  Drive("move +30 +0 2\nmove +30 -10 2");
  EXPECT_EQ(fingerAt(2), pad + Vec2(40, -15)) << "from where the finger went down, not from where it was last";
  Drive("move Pad 2");
  EXPECT_EQ(fingerAt(2), pad);
  // With no finger named the commands mean finger 0, which goes from (100, 200) to (80, 205).
  // Finger 2 is still down and must not follow.
  Drive("down 100 200\nmove -20 +5");
  EXPECT_EQ(fingerAt(0), Vec2(80, 205));
  EXPECT_EQ(fingerAt(2), pad) << "each finger has its own place";

  // Finger 2 is down while these run, so `move +3 4 2` is refused for its form and not for its
  // finger. The same finger is lifted afterwards to show the other refusal.
  const std::pair<const char*, const char*> refusals[] = {
      {"down Nowhere", "there is no widget called Nowhere"},
      {"move +3 4 2", "an offset gives both numbers a sign"},
      {"move +3 +4 7", "finger 7 is not down"},
  };
  for (const auto& [line, error] : refusals) EXPECT_THAT(Answer(line)["error"].AsString(), testing::HasSubstr(error));
  Drive("up 2");
  EXPECT_THAT(Answer("move +1 +1 2")["error"].AsString(), testing::HasSubstr("finger 2 is not down"));
}

TEST_F(DriverTest, AByteOrderMarkIsReadPastBeforeTheFirstLineAndNowhereElse) {
  std::vector<Value> answers;
  driver.print = [&](const Value& answer) { answers.push_back(answer); };
  // The three bytes are the UTF-8 byte order mark. They stand in a literal of their own because a
  // hex escape takes in as many hex digits as follow it, and the f of "file" is one.
  std::istringstream script(
      "\xef\xbb\xbf"
      "file exists a\n"
      "\xef\xbb\xbf"
      "file exists a\n");
  // False because the second line fails: there the mark is part of the command's name. Both
  // answers are still printed, since a script stops after the failing line and not before it.
  EXPECT_FALSE(driver.RunLines(script, "marked.drive"));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["ok"], true) << ToJson(answers[0]);
  EXPECT_THAT(answers[1]["error"].AsString(), testing::StartsWith("marked.drive:2: there is no such command"));
}

TEST_F(DriverTest, AWrongFormSaysWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap", "expected `tap NAME|PATH|'NAME WITH SPACES'|\"TEXT\"`"},
      {"frames many", "expected `frames COUNT`"},
      {"hurt player -3", "expected `hurt UNIT AMOUNT [PART]`"},
      {"level nosuch", "there is no level called nosuch; expected `level INDEX|NAME`"},
      {"play sleepy", "the styles of play are skilled, casual and exposed; expected `play [skilled|casual|exposed]"},
      {"dance", "expected one of wait, frames"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_THAT(Answer(line)["error"].AsString(), testing::HasSubstr(expected)) << line;
  }
}

TEST_F(DriverTest, FileCommandsDamageAFileOfTheDataFolderWithTheGameStopped) {
  const std::filesystem::path data = driver.options.dataFolder;
  Drive("advance");
  ASSERT_TRUE(std::filesystem::exists(data / "Xsave"));
  Drive("file remove Xsave");
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_FALSE(std::filesystem::exists(data / "Xsave")) << "the game, quitting, did not write it again";

  std::filesystem::create_directories(data / "notes");
  std::ofstream(data / "notes/a.txt") << "abcdef";
  // Cutting to 4 bytes leaves "abcd", and a flip with no mask turns all the bits of the byte at
  // offset 1.
  Drive("file cut notes/a.txt 4\nfile flip notes/a.txt 1");
  EXPECT_EQ(Platform::ReadFile(data / "notes/a.txt"), std::string({'a', static_cast<char>(~'b'), 'c', 'd'}));
  // The quoted text is found at offset 2, and the mask 1 turns the lowest bit of its first byte,
  // so 'c' becomes 'b'. Then 75% of 4 bytes keeps 3 of them: 'a', the flipped 'b' and the new 'b'.
  Drive("file flip notes/a.txt \"cd\" 1\nfile cut notes/a.txt 75%");
  EXPECT_EQ(Platform::ReadFile(data / "notes/a.txt"), std::string({'a', static_cast<char>(~'b'), 'b'}));
  Drive("file cut notes/a.txt 0");
  EXPECT_EQ(Platform::ReadFile(data / "notes/a.txt"), "");

  // A bit of a store's blob, under its Base64 text, where the preferences file holds it: the next start finds the file
  // damaged, and sets it aside with it.
  using namespace OrvalleGames::KobbinModule::Encryptor;
  Drive("advance");
  driver.Stop(true);
  // Read once the game has stopped, so that no later save can change it, and ahead of the flip,
  // which this text is the measure for. The same flip is then done by hand on the decoded bytes:
  // byte 40, mask 6.
  const std::string text = driver.device->preferences.GetString("Zorrin");
  Drive("store flip Zorrin 40 6");
  std::string flipped = FromBase64(text);
  flipped[40] ^= 6;
  ExpectError("The preferences file");
  Drive("advance");
  // The file set aside must hold the flipped text and not the original one, which shows that the
  // damage was in the file itself. The preferences in use hold the original again.
  const std::string aside = Platform::ReadFile(data / "preferences.damaged1").value();
  EXPECT_NE(aside.find(ToBase64(flipped)), std::string::npos);
  EXPECT_EQ(aside.find(text), std::string::npos);
  EXPECT_EQ(driver.device->preferences.GetString("Zorrin"), text);
}

TEST_F(DriverTest, DamageToThePreferencesIsReadByTheNextStartAndNotByTheCommandThatDidIt) {
  Drive("advance\ngive noAds 1\nraise onSave");
  const std::string told = "and what it lost comes from the one before it, preferences.previous.";
  ExpectError(told);
  for (const char* damage : {"file cut preferences 50%", "file flip preferences \"ostrel=\" 1",
                             "store flip ostrel 42 1", "file cut preferences 0", "file write preferences \"\""}) {
    SCOPED_TRACE(damage);
    // Counts are compared before and after because the log runs through all the rounds. The
    // message must not come with the damage, and must come exactly once with the next start, which
    // also leaves whole files for the next round to damage.
    const int before = LogCount(told);
    Drive(damage);
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(LogCount(told), before) << "the damage is for the next start to find";
    EXPECT_TRUE(Drive("advance\nget Zorrin.NoAds")["value"].AsBool());
    EXPECT_EQ(LogCount(told), before + 1);
  }
  // What `prefs set` writes is what the preferences hold with its value: it reads what the damage left first.
  const int before = LogCount(told);
  Drive("file cut preferences 0\nprefs set probe 1");
  EXPECT_EQ(LogCount(told), before + 1);
  EXPECT_TRUE(Drive("advance\nget Zorrin.NoAds")["value"].AsBool());
}

TEST_F(DriverTest, WhatStandsInThePlaceOfAFileThatTheGameReadsIsSetAsideAndCostsNothingThatItsCopyHolds) {
  namespace fs = std::filesystem;
  const fs::path data = driver.options.dataFolder;
  ExpectError("The preferences file");
  ExpectError("The save file");
  // The copy's writer sets aside what the read refused, as every writer of the data folder does.
  ExpectError("Languages/en.txt is not a regular file. It was renamed to en.txt.damaged1");
  Drive("advance\nplay skilled\nadvance\ngive noAds 1\nraise onSave");
  const int64_t level = Drive("get LevelLoadController.currentLevelIndex")["value"].AsInt();

  std::string twentyLines;
  for (int line = 0; line < 20; ++line) twentyLines += "x\n";
  std::string noise(4096, 0);
  // A fixed seed gives the same bytes on each run and platform, as the standard lays down what
  // this engine yields, so a failure on them can be repeated.
  std::mt19937 random(12);
  for (char& byte : noise) byte = static_cast<char>(random());
  // The bytes are captured by copy, since the writer is kept in the table of cases and called
  // later, in the loop.
  const auto writes = [](std::string bytes) {
    return [bytes](const fs::path& path) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; };
  };
  // A reader that waits on a pipe would wait for ever: this opens each for writing now and then, and closes it, so
  // that such a reader reads it empty and the test fails rather than waits.
  const std::jthread writer([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      for (const char* name : {"preferences", "Xsave", "Languages/en.txt"}) {
        // With O_NONBLOCK, opening a pipe for writing fails at once unless a reader is waiting on
        // it, so this never blocks. Closing it again lets that reader see the end of its input. A
        // regular file is opened without truncation and nothing is written, so its content stays,
        // and a folder cannot be opened for writing at all.
        if (const int file = open((data / name).c_str(), O_WRONLY | O_NONBLOCK); file >= 0) close(file);
      }
    }
  });

  // `told` is the part of the log that must come exactly once more for the case, and `put` is
  // called with the path while the game is stopped.
  struct Case {
    const char* file;
    const char* what;
    std::function<void(const fs::path&)> put;
    const char* told;
  };
  const char* fromTheCopy = "and what it lost comes from the one before it, preferences.previous.";
  const char* fromTheSave = "and the game goes on from the save before it, Xsave.previous.";
  const Case cases[] = {
      {"preferences", "twenty lines of x", writes(twentyLines), "(20 lines cannot be read)"},
      {"preferences", "4 KB of random bytes", writes(noise), fromTheCopy},
      {"preferences", "a pipe", PutAPipe,
       "is not a regular file). It was renamed to preferences.damaged1, and what it"},
      {"preferences", "a folder", PutAFolder,
       "is not a regular file). It was renamed to preferences.damaged1, and what"},
      {"Xsave", "a pipe", PutAPipe, "is not a regular file). It was renamed to Xsave.damaged1, and the game goes on"},
      {"Xsave", "a folder", PutAFolder, "is not a regular file). It was renamed to Xsave.damaged1, and the game goes"},
      {"Languages/en.txt", "a pipe", PutAPipe, "The copy of Languages/en.txt in the data folder cannot be read"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(fmt::format("{} in the place of {}", damaged.what, damaged.file));
    const fs::path path = data / damaged.file;
    // Stopped before the damage is done, as a game that is still running could write its own file
    // over it. The next start then has to deal with what it finds.
    driver.Stop(true);
    damaged.put(path);
    const int told = LogCount(damaged.told), whole = LogCount(fromTheCopy) + LogCount(fromTheSave);
    const int lost = LogCount("which is lost") + LogCount("starts anew");
    // As the next start reads them: the device outlives the runs.
    driver.device->ReloadPreferences();
    Drive("until onLevelReady");
    EXPECT_EQ(LogCount(damaged.told), told + 1);
    // The comparison adds 1 for the preferences and the save, whose loss is made good from the
    // previous file, and 0 for the language file, which has no such message.
    EXPECT_EQ(LogCount(fromTheCopy) + LogCount(fromTheSave),
              whole + (std::string_view(damaged.file) != "Languages/en.txt"));
    EXPECT_EQ(LogCount("which is lost") + LogCount("starts anew"), lost) << "what the copy holds is not lost";
    // Asks for the status of the entry itself and not of what a link leads to, so only a real file
    // in this very place will do.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "a file of the game's took its place";
    EXPECT_TRUE(Drive("get Zorrin.NoAds")["value"].AsBool());
    EXPECT_EQ(Drive("prefs userConsent")["value"].AsInt(), 1);
    EXPECT_EQ(Drive("get LevelLoadController.currentLevelIndex")["value"].AsInt(), level);
    EXPECT_EQ(Drive("translate RatingRate")["value"].AsString(), "RATE IT");
    // The messages name the files set aside with the number 1, so those of this case are cleared
    // for the next one to start with none.
    for (const char* aside : {"preferences.damaged1", "Xsave.damaged1", "Languages/en.txt.damaged1"}) {
      fs::remove_all(data / aside);
    }
  }
  // And all of it through a relaunch and a kill.
  for (const char* end : {"relaunch", "kill"}) {
    Drive(fmt::format("{}\nuntil onLevelReady", end));
    EXPECT_TRUE(Drive("get Zorrin.NoAds")["value"].AsBool()) << end;
    EXPECT_EQ(Drive("get LevelLoadController.currentLevelIndex")["value"].AsInt(), level) << end;
  }
}

TEST_F(DriverTest, ASaveAfterItsFileWasDamagedOrRemovedWhileTheGameRanSaysThatItSavedTheGamesStateWhole) {
  namespace fs = std::filesystem;
  const fs::path data = driver.options.dataFolder;
  const fs::path save = data / "Xsave";
  ExpectError("It was renamed to Xsave.damaged");
  ExpectError("Xsave.previous is not a regular file. It was renamed to Xsave.previous.damaged1");
  Drive("advance\nplay skilled\nadvance");
  const int64_t level = Drive("get LevelLoadController.currentLevelIndex")["value"].AsInt();
  const auto cash = [&] { return Drive("ask onPlayerCurrencyValueRequested cash")["value"].AsInt(); };
  const std::string intoTheSave =
      "It was renamed to Xsave.damaged1, and the game's state is saved in its place, with what only the save before "
      "it, Xsave.previous, holds.";
  // What stands in the place of either file, which a read refuses or a rename cannot replace, is set aside as the
  // start does, so that the save, and a kill after it, keep the game's state.
  const std::string besideTheSave =
      "Xsave.previous is not a regular file. It was renamed to Xsave.previous.damaged1, and the file is written in its "
      "place.";
  const std::pair<std::string, std::function<void()>> cases[] = {
      {intoTheSave, [&] { fs::resize_file(save, fs::file_size(save) / 2); }},
      {"is missing, and the game's state is saved in its place, with what only the save before it, Xsave.previous, "
       "holds.",
       [&] { fs::remove(save); }},
      {"is not a regular file). " + intoTheSave, [&] { PutAFolder(save); }},
      {"is not a regular file). " + intoTheSave, [&] { PutAPipe(save); }},
      {besideTheSave, [&] { PutAFolder(data / "Xsave.previous"); }},
      {besideTheSave, [&] { PutAPipe(data / "Xsave.previous"); }},
  };
  for (const auto& [told, damage] : cases) {
    SCOPED_TRACE(told);
    const int before = cash();
    damage();
    // Several cases share their message, and that of the cut save is also a part of the longer
    // ones for a folder and a pipe. Only the growth within the case can tell whether this damage
    // was reported.
    const int toldBefore = LogCount(told);
    const int rolledBack = LogCount("goes on from the save before it");
    // The damage is done under a running game, and the save that comes with the earned cash is
    // what meets it. The game must write out the state that it holds in memory, not go back to an
    // earlier file.
    Drive("earn 100");
    EXPECT_EQ(LogCount(told), toldBefore + 1);
    EXPECT_EQ(LogCount("goes on from the save before it"), rolledBack) << "the game went on as it was";
    EXPECT_EQ(LogCount("Could not save"), 0);
    EXPECT_EQ(cash(), before + 100);
    for (const char* name : {"Xsave", "Xsave.previous"}) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
    }
    // What the save wrote is the game as it was: a kill after it keeps all of it.
    Drive("kill\nuntil onLevelReady");
    // A kill gives the game no clean end at which to save, so the cash and the level can only come
    // from what the save after the damage wrote.
    EXPECT_EQ(cash(), before + 100);
    EXPECT_EQ(Drive("get LevelLoadController.currentLevelIndex")["value"].AsInt(), level);
    for (const char* aside : {"Xsave.damaged1", "Xsave.previous.damaged1"}) fs::remove_all(data / aside);
  }
}

TEST_F(DriverTest, AFolderInThePlaceOfThePreferencesWhileTheGameRunsIsSetAsideByTheirNextWrite) {
  namespace fs = std::filesystem;
  const fs::path data = driver.options.dataFolder;
  ExpectError("preferences is not a regular file. It was renamed to preferences.damaged1");
  Drive("advance");
  PutAFolder(data / "preferences");
  Drive("give noAds 1");
  EXPECT_EQ(LogCount("preferences is not a regular file. It was renamed to preferences.damaged1, and the file is "
                     "written in its place."),
            1);
  // What stood inside is still there, so the folder was moved as a whole and not emptied. The kill
  // below then shows that the purchase reached the new file when it was given, with no clean end
  // to write it.
  EXPECT_TRUE(fs::is_directory(data / "preferences.damaged1/inside"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "preferences")));
  Drive("kill\nuntil onLevelReady");
  EXPECT_TRUE(Drive("get Zorrin.NoAds")["value"].AsBool());
}

TEST_F(DriverTest, FileCommandsRefuseANameOutsideTheDataFolderAndAFileThatIsNotThere) {
  const std::filesystem::path data = driver.options.dataFolder;
  // A neighbour whose path begins with the data folder's own: beside a folder `/tmp/x` stands
  // `/tmp/x-outside`. A check that only compared the start of the two texts would take it for a
  // file inside.
  const std::filesystem::path outside = data.string() + "-outside";
  std::ofstream(outside) << "abcdef";
  std::filesystem::create_directories(data / "notes");
  std::ofstream(data / "notes/a.txt") << "abcdef";
  const std::string sibling = "../" + outside.filename().string();
  // The file has 6 bytes, so a cut may keep 0 to 6 of them, while a flip needs an offset from 0 to
  // 5. A mask runs from 1 to 255: 0 would change nothing, and 256 does not fit in a byte.
  const std::pair<std::string, const char*> cases[] = {
      {"file cut " + sibling + " 1", "expected `file cut NAME BYTES|SHARE%`"},
      {"file flip notes/../" + sibling + " 0", "expected `file flip NAME OFFSET|\\\"TEXT\\\" [MASK]`"},
      {"file remove " + outside.string(), "expected `file remove NAME`"},
      {"file remove notes/b.txt", "there is no file notes/b.txt"},
      {"file remove notes", "there is no file notes"},
      {"file cut notes/a.txt 7", "is out of range: 0 to 6;"},
      {"file flip notes/a.txt 6", "is out of range: 0 to 5;"},
      {"file cut notes/a.txt -1", "is out of range: 0 to 6;"},
      {"file cut notes/a.txt 101%", "is out of range: 0 to 100;"},
      {"file cut notes/a.txt half%", "is not a number"},
      {"file flip notes/a.txt \"cdx\"", "notes/a.txt does not hold \\\"cdx\\\""},
      {"file flip notes/a.txt 0 256", "is out of range: 1 to 255;"},
      {"store flip Nobody 0", "the preferences file holds no store Nobody"},
      {"file write " + sibling + " x", "expected `file write NAME TEXT`"},
      {"file write notes/c.txt two words", "a text with spaces is written in double quotes"},
      {"file exists " + sibling, "expected `file exists NAME`"},
  };
  for (const auto& [line, expected] : cases) {
    const Value answer = Answer(line);
    EXPECT_FALSE(answer["ok"].AsBool()) << line;
    // Looks at the JSON text of the answer, which is why the quotes in the expected texts are
    // written with a backslash before them.
    EXPECT_THAT(ToJson(answer), testing::HasSubstr(expected)) << line;
  }
  // A refusal must come before any write, so both files still hold what they did at the start. The
  // outer one lies beyond the data folder and is removed by hand.
  EXPECT_EQ(Platform::ReadFile(outside), "abcdef");
  EXPECT_EQ(Platform::ReadFile(data / "notes/a.txt"), "abcdef");
  std::filesystem::remove(outside);
}

/// A copy of the game's content, edited, for as long as it lives.
class EditedContent {
 public:
  // The folder is named by the process alone, so a process should have one of these at a time. It
  // has to be declared ahead of the driver that reads it, so that it is destroyed after it.
  // Whatever an earlier process of the same number left is cleared before copying.
  EditedContent() {
    std::filesystem::remove_all(folder);
    std::filesystem::copy(App::DefaultContentFolder(), folder, std::filesystem::copy_options::recursive);
  }
  ~EditedContent() { std::filesystem::remove_all(folder); }

  // Alters the first place that holds the text. It throws when there is none, so that a test stops
  // once the content has changed, instead of running on a copy that was never edited.
  void Replace(const std::string& file, std::string_view authored, std::string_view edited) const {
    std::string text = Platform::ReadFile(folder / file).value();
    const size_t at = text.find(authored);
    if (at == text.npos) throw std::runtime_error(fmt::format("{} holds no {}", file, authored));
    text.replace(at, authored.size(), edited);
    std::ofstream(folder / file) << text;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("kestrum-content-{}", getpid());
};

TEST_F(DriverTest, SdkCallsCarryMillisecondsAndAFilteredReadKeepsTheRest) {
  Drive("advance\nwait 1");
  const Value firebase = Drive("sdk firebase");
  std::set<std::string> milliseconds;
  for (const Value& call : firebase["calls"].AsList()) {
    const std::string& time = call["time"].AsString();
    ASSERT_THAT(time, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}"));
    // Keeps the last three characters, the milliseconds: "12.345" gives "345". More than one value
    // in the set means that calls of different frames carry different times.
    milliseconds.insert(time.substr(time.size() - 3));
  }
  EXPECT_GT(milliseconds.size(), 1u) << "calls in different frames of one second are told apart";

  // The filtered read took away only the calls that it showed. This one takes the rest, so no
  // firebase call may be left in it, and a third read finds nothing.
  const Value::List rest = Drive("sdk")["calls"].AsList();
  EXPECT_THAT(rest, testing::Not(testing::IsEmpty())) << "what `sdk firebase` did not show is kept";
  for (const Value& call : rest) EXPECT_NE(call["sdk"], "firebase");
  EXPECT_THAT(Drive("sdk")["calls"].AsList(), testing::IsEmpty());
}

TEST_F(DriverTest, EveryCommandHasItsFormExampleAndWordsInTheHelpAndTheDocs) {
  const std::string page =
      Platform::ReadFile(App::DefaultContentFolder().parent_path() / "docs/driver.md").value_or("");
  std::vector<std::string> described;
  for (const Driving::CommandForm& form : Driving::CommandForms()) {
    described.push_back(form.name);
    std::string escaped = form.form;
    // A bare bar would end the cell of a Markdown table, so each gets a backslash. "A|B" has its
    // bar at 1; after the insertion the bar is at 2, and stepping on by 2 continues at 3. Stepping
    // on by 1 would find the same bar for ever.
    for (size_t at = 0; (at = escaped.find('|', at)) != escaped.npos; at += 2) escaped.insert(at, "\\");
    EXPECT_THAT(page, testing::HasSubstr(fmt::format("| `{}` | `{}` | {} |", escaped, form.example, form.does)))
        << form.name;
  }
  // Compared without order but in full, so a command with no form fails the test just as a form
  // with no command does.
  EXPECT_THAT(described, testing::UnorderedElementsAreArray(driver.CommandNames()));
}

TEST(DriverContentTest, AnEditedCopyOfTheContentStillReachesTheTestFixtures) {
  EditedContent content;
  // The hit of 10 below is more than the edited health of 3 and less than the authored 70, so a
  // death shows that the edited file was read.
  content.Replace("units/kinds.yaml", "levelHealths: [[1, 70],", "levelHealths: [[1, 3],");
  Driving::Driver driver({.contentFolder = content.folder});
  driver.echoLog = false;
  Value answer;
  for (const char* line : {"level coverCourse", "play skilled until onPlayerDealDamage 20", "hurt enemy#1 10"}) {
    answer = driver.Run(line);
    ASSERT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
  }
  EXPECT_TRUE(answer["dead"].AsBool()) << "an enemy of the edited health, 3, dies of 10";
}

TEST(DriverContentTest, TheSaveCommandsWriteAndReadTheSaveFileThatContentNames) {
  EditedContent content;
  content.Replace("systems/saving.template.yaml", "defaultSaveFile: Xsave", "defaultSaveFile: progress.bin");
  Driving::Driver driver({.contentFolder = content.folder});
  driver.echoLog = false;
  // Before any run, and then of a running game.
  for (const char* line :
       {"save set chapters/Trevanik.SceneLoadSystem.LevelLoadController 2", "advance", "expect .level 2",
        "save set chapters/Trevanik.SceneLoadSystem.LevelLoadController 3", "advance", "expect .level 3",
        "raise onSave", "save", "expect .save.chapters.\"Trevanik.SceneLoadSystem.LevelLoadController\" 3"}) {
    const Value answer = driver.Run(line);
    ASSERT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
  }
  EXPECT_TRUE(std::filesystem::exists(driver.options.dataFolder / "progress.bin.previous"));
  // The file under the usual name must be absent too, or the commands could have written one file
  // while the game kept the other.
  EXPECT_FALSE(std::filesystem::exists(driver.options.dataFolder / "Xsave"));
}

TEST(DriverContentTest, TheCheckListsEveryFaultOfAssetsScenesAndTemplatesWithItsPlace) {
  EditedContent content;
  content.Replace("units/kinds.yaml", "levelHealths: [[1, 70],", "levelHealths: [[1, seventy],");
  content.Replace("config/core.yaml", "maxQuantity: 1}", "maxQuantity: one}");
  content.Replace("scenes/mainMenu.scene.yaml", "tutorialButton: ShopTab, isThisMenuCommand: true",
                  "tutorialButton: ShopTab, isThisMenuCommand: maybe");
  content.Replace("shop/itemCard.template.yaml", "with: {size: 19, color: muted}", "with: {size: big, color: muted}");

  // Keeping the faults lets the run start on content that has some, so that they can be listed
  // together. The four edits lie in four files, and the list has to hold exactly those four.
  Driving::Driver driver({.contentFolder = content.folder, .runtime = {.keepsContentFaults = true}});
  driver.echoLog = false;
  driver.Launch();
  EXPECT_THAT(PerRun<ContentLibrary>().CheckAll().errors,
              testing::UnorderedElementsAre(
                  testing::StartsWith("units/kinds.yaml:20: unitHealth: "),
                  testing::StartsWith("config/core.yaml:11: noAds: maxQuantity: "),
                  testing::StartsWith("scenes/mainMenu.scene.yaml:14: MainMenu/ShopLesson (TutorialCommand): "
                                      "isThisMenuCommand: "),
                  testing::StartsWith("shop/itemCard.template.yaml:32: itemCard/Locked/Words (Text): size: ")));
}

TEST(DriverContentTest, TheCheckListsASyntaxErrorInTheChannelsWithItsPlaceAndGoesOn) {
  EditedContent content;
  // The bracket is never closed, so reading the file fails as a whole, and the fault is placed
  // where the sequence opens. The second edit lies in another file, to show that the check does
  // not end at the first.
  content.Replace("channels.yaml", "was reported as complete.\n", "was reported as complete.\noops: [unclosed\n");
  content.Replace("config/core.yaml", "maxQuantity: 1}", "maxQuantity: one}");

  Driving::Driver driver({.contentFolder = content.folder});
  driver.echoLog = false;
  const std::vector<std::string> errors = driver.CheckContent().errors;
  EXPECT_THAT(errors, testing::Contains(testing::StartsWith("channels.yaml:268: a flow sequence opens here")));
  EXPECT_THAT(errors, testing::Contains(testing::StartsWith("config/core.yaml:11: noAds: maxQuantity: ")));
}

TEST(DriverContentTest, TheCheckPrintsAFaultALineAndCountsTheUnusedTypesUnlessAskedToNameThem) {
  EditedContent content;
  content.Replace("config/core.yaml", "maxQuantity: 1}", "maxQuantity: one}");
  Driving::Driver driver({.contentFolder = content.folder});
  driver.echoLog = false;
  const ContentLibrary::Report report = driver.CheckContent();
  // With a single unused type both forms of the output would have the same number of lines, so
  // there must be several to tell them apart.
  ASSERT_GT(report.unusedTypes.size(), 1u) << "the game registers types that its content does not use";

  const auto fault = testing::StartsWith("config/core.yaml:11: noAds: maxQuantity: ");
  for (const bool listsUnused : {false, true}) {
    std::ostringstream out;
    EXPECT_EQ(Driving::PrintContentCheck(report, listsUnused, out), 1);
    // Kept in a variable of its own because the lines below are views into it.
    const std::string printed = std::move(out).str();
    const std::vector<std::string_view> lines = Split(Trimmed(printed), '\n');
    if (listsUnused) {
      EXPECT_THAT(lines, testing::Contains(fault));
      EXPECT_THAT(lines, testing::Contains("unused: " + report.unusedTypes.back()));
      // One line for the fault and one for each unused type. Without the list the same report
      // takes two lines: the fault and the count.
      EXPECT_EQ(lines.size(), 1 + report.unusedTypes.size());
    } else {
      EXPECT_THAT(lines, testing::ElementsAre(fault, fmt::format("unused: {} registered types that no content uses; "
                                                                 "--list-unused names them",
                                                                 report.unusedTypes.size())));
    }
  }
}

/// A fuzzer, a seed, and the number of cases that reaches a refusal which that fuzzer once did not allow.
using FuzzedRefusal = std::tuple<const char*, uint64_t, int>;
// Gives each parameter set a test of its own, so that a failure names the set that it came from.
class DriverFuzzTest : public testing::TestWithParam<FuzzedRefusal> {};

TEST_P(DriverFuzzTest, AllowsTheRefusalsOfRemoteValuesThatTheGameMeans) {
  const auto& [fuzzer, seed, count] = GetParam();
  // The seed goes into the run and the count into the command, so {"remote", 7501, 8} plays `fuzz
  // remote 8` on seed 7501. Both matter: another seed makes other cases, and a lower count may
  // stop short of the one that is meant.
  Driving::Driver driver({.runtime = {.seed = seed}});
  driver.echoLog = false;
  const Value answer = driver.Run(fmt::format("fuzz {} {}", fuzzer, count));
  EXPECT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
}

// Damaged remote values, fresh or cached, that the game refuses in its log: a catalogue of promotions with no table,
// an attribution token that is not one, a value nested too deep to read, fresh and cached.
INSTANTIATE_TEST_SUITE_P(Seeds, DriverFuzzTest,
                         testing::Values(FuzzedRefusal{"remote", 7501, 8}, FuzzedRefusal{"stores", 8107, 5},
                                         FuzzedRefusal{"stores", 8110, 36}, FuzzedRefusal{"remote", 8110, 25},
                                         FuzzedRefusal{"stores", 28, 2}));

}  // namespace
}  // namespace Engine
