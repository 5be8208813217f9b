/*
 * Checks the layer between the engine and the system: file writes, preferences, the calendar,
 * HTTP, locales, hashes and the binary and JSON formats. Tests that need a device share the one of
 * the fixture's driver and keep using it across pauses, kills and relaunches, after which the
 * preferences hold what had been flushed. Failures are made on purpose, by hooks that run before a
 * step of a write, by bytes changed on disk or by a local server, and the tests then look at what
 * is left on disk, what is returned and how often a message was logged.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "platform/Hash.h"
#include "platform/Locale.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"

namespace Platform {
namespace {

using namespace Engine;
using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Step = FileWriter::Step;

constexpr Step kSteps[] = {Step::CreateTemporary, Step::WriteFirstHalf, Step::WriteSecondHalf, Step::Sync,
                           Step::Rename,          Step::SyncFolder};

class PlatformTest : public EngineTest {
 protected:
  // Launches the game, since the answer is handed over while frames run. The callback writes to a
  // local by reference, so this must not return before the answer is there; the check in between
  // shows that it does not come from within Get itself.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Launch();
    device.http.Get(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer);
    RunUntil([&] { return answer.has_value(); });
    return answer.value();
  }

  Device& device = *driver.device;
  // Lies in a folder that the fixture does not make, so the first write has to make it.
  const std::filesystem::path file = device.DataFolder() / "deep/file";
};

TEST_F(PlatformTest, AWriteThatFailsOrDiesAtAnyStepLeavesAWholeFile) {
  for (const auto broken : kSteps) {
    // By the time the folder is synced the rename has put the new content in place, so a failure
    // there is reported but the old content is gone. A failure at an earlier step leaves "old".
    const std::string expected = broken == FileWriter::Step::SyncFolder ? "the new content" : "old";
    // The hook is asked before each step, and false makes that step fail.
    const FileWriter failing{[&](auto step) { return step != broken; }};
    device.files.Write(file, "old");
    EXPECT_THROW(failing.Write(file, "the new content"), FileError);
    EXPECT_EQ(ReadFile(file), expected);
    // A write that fails but lives on also removes its temporary file.
    EXPECT_FALSE(ReadFile(FileWriter::TemporaryOf(file)));

    // The comma expression ends the process inside the hook, without destructors or handlers, much
    // as a kill would. EXPECT_EXIT runs it in a child process, and the parent then reads what the
    // child left on disk. The temporary file is not checked here, as nobody was left to remove it.
    const FileWriter dying{[&](auto step) { return step != broken || (_exit(9), false); }};
    device.files.Write(file, "old");
    EXPECT_EXIT(dying.Write(file, "the new content"), ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(ReadFile(file), expected);
  }
  // A folder is an error to read, while a file that is absent gives an empty result.
  EXPECT_THROW(ReadFile(file.parent_path()), FileError);
}

TEST_F(PlatformTest, NothingIsAddedToAPipeInThePlaceOfAFileAndNothingWaitsOnIt) {
  const std::filesystem::path pipe = device.DataFolder() / "journal";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // In a process of its own, which an alarm ends should the write wait for someone to read the pipe.
  const auto append = [&] {
    // The alarm's signal ends the process without an exit code, so a write that hangs fails the
    // test instead of stalling it.
    alarm(5);
    try {
      device.files.Append(pipe, "a line\n");
    } catch (const FileError&) {
      // Code 0 is reached by a FileError alone. An Append that returns as if it had written ends
      // with 1.
      _exit(0);
    }
    _exit(1);
  };
  EXPECT_EXIT(append(), ::testing::ExitedWithCode(0), "");
}

TEST_F(PlatformTest, AWriteSetsAsideWhatStandsInThePlaceOfTheFileWhenItIsNoFile) {
  namespace fs = std::filesystem;
  // Stops before the number, so that it matches the messages for both file.damaged1 and
  // file.damaged2 in the count below.
  const std::string told = "deep/file is not a regular file. It was renamed to file.damaged";
  ExpectError(told);
  fs::create_directories(file.parent_path());
  const std::pair<fs::file_type, std::function<void()>> cases[] = {
      {fs::file_type::directory, [&] { fs::create_directories(file / "inside"); }},
      {fs::file_type::fifo, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  int number = 0;
  for (const auto& [kind, put] : cases) {
    put();
    device.files.Write(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    // Looks at the entry without opening it, which for a pipe could wait for a writer. The number
    // goes up because the first one set aside is still there.
    EXPECT_EQ(fs::symlink_status(file.parent_path() / fmt::format("file.damaged{}", ++number)).type(), kind);
    // Clears the path for what the next case puts there.
    fs::remove(file);
  }
  EXPECT_EQ(LogCount(told), 2);
  // A file is written over, with no word.
  device.files.Write(file, "old");
  device.files.Write(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(LogCount(told), 2);
}

TEST_F(PlatformTest, OfTheFilesSetAsideUnderOneNameOnlyTheNewestFewStay) {
  const std::filesystem::path folder = file.parent_path();
  // Names that come close to those of files set aside, but are not: another file's, one without a
  // number, one with more text and one with a leading zero. Clearing out old ones must leave them
  // alone.
  const std::set<std::string> others = {"other.damaged1", "file.damaged", "file.damaged-notes", "file.damaged01"};
  for (const std::string& other : others) device.files.Write(folder / other, other);
  // Going on to ten takes the numbers from one digit to two. In the order of text "file.damaged10"
  // comes before "file.damaged8", so choosing the oldest by name would drop the newest. The
  // numbers also go on upwards after the low ones are removed.
  for (int number = 1; number <= 10; ++number) {
    device.files.Write(file, std::to_string(number));
    EXPECT_EQ(SetAside(file), "file.damaged" + std::to_string(number));
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  std::set<std::string> expected = others;
  expected.insert({"file.damaged8", "file.damaged9", "file.damaged10"});
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ReadFile(folder / "file.damaged10"), "10");
}

TEST_F(PlatformTest, ADataFolderServesOneCopyAtATime) {
  // The fixture's own device already holds this folder.
  EXPECT_THROW(Device({.dataFolder = device.DataFolder(), .simulated = true}), FileError);
  device.files.Write(file, "");
  // The path leads through a regular file, so no lock can be made there.
  EXPECT_THROW(FolderLock(file / "below"), FileError);
  { FolderLock first(file.parent_path()); }
  // The lock in the block above ended with it; had it not let go, this one would be refused.
  EXPECT_NO_THROW(FolderLock(file.parent_path()));
}

TEST_F(PlatformTest, PreferencesLastOnceFlushedByAPauseOrAQuit) {
  // Holds the characters that the file format itself uses, "=", a line end and ":", and a zero
  // byte, which the s suffix keeps from ending the text. It serves as key and value, so both must
  // be read by their length.
  const std::string awkward = "a=1\n2:\0b"s;
  Preferences& preferences = device.preferences;
  Launch();
  preferences.SetString(awkward, awkward);
  Drive("pause");
  // Set after the pause has flushed and dropped by a stop that does not flush, while "kept" below
  // goes through a relaunch that does.
  preferences.SetInt("lost", 1);
  driver.Stop(false);
  Launch();
  preferences.SetInt("kept", -7);
  Relaunch();

  EXPECT_EQ(preferences.GetString(awkward), awkward);
  EXPECT_FALSE(preferences.Has("lost"));
  EXPECT_EQ(preferences.GetInt("kept"), -7);
  // An entry of another type counts as absent, and the default is returned.
  EXPECT_EQ(preferences.GetString("kept", "other type"), "other type");
}

TEST_F(PlatformTest, PreferencesSurviveAFullDiskAndDamage) {
  Preferences& preferences = device.preferences;
  ExpectError("No space left");
  ExpectError("is damaged");
  preferences.SetInt("a", 1);
  // Each step now fails as on a full disk. Flush reports that with false instead of throwing, and
  // keeps the entry in memory, so the next Flush can still write it.
  device.files.beforeStep = [](auto) { return false; };
  EXPECT_FALSE(preferences.Flush());
  device.files.beforeStep = nullptr;
  EXPECT_TRUE(preferences.Flush());

  const std::string sound = ReadFile(device.DataFolder() / "preferences").value();
  // In turn: a length past the end of the file, a negative length, a number too large for an int,
  // a key without a length, and a last line without its end, which may have been cut short. The
  // sound lines before them must still be read.
  for (const char* damage : {"1:b=999:x\n", "-1:b=1\n", "1:b=99999999999\n", "7=1\n", "1:b=2"}) {
    device.files.Write(device.DataFolder() / "preferences", sound + damage);
    preferences.Reload();
    EXPECT_EQ(preferences.GetInt("a"), 1);
    EXPECT_FALSE(preferences.Has("b")) << damage;
  }
}

TEST_F(PlatformTest, ADamagedPreferencesFileLosesOnlyItsBadLinesAndTakesThemFromTheOneBeforeIt) {
  ExpectError("The preferences file");
  Preferences& preferences = device.preferences;
  const std::filesystem::path current = device.DataFolder() / "preferences";
  const std::filesystem::path previous = current.string() + ".previous";
  const auto write = [&](int a, const std::string& b, int c) {
    preferences.SetInt("a", a);
    preferences.SetString("b", b);
    preferences.SetInt("c", c);
    ASSERT_TRUE(preferences.Flush());
    // What a flush has put in place is in both generations, so that damage to either costs none of it.
    ASSERT_EQ(ReadFile(previous), ReadFile(current));
  };
  write(1, "one", 3);
  // As a flush that was cut short between its two writes leaves the one before it.
  const std::string before = ReadFile(current).value();
  write(2, "two", 4);
  const std::string whole = ReadFile(current).value();
  const std::string count = "#8f68bb8e entries 3\n";
  // Fixes the format byte for byte. Each line starts with its sum; "1:a=2" is a key of one byte
  // with a number, and "1:b=3:two" one with a text of three bytes.
  ASSERT_EQ(whole, count + "#2edfc6c7 1:a=2\n#f81f4fd2 1:b=3:two\n#c438b79c 1:c=4\n");
  ASSERT_EQ(before, count + "#b7d6977d 1:a=1\n#93b94345 1:b=3:one\n#5a5c223f 1:c=3\n");
  // Looks for "d" too, as one case turns the key "b" into it, and an entry made up by damage must
  // not turn up.
  const auto kept = [&] {
    std::map<std::string, Preferences::Entry> entries;
    for (const char* key : {"a", "b", "c", "d"}) {
      if (const Preferences::Entry* entry = preferences.Find(key)) entries.emplace(key, *entry);
    }
    return entries;
  };
  // The first byte of the first entry's line.
  const auto firstByteX = [&](std::string bytes) { return bytes.replace(count.size(), 1, "x"); };
  // Works on a copy, so the cases do not add up. A text that is not found makes replace throw, so
  // a case cannot pass by damaging nothing.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    return std::string(whole).replace(whole.find(from), from.size(), to);
  };
  const auto without = [](std::string bytes, const std::string& line) {
    return bytes.erase(bytes.find(line), line.size());
  };
  // A sound older file of two entries, with a count and a sum to match, so that a missing "a" is
  // not damage in itself.
  const std::string withoutA = "#f86f8b18 entries 2\n#93b94345 1:b=3:one\n#5a5c223f 1:c=3\n";

  // A file without a value is not written at all. The last field is a part of the message that
  // must be logged once.
  struct Case {
    const char* damage;
    std::optional<std::string> current, previous;
    std::map<std::string, Preferences::Entry> expected;
    const char* told;
  };
  // The two generations differ in each value, so the result tells where an entry came from: the
  // newer holds 2, "two" and 4, the older 1, "one" and 3. With the first byte of the line of "a"
  // broken, "a" comes back as 1, while "b" and "c" stay "two" and 4.
  const Case cases[] = {
      {"first byte",
       firstByteX(whole),
       before,
       {{"a", 1}, {"b", "two"}, {"c", 4}},
       "renamed to preferences.damaged1, and what it lost comes from the one before it, preferences.previous."},
      {"cut", whole.substr(0, whole.size() - 3), before, {{"a", 2}, {"b", "two"}, {"c", 3}}, "(a line cannot be read)"},
      {"flipped in a line", replaced("=3:two", "<3:two"), before, {{"a", 2}, {"b", "one"}, {"c", 4}}, "comes from the"},
      // Damage that still reads, in a key, a text, a number and a sum.
      {"a key that still reads", replaced("1:b=", "1:d="), before, {{"a", 2}, {"b", "one"}, {"c", 4}}, "comes from"},
      {"a text that still reads", replaced(":two", ":twp"), before, {{"a", 2}, {"b", "one"}, {"c", 4}}, "comes from"},
      {"a number that still reads", replaced("1:c=4", "1:c=5"), before, {{"a", 2}, {"b", "two"}, {"c", 3}}, "comes"},
      {"a sum", replaced("#2edfc6c7", "#2edfc6c8"), before, {{"a", 1}, {"b", "two"}, {"c", 4}}, "comes from the"},
      {"with none before",
       firstByteX(whole),
       std::nullopt,
       {{"b", "two"}, {"c", 4}},
       "There is none before it, preferences.previous, and what could not be read is lost: \"a\"."},
      {"not in the one before",
       firstByteX(whole),
       withoutA,
       {{"b", "two"}, {"c", 4}},
       "preferences.previous, but for what that one does not hold, which is lost: \"a\"."},
      {"a key not in the one before",
       replaced("1:a=2", "9:a=2"),
       withoutA,
       {{"b", "two"}, {"c", 4}},
       "which is lost: an entry whose key cannot be read."},
      {"the count", replaced("entries 3", "entries 4"), before, {{"a", 2}, {"b", "two"}, {"c", 4}}, "comes from the"},
      {"a line lost whole",
       without(whole, "#f81f4fd2 1:b=3:two\n"),
       before,
       {{"a", 2}, {"b", "one"}, {"c", 4}},
       "(a line is missing). It was renamed to preferences.damaged1, and what it lost comes from the one before it, "
       "preferences.previous."},
      {"a line lost whole, not in the one before",
       without(whole, "#2edfc6c7 1:a=2\n"),
       withoutA,
       {{"b", "two"}, {"c", 4}},
       "(a line is missing). It was renamed to preferences.damaged1, and what it lost comes from "
       "the one before it, preferences.previous, but for what that one does not hold, which is lost: an entry whose "
       "key "
       "cannot be read."},
      {"both",
       firstByteX(whole),
       firstByteX(before),
       {{"b", "two"}, {"c", 4}},
       "preferences.previous, is damaged too (a line cannot be read) and was renamed to preferences.previous.damaged1; "
       "what neither holds is lost: \"a\"."},
      {"missing", std::nullopt, before, {{"a", 1}, {"b", "one"}, {"c", 3}}, "is missing, and what it lost comes"},
      // As a phone that loses power right after the file was made can leave it.
      {"empty",
       "",
       before,
       {{"a", 1}, {"b", "one"}, {"c", 3}},
       "(it is empty). It was renamed to preferences.damaged1, and what it lost comes from the one before it"},
      {"without the count",
       without(whole, count),
       before,
       {{"a", 2}, {"b", "two"}, {"c", 4}},
       "(the line that counts the entries is missing). It was renamed to preferences.damaged1, and what it lost comes"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    // Both go first, since the reload before has written them again and a case may want one to be
    // absent.
    std::filesystem::remove(current);
    std::filesystem::remove(previous);
    if (damaged.current) device.files.Write(current, *damaged.current);
    if (damaged.previous) device.files.Write(previous, *damaged.previous);
    // Several cases share a message, so the count before the reload is taken and one more is
    // expected.
    const int told = LogCount(damaged.told);

    preferences.Reload();
    EXPECT_EQ(LogCount(damaged.told), told + 1);
    EXPECT_EQ(kept(), damaged.expected);
    // What was set aside is the damaged file, byte for byte. For the case in which it is missing
    // both sides are empty, so nothing may have been set aside.
    EXPECT_EQ(ReadFile(current.string() + ".damaged1"), damaged.current);

    // What was recovered is back in place, whole, in both generations.
    const int errors = LogCount("The preferences file");
    // A second reload must find nothing to report, or each start would repair the same file again.
    preferences.Reload();
    EXPECT_EQ(LogCount("The preferences file"), errors);
    EXPECT_EQ(kept(), damaged.expected);
    EXPECT_EQ(ReadFile(previous), ReadFile(current));
    // Removed so that the next case gets the number 1 again, which its message and the check above
    // count on.
    for (const char* aside : {"preferences.damaged1", "preferences.previous.damaged1"}) {
      std::filesystem::remove(device.DataFolder() / aside);
    }
  }

  // A file written before lines had a sum reads as it stands.
  std::filesystem::remove(previous);
  // No line has a sum here, and so the missing count is no damage. In the case "without the count"
  // the entries had sums, and there it was.
  device.files.Write(current, "1:a=7\n1:b=3:old\n");
  const int errors = LogCount("The preferences file");
  preferences.Reload();
  EXPECT_EQ(LogCount("The preferences file"), errors);
  EXPECT_EQ(kept(), (std::map<std::string, Preferences::Entry>{{"a", 7}, {"b", "old"}}));
}

TEST_F(PlatformTest, EveryDamageOfOneByteOrCutOfAPreferencesFileIsMadeGoodAndNamesNoLoss) {
  ExpectError("The preferences file");
  Preferences& preferences = device.preferences;
  const std::filesystem::path current = device.DataFolder() / "preferences";
  const std::filesystem::path previous = PreviousOf(current);
  // The text of "store" holds a line end followed by what looks like a line of count. A reader
  // that splits at line ends before it looks at lengths would take it for one.
  const std::map<std::string, Preferences::Entry> whole = {
      {"consent", 1}, {"language", "de"}, {"store", std::string(40, 'Q') + "==\n#1 entries 2"}, {"z", -7}};
  for (const auto& [key, value] : whole) {
    std::holds_alternative<int>(value) ? preferences.SetInt(key, std::get<int>(value))
                                       : preferences.SetString(key, std::get<std::string>(value));
  }
  ASSERT_TRUE(preferences.Flush());
  const std::string bytes = ReadFile(current).value();
  const auto kept = [&] {
    std::map<std::string, Preferences::Entry> entries;
    for (const auto& [key, value] : whole) {
      if (const Preferences::Entry* entry = preferences.Find(key)) entries.emplace(key, *entry);
    }
    return entries;
  };

  // Each byte inverted, turned into an end of line, which breaks its line in two, and into the next byte; and the
  // file cut at every length, an empty file among them.
  std::vector<std::pair<std::string, std::string>> damaged;
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (const char into : {static_cast<char>(~bytes[at]), '\n', static_cast<char>(bytes[at] + 1)}) {
      // A line end turned into a line end changes nothing, and an undamaged file would not be
      // reported.
      if (into == bytes[at]) continue;
      damaged.emplace_back(fmt::format("byte {} into {:#04x}", at, into), bytes);
      damaged.back().second[at] = into;
    }
    damaged.emplace_back(fmt::format("cut to {} bytes", at), bytes.substr(0, at));
  }
  // The full stop at the end matters: where something is lost the message goes on with ", but for
  // what that one does not hold", and would not match.
  const std::string told = "and what it lost comes from the one before it, preferences.previous.";
  for (const auto& [damage, text] : damaged) {
    SCOPED_TRACE(damage);
    device.files.Write(current, text);
    // Written again for each case, as the reload before it replaced both files.
    device.files.Write(previous, bytes);
    const int toldBefore = LogCount(told);
    preferences.Reload();
    ASSERT_EQ(kept(), whole);
    ASSERT_EQ(LogCount(told), toldBefore + 1) << "and no loss named";
  }
}

TEST(ChecksumTest, Crc32GivesTheKnownSums) {
  std::string counting;
  // 256 * 37 is 9472 bytes, with each byte value 37 times. Those from 128 up are negative where
  // char is signed, and must still be summed as bytes.
  for (int i = 0; i < 256 * 37; ++i) counting += static_cast<char>(i % 256);
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xcbf43926u);
  EXPECT_EQ(Crc32(counting), 0x97ac7cf5u);
}

TEST_F(PlatformTest, TheSimulatedCalendarFollowsFramesAndJumps) {
  device.calendar.simulatedZone = TimeSpan::FromSeconds(-2 * 3600);
  RunFor(1.5);
  Drive("clock +86400");
  // The calendar starts at noon on the 6th: a day and 1.5 seconds later it reads 12:00:01, with
  // the half second cut off, and the zone two hours behind gives 10:00:01.
  EXPECT_EQ(FormatDate(device.UtcNow()), "2025-01-07 12:00:01");
  EXPECT_EQ(FormatDate(device.LocalNow()), "2025-01-07 10:00:01");
}

TEST_F(PlatformTest, TheCalendarTellsOfJumpsEitherWayAndReadsWithoutThemForWaits) {
  Calendar calendar(true);
  const TimeSpan frame = TimeSpan::FromSeconds(1.0 / 60);
  EXPECT_TRUE(calendar.TakeJump().IsNone()) << "a first look";
  struct Case {
    double passed;  ///< Seconds that the time since boot moves on, as in a frame or a sleep.
    double moved;   ///< Seconds that the calendar is set by beside them.
    // Seconds that TakeJump must report, zero where the move is taken for time that passed.
    double jump;
  };
  // Half a second either way is too little for a jump, 90 seconds is one. Eight hours of sleep are
  // none, because the time since boot moves with the calendar; if it is also set back by an hour,
  // only that hour counts.
  for (const auto [passed, moved, jump] : {Case{0, 0, 0}, Case{0, 0.5, 0}, Case{0, -0.5, 0}, Case{0, -90, -90},
                                           Case{0, 90, 90}, Case{28800, 0, 0}, Case{28800, -3600, -3600}}) {
    const DateTime waitNow = calendar.WaitNow(Zone::Utc);
    calendar.Advance(frame + TimeSpan::FromSeconds(passed));
    calendar.Move(TimeSpan::FromSeconds(moved));
    const ClockJump seen = calendar.TakeJump();
    EXPECT_EQ(seen.utc, TimeSpan::FromSeconds(jump)) << passed << " " << moved;
    EXPECT_EQ(seen.local, seen.utc) << moved;
    EXPECT_EQ(seen.IsNone(), jump == 0) << moved;
    // Waits follow the calendar without its jumps. With 28800 passed and 3600 set back they move
    // on by the frame and 28800; with a move of 0.5 that is no jump, they move by that too.
    EXPECT_EQ(calendar.WaitNow(Zone::Utc) - waitNow, frame + TimeSpan::FromSeconds(passed + moved - jump)) << moved;
  }
  // Back from the background: a calendar that moved on further than the time that passed is time that passed too, and
  // one that moved less a set-back by the difference, a sleep among the time that passed.
  for (const auto [passed, moved, jump] : {Case{0, 3600, 0}, Case{0, -3600, -3600}, Case{28800, -86400, -86400}}) {
    // Holds for the next TakeJump only, so it is asked for in each round, before the look it is
    // meant for.
    calendar.TakeNextForwardAsTime();
    calendar.Advance(TimeSpan::FromSeconds(passed));
    calendar.Move(TimeSpan::FromSeconds(moved));
    EXPECT_EQ(calendar.TakeJump().utc, TimeSpan::FromSeconds(jump)) << passed << " " << moved;
  }
  calendar.Move(TimeSpan::FromSeconds(3600));
  EXPECT_EQ(calendar.TakeJump().utc, TimeSpan::FromSeconds(3600)) << "only the look after the background";
  calendar.Move(TimeSpan::FromDays(-1));
  // Takes the calendar as it now stands for the start, so the day just set back is neither
  // reported nor added to the total.
  calendar.ForgetJumps();
  EXPECT_TRUE(calendar.TakeJump().IsNone()) << "what a new run has not seen";
  // The first loop adds -90, 90 and -3600, the second -3600 and -86400, and the single hour 3600,
  // which makes -90000. The day that was forgotten is not in it.
  EXPECT_EQ(calendar.jumped.utc, TimeSpan::FromSeconds(-3600 - 86400 + 3600 - 3600)) << "the jumps before it are kept";
}

TEST_F(PlatformTest, TheCalendarHoldsOnlyTotalsThatLeaveWaitsWithinItsYears) {
  Calendar calendar(true);
  const TimeSpan toYear1 = calendar.UtcNow() - DateTime();
  const TimeSpan toYear10000 = DateTime{DateTime::kYear10000Ticks} - calendar.UtcNow();
  const TimeSpan tick{1};
  const auto both = [](TimeSpan span) { return ClockJump{span, span}; };
  // Waits read the calendar less the total. A total as long as the time since year 1 puts them at
  // its very start, which still holds, and one tick more puts them before it.
  EXPECT_TRUE(calendar.Holds(both(toYear1)));
  EXPECT_FALSE(calendar.Holds(both(toYear1 + tick)));
  // A negative total puts waits ahead of the calendar. The last one allowed leaves them one tick
  // before the year 10000, since that year itself is out of range.
  EXPECT_TRUE(calendar.Holds(both(TimeSpan() - toYear10000 + tick)));
  EXPECT_FALSE(calendar.Holds(both(TimeSpan() - toYear10000)));
  EXPECT_FALSE(calendar.Holds({TimeSpan(), toYear1 + tick})) << "local time alone";
  // The smallest value has no positive counterpart, so a check that negates it or subtracts it
  // carelessly would overflow and might accept it.
  for (const int64_t extreme : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    EXPECT_FALSE(calendar.Holds(both({extreme}))) << extreme;
  }

  // Seen in a run, a jump that takes the sum past what a span holds leaves it beyond the calendar, not wrapped round.
  calendar.jumped = both({std::numeric_limits<int64_t>::max() - 10});
  // A first look reports nothing and only sets where the calendar stands. The minute moved after
  // it is then a jump, far longer than the ten ticks of room left in the total.
  calendar.TakeJump();
  calendar.Move(TimeSpan::FromSeconds(60));
  calendar.TakeJump();
  EXPECT_EQ(calendar.jumped, both({std::numeric_limits<int64_t>::max()}));
}

TEST_F(PlatformTest, TheDeviceKeepsTheClocksJumpsAtOnceAndForgetsOnesItCannotRead) {
  Launch();
  // A frame runs after each change, so that the two jumps are seen one by one: -86400 and 3600 add
  // up to -82800.
  Drive("frames 1\nclock -86400\nframes 1\nclock +3600\nframes 1");
  const ClockJump jumped{TimeSpan::FromSeconds(-82800), TimeSpan::FromSeconds(-82800)};
  const DateTime waitNow = device.calendar.WaitNow(Zone::Local);
  EXPECT_EQ(device.calendar.jumped, jumped);
  Drive("kill");
  EXPECT_EQ(device.calendar.jumped, jumped) << "flushed as it was seen";
  // Waits go on across the kill from where they were, with the hours of the jumps left out on both
  // sides.
  EXPECT_LT(device.calendar.WaitNow(Zone::Local) - waitNow, TimeSpan::FromSeconds(1));

  struct Case {
    std::string kept;
    const char* damage;
  };
  const char* const unread = "The clock's jumps in the preferences cannot be read";
  const char* const beyond = "The clock's jumps add up beyond the calendar";
  // The text must be two whole numbers with one space between them and nothing around them. The
  // last three cases can be read, but put the waits for UTC, for local time or for both outside
  // the calendar's years.
  for (const auto& [damaged, damage] :
       {Case{"", unread}, Case{"12", unread}, Case{"12 ", unread}, Case{"12 x", unread}, Case{" 12 3", unread},
        Case{"12 3 4", unread}, Case{"99999999999999999999 1", unread},
        Case{"-9223372036854775807 -9223372036854775807", beyond}, Case{"0 9223372036854775807", beyond},
        Case{"-3155378976000000000 0", beyond}}) {
    device.preferences.SetString("clockJumps", damaged);
    // Flushed by hand, because a kill drops what was only set.
    device.preferences.Flush();
    const int warnings = LogCount(damage);
    Drive("kill");
    EXPECT_EQ(device.calendar.jumped, ClockJump()) << damaged;
    // The bool adds one for each text that is not empty. An empty one counts as no total kept, so
    // it brings no warning and is left as it is, while the others are replaced by "0 0".
    EXPECT_EQ(LogCount(damage), warnings + !damaged.empty()) << damaged;
    EXPECT_EQ(device.preferences.GetString("clockJumps"), damaged.empty() ? "" : "0 0") << "started again";
  }
}

TEST_F(PlatformTest, TheDeviceStartsAgainATotalOfJumpsThatWouldReachBeyondTheCalendar) {
  Launch();
  // Waits read an hour before the year 10000, and a clock set on in the background is time that passed.
  const DateTime end{DateTime::kYear10000Ticks};
  const TimeSpan hour = TimeSpan::FromSeconds(3600);
  // Waits read now less this total, which comes to one hour before the year 10000. The two hours
  // that pass in the background are no jump, so they would take the waits an hour beyond it, and
  // the total starts again from zero.
  device.calendar.jumped = {device.UtcNow() - (end - hour), device.LocalNow() - (end - hour)};
  Drive("frames 1\npause\nclock +7200\nresume\nframes 1");
  EXPECT_EQ(LogCount("The clock's jumps add up beyond the calendar"), 1);
  EXPECT_EQ(device.calendar.jumped, ClockJump());
  EXPECT_EQ(device.preferences.GetString("clockJumps"), "0 0");
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAreOpened) {
  // The first address must arrive unchanged, with its shell characters. A local file, a text that
  // a command would read as an option and an empty one are dropped without an error.
  for (const char* url : {"https://a.test/?q=$(x)", "market://details?id=a", "file:///etc/passwd", "--help", ""}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.openedUrls, ElementsAre("https://a.test/?q=$(x)", "market://details?id=a"));
}

TEST_F(PlatformTest, HttpFetchesWithinItsLimits) {
  LoopbackServer server;
  device.files.Write(file, "private");
  const std::string page = server.Serve("/page", {"hello"});
  EXPECT_EQ(Fetch({server.Serve("/moved", {.status = 302, .location = page})}).body, "hello");
  EXPECT_EQ(Fetch({server.Url("/absent")}).error, "HTTP 404");
  // The page has five bytes, one more than allowed.
  EXPECT_THAT(Fetch({.url = page, .maxBytes = 4}).error, HasSubstr("too large"));
  // The server holds this answer back, so the request can end only by its limit of 0.2 seconds.
  EXPECT_THAT(Fetch({server.Serve("/never", {.isHeld = true}), 0.2}).error, HasSubstr("timeout"));

  const std::string local = "file://" + file.string();
  // The second address is an HTTP one that redirects to the file, so checking only the address
  // first asked for would not do. An empty body shows that the file's content did not come
  // through.
  for (const std::string& url : {local, server.Serve("/trap", {.status = 302, .location = local})}) {
    const HttpResponse refused = Fetch({url});
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.body, "");
  }
  Drive("network off");
  // The same page was served before, so the failure comes from the network being off.
  EXPECT_FALSE(Fetch({page}).Succeeded());
}

TEST(LocaleTest, TheDecimalSeparatorFollowsTheLocale) {
  // The country goes before the language: "de" has a comma but de_CH a point, and en_ZA a comma
  // where en_US has a point. A hyphen works like an underscore, and an encoding or a modifier
  // after the name is ignored.
  const std::pair<const char*, const char*> cases[] = {
      {"", "."},      {"en_US", "."}, {"de_DE", ","}, {"de-AT", ","},       {"de", ","},
      {"de_CH", "."}, {"pt_BR", ","}, {"es_MX", "."}, {"fr_FR.UTF-8", ","}, {"ja_JP", "."},
      {"C", "."},     {"en_ZA", ","}, {"ru_RU", ","}, {"it_IT@euro", ","}};
  for (const auto& [locale, separator] : cases) EXPECT_EQ(Platform::DecimalSeparator(locale), separator) << locale;
}

TEST(LocaleTest, TheNumericLocaleIsTheFirstOfItsVariablesThatIsSet) {
  // The order is LC_ALL, LC_NUMERIC, LANG, and an empty variable counts as one that is not set.
  // "C" and "POSIX" are set, though, so they win over the later ones and give an empty name.
  const struct {
    const char *all, *numeric, *lang, *locale;
  } cases[] = {
      {nullptr, nullptr, nullptr, ""},      {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
      {nullptr, "fr_FR", "de_DE", "fr_FR"}, {"C.UTF-8", "fr_FR", "de_DE", ""},
      {"", "", "pt_BR.UTF-8@x", "pt_BR"},   {"POSIX", nullptr, nullptr, ""},
  };
  const auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  // Keeps copies, as the pointer from getenv may no longer be good after a setenv. They are put
  // back at the end, since the environment belongs to the whole process and later tests would see
  // the change.
  std::vector<std::pair<const char*, std::optional<std::string>>> before;
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    before.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  for (const auto& [all, numeric, lang, locale] : cases) {
    put("LC_ALL", all);
    put("LC_NUMERIC", numeric);
    put("LANG", lang);
    EXPECT_EQ(Platform::NumericLocale(), locale) << (lang ? lang : "-");
  }
  for (const auto& [name, value] : before) put(name, value ? value->c_str() : nullptr);
}

TEST_F(PlatformTest, HttpsAcceptsOnlyACertificateForItsAddressFromATrustedAuthority) {
  const auto authority = TestCertificate::Authority("Kestrum Test Authority");
  const auto stranger = TestCertificate::Authority("Stranger");
  const std::filesystem::path folder = device.DataFolder() / "tls";
  // Replaces a file of the same name, so the server's certificate and key can be written anew for
  // each case.
  const auto written = [&](const std::string& name, const std::string& pem) {
    device.files.Write(folder / name, pem);
    return folder / name;
  };
  const std::string trusted = written("authority.pem", authority.certificate);
  const std::string untrusted = written("stranger.pem", stranger.certificate);

  // The last row is the one that is accepted. Rows two to five each differ from it in one thing:
  // who signed, which authorities are trusted (twice), and the address in the certificate.
  const struct {
    const char* what;
    TestCertificate shown;
    std::string trustedAuthorities;
    bool isAccepted;
  } cases[] = {
      {"self-signed, with the system's authorities", TestCertificate::SelfSigned("127.0.0.1"), "", false},
      {"self-signed, with the test's authority", TestCertificate::SelfSigned("127.0.0.1"), trusted, false},
      {"from the test's authority, with the system's", authority.Issue("127.0.0.1"), "", false},
      {"from another authority", authority.Issue("127.0.0.1"), untrusted, false},
      {"for another address", authority.Issue("192.0.2.1"), trusted, false},
      {"for this address, from the trusted authority", authority.Issue("127.0.0.1"), trusted, true},
  };
  for (const auto& [what, shown, trustedAuthorities, isAccepted] : cases) {
    SCOPED_TRACE(what);
    LoopbackServer server(LoopbackServer::Tls{written("server.pem", shown.certificate), written("key.pem", shown.key)});
    device.http.trustedAuthorities = trustedAuthorities;
    const HttpResponse answer = Fetch({server.Serve("/page", {"hello"})});
    EXPECT_EQ(answer.Succeeded(), isAccepted) << answer.error;
    if (!isAccepted) {
      // Asks for the reason too, or a server that could not be reached would pass for a
      // certificate refused.
      EXPECT_THAT(answer.error, HasSubstr("peer certificate"));
    }
    EXPECT_EQ(answer.body, isAccepted ? "hello" : "");
    // A refused certificate ends the connection before the request is sent, so the server must
    // have counted none.
    EXPECT_EQ(server.RequestCount("/page"), isAccepted ? 1 : 0);
  }
}

TEST(HashTest, Md5GivesTheKnownAnswersAcrossTheEdgesOfItsBlocks) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  // MD5 works on blocks of 64 bytes and adds at least one byte of padding and eight of length. 55
  // bytes still fit into one block, as 55 + 1 + 8 = 64, and 56 need a second; 63, 64 and 65 lie
  // around the end of the block itself.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {everyByte, "e2c865db4162bed963bfaa9ef6ac18f0"},
  };
  for (const auto& [bytes, sum] : cases) EXPECT_EQ(Md5Text(bytes), sum) << bytes.size() << " bytes";
}

TEST(SerializationTest, BinaryKeepsEveryKindAndTheOrderOfKeys) {
  // The two -3 and the two 0.5 differ only in width, which must survive. "z" stands before "a" to
  // show that keys are not sorted, and the text holds a zero byte and one that is not UTF-8.
  const Value value = Value::Map{{"z", Value::List{{}, true, -3, int64_t{-3}, 0.5f, 0.5, "a\0\xff"s}},
                                 {"date", DateTime{DateTime::kUnixEpochTicks}},
                                 {"span", TimeSpan{-5}},
                                 {"a", Value::Map{}}};
  const std::string bytes = ToBinary(value);
  EXPECT_EQ(FromBinary(bytes), value);
  EXPECT_EQ(FromBinary(bytes + "\0\0"s, Trailing::Ignored), value);
  EXPECT_THROW(FromBinary(bytes + "\0"s), ValueError);
  // Data cut at any length must be refused, not read as a shorter value.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(FromBinary(bytes.substr(0, length)), ValueError);
  }
}

TEST(SerializationTest, JsonKeepsOrderAndPicksWidths) {
  const std::string text = R"({"z":[1,5000000000,0.5,null],"a":"é"})";
  // 1 fits into 32 bits and stays there, while 5000000000 does not and becomes a 64-bit number.
  EXPECT_EQ(FromJson(text), Value(Value::Map{{"z", Value::List{1, int64_t{5'000'000'000}, 0.5, {}}}, {"a", "é"}}));
  EXPECT_EQ(ToJson(FromJson(text)), text);
  // A float is written with the digits that a float needs. Widened to a double first, it would
  // come out as 0.10000000149 and so on.
  EXPECT_EQ(ToJson(0.1f), "0.1");
}

TEST(SerializationTest, HostileInputIsRefused) {
  // Eight equal bytes make the same huge number in either byte order. A reader that made room for
  // such a count before checking it against the bytes left would run out of memory.
  const std::string hugeCount(8, '\x7f');
  for (const std::string& bytes :
       {std::string(1 << 20, '\x81'), std::string(1 << 20, '\x7f'), std::string(1 << 20, '\xc6'), "\x9b" + hugeCount,
        "\x7b" + hugeCount, "\x41L"s, "\xa1\x01\x01"s}) {
    EXPECT_THROW(FromBinary(bytes), ValueError);
  }
  // A million open brackets would use up the stack of a reader that calls itself for each level
  // without a limit. The others are no text at all, a map cut short, a number beyond a double and
  // a byte that is not UTF-8.
  for (const std::string& text : {std::string(1 << 20, '['), ""s, "{\"a\":"s, "1e999"s, "\"\xff\""s}) {
    EXPECT_THROW(FromJson(text), ValueError);
  }
}

/// `value` held at `path` below a map or a list: {"wallet": [VALUE]} for "wallet/0".
Value HeldAt(Value value, const std::vector<std::string>& path) {
  // Goes from the last key to the first, because the innermost container has to exist before the
  // one around it. "0" makes a list of one element, so no other index can be built.
  for (auto key = path.rbegin(); key != path.rend(); ++key) {
    value = *key == "0" ? Value(Value::List{std::move(value)}) : Value(Value::Map{{*key, std::move(value)}});
  }
  return value;
}

// The depth counts the lists, the empty innermost one among them: Nested(1) is a single empty
// list. With the three containers of its path Nested(61) makes 64 levels, the most that is
// written, and Nested(62) makes 65.
Value Nested(size_t depth) {
  Value value = Value::List{};
  for (size_t i = 1; i < depth; ++i) value = Value::List{std::move(value)};
  return value;
}

// The keys are the numbers from 0 as text, so they are distinct and the map has exactly `count` of
// them.
Value::Map ManyKeys(size_t count) {
  Value::Map map;
  for (size_t i = 0; i < count; ++i) map[fmt::format("{}", i)] = int32_t(i);
  return map;
}

TEST(SerializationTest, NoWriterWritesWhatItsReaderRefuses) {
  struct Case {
    Value value;
    const char* refused;  ///< Empty where both formats write and read it back.
    // Set where only the binary writer refuses the value and the text one takes it.
    bool isBinaryOnly = false;
  };
  // The last date that the binary format takes, one tick below 2 to the power of 62.
  const DateTime latest{(int64_t{1} << 62) - 1};
  const Case cases[] = {
      {latest, ""},
      {DateTime{latest.ticks + 1}, "a date is out of range", true},
      {DateTime{-1}, "a date is out of range", true},
      // Below the three containers of its path.
      {Nested(61), ""},
      {Nested(62), "the data is nested too deep"},
      {ManyKeys(10'000), ""},
      {ManyKeys(10'001), "a map has too many keys"},
  };
  for (const auto& [leaf, refused, isBinaryOnly] : cases) {
    const Value value = HeldAt(leaf, {"wallet", "0", "end"});
    // The message must also say where the value lies, so that it can be found in a large save.
    const std::string named = fmt::format("{} at wallet/0/end", refused);
    if (!*refused) {
      EXPECT_EQ(FromBinary(ToBinary(value)), value);
      // Only checked to be readable, not equal: a date becomes text in JSON and does not come back
      // as a date.
      EXPECT_NO_THROW(FromJson(ToJson(value)));
      continue;
    }
    // Takes the writer as a plain function, so both formats go through the same check. A write
    // that returns is a failure in itself, since its output could not be read back.
    const auto expectRefused = [&](std::string (*write)(const Value&), const char* format) {
      try {
        write(value);
        ADD_FAILURE() << refused << ": written as " << format;
      } catch (const ValueError& error) {
        EXPECT_THAT(error.what(), HasSubstr(named)) << format;
      }
    };
    expectRefused(ToBinary, "binary");
    if (isBinaryOnly) {
      EXPECT_NO_THROW(FromJson(ToJson(value))) << "text holds any date";
    } else {
      expectRefused(ToJson, "text");
    }
  }
}

}  // namespace
}  // namespace Platform
