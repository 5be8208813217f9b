/*
 * Breaks the game's storage on purpose and checks what the next start finds: a save cut short, a
 * process killed at a chosen step of a write, a file-size limit that makes writes fail, a second
 * process on the same data folder. The fixture writes one number to four stores, and
 * AfterPowerLoss restarts the game and reads them back, so one comparison of arrays tells the old
 * state from the new. The killing happens in the child processes of death tests, which share the
 * disk with the test but not its memory.
 */
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <set>

#include "app/Game.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "framework/currency/Currency.h"
#include "sdk/core/localization/Vantrel.h"
#include "sdk/core/store/Kobbin.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using OrvalleGames::KobbinModule::Kobbin;
using OrvalleGames::Localization::DefaultLocalizeService;
using OrvalleGames::Localization::Vantrel;
using WriteStep = Platform::FileWriter::Step;

/// Keeps one number in each of the four places where the game keeps things.
class FaultsTest : public GameTest {
 protected:
  using Numbers = std::array<int, 4>;

  static Numbers All(int number) { return {number, number, number, number}; }

  // One action for each store, in the order in which AfterPowerLoss reads them back. They are
  // returned unrun so that a death test can give each its own child. With 100 in cash,
  // WritesOf(200) drives `earn 100`; with 200 already there, it raises onSave, so a save is
  // written either way.
  std::array<Action, 4> WritesOf(int number) {
    // The cash only grows here; `earn` takes 1 or more, and saves as a reward does.
    return {[=, this] { Drive(number == Cash() ? "raise onSave" : fmt::format("earn {}", number - Cash())); },
            [=] {
              TheDevice().preferences.SetInt("number", number);
              TheDevice().preferences.Flush();
            },
            [=] { Kobbin::Preferences("store", {}, true)->Set("number", number); },
            [=] { Kobbin::PersistentPath("store", {}, true)->Set("number", number); }};
  }
  void WriteAll(int number) {
    for (const Action& write : WritesOf(number)) write();
  }

  Numbers AfterPowerLoss() {
    Drive("kill\nadvance");
    return {Cash(), TheDevice().preferences.GetInt("number"), Kobbin::Preferences("store")->Get<int>("number"),
            Kobbin::PersistentPath("store")->Get<int>("number")};
  }

  int Cash() {
    return GetAsset<CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested")
        .RaiseEvent(&GetAsset<CurrencyTypeSO>("cash"));
  }
};

TEST_F(FaultsTest, ACutSaveGivesWayToTheOneBeforeItAndThePlayerIsTold) {
  ExpectError("is damaged");
  Drive("advance\nplay skilled\nadvance\nraise onSave");
  const auto levelIndex = [this] { return GetAsset<IntReturnEventChannelSO>("onLevelIndexRequested").RaiseEvent(); };
  const int level = levelIndex();
  const int cash = Cash();
  ASSERT_GE(level, 1);
  Drive("earn 100");  // which saves, as a reward does

  const std::filesystem::path save = TheDevice().DataFolder() / "Xsave";
  // Growing a file with resize_file pads it with zeros, so a save shorter than this would be
  // lengthened and not cut.
  ASSERT_GT(std::filesystem::file_size(save), 1500);
  std::filesystem::resize_file(save, 1500);
  Drive("kill\nadvance");
  EXPECT_EQ(levelIndex(), level);
  // The cash was read before `earn 100`, so that 100 is lost with the save that was cut, and the
  // older sum is back.
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(LogCount("renamed to Xsave.damaged1, and the game goes on from the save before it, Xsave.previous"), 1);
}

/// For as long as it exists, the system refuses to let any file grow beyond a few bytes.
class FullDisk {
 public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, so this has to be in place before the limit
  // drops.
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Lowers the soft limit alone: an unprivileged process may raise that again up to the hard
    // one, but could not get a lowered hard limit back.
    const rlimit tiny{40, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // Restores in reverse, so that the tiny limit never meets the earlier handling of the signal.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _limit{};
};

TEST_F(FaultsTest, AProcessKilledAtAnyStepOfAWriteLeavesTheOldStateOrTheNew) {
  Drive("advance");
  using enum WriteStep;
  // SyncFolder has to stay last. It leaves the cash at 200, from which WriteAll(100) would have to
  // earn -100.
  for (const WriteStep fatal : {CreateTemporary, WriteFirstHalf, WriteSecondHalf, Sync, Rename, SyncFolder}) {
    WriteAll(100);
    const auto dieIn = [fatal](const Action& write) {
      TheDevice().preferences.Reload();
      // SIGKILL cannot be caught, so the fatal step never starts, while the steps before it go
      // through.
      TheDevice().files.beforeStep = [fatal](WriteStep step) { return step != fatal || std::raise(SIGKILL); };
      write();
    };
    for (const Action& write : WritesOf(200)) EXPECT_EXIT(dieIn(write), ::testing::KilledBySignal(SIGKILL), "");
    // Rename puts the new file in place: a death before it leaves 100, and a death before
    // SyncFolder, which comes after it, leaves 200. Killing a process loses nothing that the
    // kernel has already taken.
    EXPECT_EQ(AfterPowerLoss(), All(fatal == SyncFolder ? 200 : 100)) << "at step " << static_cast<int>(fatal);
  }
  EXPECT_EQ(LogCount("damaged"), 0);
}

/// The files of the data folder, by their paths inside it.
std::set<std::string> DataFiles() {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TheDevice().DataFolder())) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(TheDevice().DataFolder()).string());
  }
  return files;
}

TEST_F(FaultsTest, WhatAWriteCutShortLeavesBehindIsClearedWhenTheGameStarts) {
  Drive("advance");
  WriteAll(100);
  const std::set<std::string> kept = DataFiles();
  const auto dieIn = [](const Action& write, int dyingWrite) {
    TheDevice().preferences.Reload();
    int writes = 0;
    TheDevice().files.beforeStep = [&](WriteStep step) {
      // The count goes up only at WriteSecondHalf. With dyingWrite 2 the first write makes it 1,
      // which is below 2, and goes on; the second makes it 2 and dies with half its file written.
      return step != WriteStep::WriteSecondHalf || ++writes < dyingWrite || std::raise(SIGKILL);
    };
    write();
  };
  // The save dies in the write of the one before it, which comes second, and then in its own.
  const std::array<Action, 4> writes = WritesOf(200);
  EXPECT_EXIT(dieIn(writes[0], 2), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EXIT(dieIn(writes[0], 1), ::testing::KilledBySignal(SIGKILL), "");
  for (const Action& write : std::span(writes).subspan(1)) {
    EXPECT_EXIT(dieIn(write, 1), ::testing::KilledBySignal(SIGKILL), "");
  }
  std::set<std::string> leftovers;
  std::ranges::set_difference(DataFiles(), kept, std::inserter(leftovers, leftovers.end()));
  ASSERT_THAT(leftovers, ::testing::IsSupersetOf(
                             {"Xsave.kestrum-write", "Xsave.previous.kestrum-write", "preferences.kestrum-write"}));

  Drive("kill\nadvance");
  EXPECT_EQ(DataFiles(), kept) << "only what was left behind is gone";
  EXPECT_EQ(LogCount("left by a write cut short"), std::ssize(leftovers));
}

TEST_F(FaultsTest, ASaveThatWaitsForAStartUpThatNeverEndsIsToldOfOnce) {
  const std::string startUp = "systems/startup.template.yaml";
  // The addition is glued to the end of the shipped template, so its indentation must fit the
  // mapping that is open there. Its command waits 1e9 s, some 31 years.
  AddFile(startUp, Platform::ReadFile(App::DefaultContentFolder() / startUp).value() +
                       "  NeverEnds:\n    TestingLoadCommand: {initialLoadCommandExecuter: root, order: 40, "
                       "timeToWaitInSec: 1e9}\n");
  const std::string told = "A save of Xsave has waited 30 s for the start-up to finish, which has not";
  ExpectError(told);
  Drive("prefs set userConsent 1\nwait 5\nraise onSave\nwait 29.5");
  EXPECT_EQ(LogCount(told), 0);
  // The check above falls 29.5 s after the save was asked for, the one below well past 30 s.
  // Another request and another minute must not repeat the message.
  Drive("wait 1\nraise onSave\nwait 60");
  EXPECT_EQ(LogCount(told), 1);
  EXPECT_EQ(Drive("save")["save"], Value()) << "nothing is saved meanwhile";
}

TEST_F(FaultsTest, OnAFullDiskTheGamePlaysOnAndKeepsItsOldFiles) {
  Drive("advance");
  WriteAll(100);
  ExpectError("cannot write");
  Numbers kept;
  {
    const FullDisk full;
    WriteAll(200);
    Drive("play skilled\nadvance");
    kept = AfterPowerLoss();
  }
  EXPECT_EQ(kept, All(100));

  // The restart brought the cash back to 100, so this earns 200 more.
  WriteAll(300);
  EXPECT_EQ(AfterPowerLoss(), All(300));
}

TEST_F(FaultsTest, OnAFullDiskALanguageIsReadFromTheFileThatShipsWhenItsCopyCannotBeMade) {
  ExpectError("cannot write");
  const auto expectShipped = [this](const char* when) {
    const auto* service = dynamic_cast<const DefaultLocalizeService*>(Vantrel::Instance()->MainService.get());
    ASSERT_TRUE(service);
    EXPECT_EQ(service->TryGet("RatingRate"), "RATE IT") << when;
    EXPECT_EQ(Drive("translate RatingRate")["value"], Value("RATE IT")) << when;
  };
  const std::filesystem::path copy = driver.options.dataFolder / "Languages/en.txt";
  {
    const FullDisk full;
    Drive("advance");
    expectShipped("at a first start");
  }
  Drive("kill\nadvance");
  expectShipped("once there is room");
  ASSERT_EQ(Platform::ReadFile(copy), Platform::ReadFile(TheDevice().ReadOnlyFolder() / "Languages/en.txt"));

  Drive("file cut Languages/en.txt 90");
  {
    const FullDisk full;
    Drive("advance");
    expectShipped("beside a damaged copy");
  }
  Drive("kill\nadvance");
  expectShipped("once the copy is made again");
}

TEST_F(FaultsTest, ASecondCopyOfTheGameIsTurnedAwayBeforeItWritesAnything) {
  Drive("advance");
  WriteAll(100);
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrum");
  const auto runSecondCopy = [&] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The alarm outlives execl, so a second copy that is let in and plays on is killed after 30 s
    // and fails the test instead of hanging it. Should execl fail, it returns, which fails a death
    // test too.
    alarm(30);
    execl(program.c_str(), "kestrum", "--data-dir", TheDevice().DataFolder().c_str(), nullptr);
  };
  EXPECT_EXIT(runSecondCopy(), ::testing::ExitedWithCode(1), "another copy of the game");
  EXPECT_EQ(AfterPowerLoss(), All(100));
}

/// Sets every whole number of a tree, and moves every date as far off as a file can hold.
void SetAllNumbers(Value& value, int number) {
  if (value.If<int>()) value = number;
  if (value.If<DateTime>()) value = DateTime{(int64_t{1} << 62) - 1};
  if (auto* list = value.If<Value::List>()) {
    for (Value& item : *list) SetAllNumbers(item, number);
  }
  if (auto* map = value.If<Value::Map>()) {
    for (auto& [key, entry] : *map) SetAllNumbers(entry, number);
  }
}

TEST_F(FaultsTest, ASaveFullOfExtremeNumbersOverflowsNothing) {
  const char* visitMenu = R"(raise onMainMenuLoad
                             wait 2
                             try-tap StoreTab
                             wait 0.5
                             try-tap ShopTab
                             wait 0.5
                             try-tap SeasonTab
                             wait 0.5)";
  Drive("level 4");
  Drive(visitMenu);
  Value save = Drive("raise onSave\nsave")["save"];
  for (const int extreme : {INT_MIN, INT_MAX}) {
    // The first round turns whole numbers to INT_MIN and they stay whole numbers, so the second
    // finds the same ones to turn to INT_MAX.
    SetAllNumbers(save, extreme);
    TheDevice().files.Write(TheDevice().DataFolder() / "Xsave", ToBinary(save));
    Drive("kill\nadvance\nplay skilled 30\nadvance");
    EXPECT_GE(Cash(), 0);
    Drive(visitMenu);
  }
}

/// Everything that a script's run lets be seen, on a fresh installation.
std::string Outcome(uint64_t seed, const char* draw) {
  Driving::Driver driver({.runtime = {.seed = seed, .screenSize = {135, 240}}});
  driver.echoLog = false;
  std::string seen;
  driver.print = [&](const Value& line) { seen += ToJson(line) + "\n"; };
  // `draw` takes effect in the middle of the fight, and `draw off` follows one play command later,
  // so a drawn run differs from an undrawn one for that stretch alone.
  for (const char* line :
       {"advance", "trace onPlayerShootComplete", "trace onPlayerTakeDamage", "level 2", "play casual 4", draw,
        "play casual 1", "draw off", "play casual", "advance", "monkey 10", "screen", "save"}) {
    const Value answer = driver.Run(line);
    EXPECT_TRUE(answer["ok"].AsBool()) << ToJson(answer);
    driver.print(answer);
  }
  return seen;
}

TEST(DeterminismTest, OneSeedAndOneScriptGiveOneRunWhetherOrNotItIsDrawn) {
  const std::string undrawn = Outcome(5, "draw off");
  EXPECT_EQ(Outcome(5, "draw on"), undrawn);
  // Another seed must give another text, or the equality above could hold for a record that misses
  // what chance decides.
  EXPECT_NE(Outcome(6, "draw off"), undrawn);
}

}  // namespace
}  // namespace Trevanik::Kestrum
