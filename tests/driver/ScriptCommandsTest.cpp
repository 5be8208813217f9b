/*
 * Runs script commands against a driven game and checks what they answer, refuse and leave behind
 * on disk. Drive runs lines in turn and gives an answer, ErrorOf gives the refusal of a line that
 * must fail, and ExpectEach takes rows of a line with a part of its refusal, empty where the line
 * must pass. The game, its clock and its files carry on from one call to the next within a test,
 * so the order of calls and rows is part of what is tested.
 */
#include "engine/serialization/Json.h"
#include "sdk/core/localization/Vantrel.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// What a script can arrange and count on the device and the outside SDKs.
class ScriptCommandsTest : public GameTest {
 protected:
  int64_t Raises(const std::string& channel) { return Drive("raises " + channel)["count"].AsInt64(); }
  std::filesystem::path RemoteFile() const { return driver.device->DataFolder() / "remote-config.json"; }
};

TEST_F(ScriptCommandsTest, RaisesCountsFromTheStartOfTheScriptAcrossRuns) {
  Drive("raise rewardItemEvent [experience, 1]\nraise rewardItemEvent [experience, 2]");
  EXPECT_EQ(Raises("rewardItemEvent"), 2) << "raises before the first `raises` count";
  EXPECT_EQ(Raises("onLevelFail"), 0);

  // Watch opens a new record for the second run but leaves each channel's count, so the 2 from
  // before and the 1 raised here make 3.
  Drive("relaunch\nraise rewardItemEvent [experience, 3]");
  EXPECT_EQ(Raises("rewardItemEvent"), 3);
  // A request channel is found by its name and then turned away because the log does not record
  // it, while an unknown name fails at the lookup; the two messages tell a wrong kind from a wrong
  // spelling.
  EXPECT_THAT(ErrorOf("raises onPlayerItemStackRequested"), ::testing::HasSubstr("is a request channel"));
  EXPECT_THAT(ErrorOf("raises onNothingAtAll"), ::testing::HasSubstr("there is no such channel"));
}

TEST_F(ScriptCommandsTest, EveryCommandThatNamesAChannelRefusesOneThatIsNotThereNamingThoseNearIt) {
  Drive("advance");
  for (const char* command : {"raise", "raises", "until", "trace", "ask"}) {
    EXPECT_EQ(ErrorOf(fmt::format("{} onPlayerKillUnt", command)),
              "there is no such channel as onPlayerKillUnt; near it are onPlayerKillUnit, onPlayerFight")
        << command;
  }
  EXPECT_EQ(ErrorOf("trace zzzzzzzzzzzzzzzzzzzzzzzzzzzz"), "there is no such channel as zzzzzzzzzzzzzzzzzzzzzzzzzzzz");
  EXPECT_THAT(ErrorOf("trace GameInitializeManager.Nothing"), ::testing::HasSubstr("has no event Nothing"));
}

TEST_F(ScriptCommandsTest, ClockAnswersItsMomentToTheMillisecond) {
  // The offsets add up from 12:00:00.000: 0.5 gives .500, and 0.499 more gives .999. The answer is
  // not rounded to the second, so a moment written without a fraction must fail to match at .500.
  // Each `expect` reads the answer of the last `clock`, as an `expect` puts none of its own in the
  // way.
  const Case cases[] = {
      {"clock +0.5", ""},
      {"expect .now == \"2025-01-06 12:00:00.500\"", ""},
      {"expect .now == \"2025-01-06 12:00:00\"", "expect .now"},
      {"clock +0.499", ""},
      {"expect .now == \"2025-01-06 12:00:00.000\"", "expect .now"},
      {"expect .now == \"2025-01-06 12:00:00.999\"", ""},
  };
  ExpectEach(cases);
  // One more millisecond carries .999 over into the next second. The printed line is compared as
  // text, which fixes the order of its keys too.
  EXPECT_EQ(ToJson(Driving::Printed(Drive("clock +0.001"))),
            R"({"cmd":"clock","ok":true,"now":"2025-01-06 12:00:01.000"})");
}

TEST_F(ScriptCommandsTest, ANameThatIsNotThereIsRefusedNamingThoseThatAre) {
  // The remote value goes in before the `advance`, because a running game that has fetched already
  // does not see one that is set later.
  Drive("remote openDebugMenuOnTestDevices true\nadvance\nwait 6");
  // Rows build on each other: `expect .value BEWERTEN` reads what `translate RatingRate de`
  // answered, and the date after it is compared with that same text. German has three of the six
  // English keys, so a refusal has to list those of the language asked for.
  const Case cases[] = {
      {"translate NoSuchKey",
       "NoSuchKey has no text in en; it has RatingTitle, RatingQuestion, RatingRate, RatingLater, RatingNever, "
       "PromoPlay"},
      {"translate RatingRat de", "RatingRat has no text in de; it has RatingTitle, RatingQuestion, RatingRate"},
      {"translate RatingRate de", ""},
      {"expect .value BEWERTEN", ""},
      {"expect .value != \"2025-01-06 12:00:00\"", "expected a text, found a date"},
      {"debug NoSuchCategory", "there is no category NoSuchCategory; there are DataUsageConsentManager, Default, "},
      {"debug Default NoSuchOption",
       "there is no option NoSuchOption in Default; there are Trev-P Interstitial Disabled, Trev-P Rewarded Disabled"},
      {"debug Default", ""},
      {"store set ostrl inventory {items: []}",
       "the game reads no store ostrl; it reads ostrel, Zorrin, Galvoy, Nuvvey, AdjustAnalyticsService, "
       "com.trevanik.kestrum_playerData"},
      {"store ostrl",
       "the game reads no store ostrl; it reads ostrel, Zorrin, Galvoy, Nuvvey, AdjustAnalyticsService, "
       "com.trevanik.kestrum_playerData"},
      {"give noSuchItem 1",
       "there is no item called noSuchItem; the store's inventory has noAds, and the player's enemyPistol, enemyRifle"},
      {"bounty 4", "there is no bounty level 4; there are 1, 2, 3"},
      {"bounty Docks", "there is no bounty level Docks; there are 1, 2, 3"},
      {"store set Nuvvey Scheduled []", "there is no key Scheduled; there are ScheduledNotifications"},
      {"store damage Nuvvey Scheduled []", "there is no key Scheduled; there are ScheduledNotifications"},
      {"store set Nuvvey ScheduledNotifications []", ""},
      {"store Nuvvey", ""},
      {"expect .value {ScheduledNotifications: []}", ""},
      // A preference that is not there has no value to compare.
      {"prefs greeting", ""},
      {"expect .exists false", ""},
      {"expect .value null", "there is no key value; there are cmd, ok, exists"},
      {"prefs set greeting 3", ""},
      {"prefs greeting", ""},
      {"expect .exists true", ""},
      {"expect .value 3", ""},
  };
  ExpectEach(cases);
}

TEST_F(ScriptCommandsTest, SdkPicksCallsByTheirNameAndKeepsTheRest) {
  Drive("advance\nwait 1");
  // Asking for calls takes them out of the journal, so this one must not show up in the wider read
  // below.
  const Value::List events = Drive("sdk firebase.logEvent level_start")["calls"].AsList();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["args"]["parameters"]["level_index"], "1");

  // With no name given, the calls of that prefix come whatever their name. The check that some are
  // left guards the loop, which would pass on an empty list.
  const Value::List rest = Drive("sdk firebase.logEvent")["calls"].AsList();
  EXPECT_THAT(rest, ::testing::Not(::testing::IsEmpty())) << "the other events were kept";
  for (const Value& call : rest) EXPECT_NE(call["args"]["name"], "level_start");
  EXPECT_THAT(ErrorOf("sdk firebase logEvent level_start"), ::testing::HasSubstr("expected `sdk [PREFIX [NAME]]`"));

  // A prefix that no SDK's calls start with, or no call of its SDK, answers no calls of none that it meant: it is
  // refused.
  const Case cases[] = {
      {"sdk firebse.logEvent level_start",
       "no SDK's calls start with firebse.logEvent; the SDKs are firebase, adjust, admost, services, facebook, review, "
       "notifications, max"},
      {"sdk firebse", "no SDK's calls start with firebse"},
      {"sdk firebase.logEvnt",
       "no call of firebase starts with logEvnt; its calls are checkDependencies, setCrashUserId, logEvent"},
      // One that a script sends is never journalled.
      {"sdk adjust.deferredDeeplink",
       "no call of adjust starts with deferredDeeplink; its calls are start, trackEvent"},
      // Nor is a rule that the back end only reads, or a moment that is no call.
      {"sdk max.loadBanner", "no call of max starts with loadBanner"},
      {"sdk max.reward", "no call of max starts with reward"},
      {"sdk adjust.adid", "no call of adjust starts with adid"},
      {"sdk fire", ""},
      {"sdk firebase.", ""},
      {"sdk max.loadInterstitial", ""},
      {"sdk", ""},
  };
  ExpectEach(cases);
}

TEST_F(ScriptCommandsTest, ARemoteValueIsServedFromTheNextFetchBesideWhatTheFileHeld) {
  // The file has a key of its own first, so that the end of the test can tell a merge from a file
  // written anew.
  driver.device->files.Write(RemoteFile(), R"({"crossPromoData": {"Promos": {}}})");
  Drive("remote pellamMinimumStarsRequired 2\nadvance");
  EXPECT_EQ(Drive("get PellamConfig.MinimumStarsRequired")["value"], 2);

  // The value is stored now, but the game keeps the 2 that it fetched until `relaunch` makes it
  // fetch again and find 3.
  Drive("remote pellamMinimumStarsRequired 3\nwait 1");
  EXPECT_EQ(Drive("get PellamConfig.MinimumStarsRequired")["value"], 2) << "a running game has fetched already";
  Drive("relaunch\nwait 3");
  EXPECT_EQ(Drive("get PellamConfig.MinimumStarsRequired")["value"], 3);
  EXPECT_EQ(ToJson(FromJson(Platform::ReadFile(RemoteFile()).value())),
            R"({"crossPromoData":{"Promos":{}},"pellamMinimumStarsRequired":3})");

  // The text breaks off inside a list, so there is no object to add a key to; the refusal has to
  // come before the write.
  driver.device->files.Write(RemoteFile(), "[1,");
  EXPECT_THAT(ErrorOf("remote pellamMinimumStarsRequired 4"), ::testing::HasSubstr("holds no JSON object"));
  EXPECT_EQ(Platform::ReadFile(RemoteFile()), "[1,") << "a file that cannot be read is left as it is";
}

TEST_F(ScriptCommandsTest, TheLocaleGivesTheGameItsLanguageAndItsNumbers) {
  EXPECT_THAT(ErrorOf("locale German"), ::testing::HasSubstr("is not a locale such as de_DE or de"));
  EXPECT_THAT(ErrorOf("locale de_"), ::testing::HasSubstr("is not a locale"));
  Drive("locale de-DE.UTF-8\nadvance");
  EXPECT_EQ(OrvalleGames::Localization::Vantrel::ActiveLanguageCode(), "de");

  Drive("raise onMainMenuLoad\nuntil onMainMenuReady\nwait 0.6\ntap SettingsButton\nwait 1.2");
  EXPECT_EQ(Drive("get PistolAim/Value@Text.text")["value"], "1,00");

  // A weapon's stat cards, a figure with decimals among them.
  Drive("tap Done\nwait 0.6\ntap ShopTab\nwait 0.5\ntap Pistol\nwait 0.3\ntap Cards/Wren/Select\nwait 0.3");
  const Value screen = Drive("screen");
  std::vector<std::string> figures;
  for (const Value& widget : screen["widgets"].AsList()) {
    if (widget["path"].AsString().ends_with("Stats/stat/Figures")) figures.push_back(widget["text"].AsString());
  }
  // Both checks are needed: the second passes on an empty list or on whole figures, so the first
  // makes sure that a decimal comma was seen.
  EXPECT_THAT(figures, ::testing::Contains(::testing::HasSubstr(",")));
  EXPECT_THAT(figures, ::testing::Each(::testing::Not(::testing::HasSubstr("."))));

  Drive("locale en_US\nrelaunch\nadvance");
  EXPECT_EQ(OrvalleGames::Localization::Vantrel::ActiveLanguageCode(), "de")
      << "the game keeps the language that it started in, as it keeps one that the player chose";
}

TEST_F(ScriptCommandsTest, AModuleEventIsTracedOnEveryRunFromItsStart) {
  std::vector<float> progress;
  driver.print = [&](const Value& line) {
    if (line["trace"] == "GameInitializeManager.InitializationProgressChanged") {
      progress.push_back(line["payload"].AsList().front().AsFloat());
    }
  };
  Drive("advance\ntrace GameInitializeManager.InitializationProgressChanged");
  for (const char* restart : {"relaunch", "kill"}) {
    // Emptied before the restart, since the new run may report its first progress while that
    // command is still running.
    progress.clear();
    Drive(restart);
    Drive("wait 1");
    ASSERT_THAT(progress, ::testing::Not(::testing::IsEmpty())) << restart;
    // A first payload of 0 shows that the trace was in place before the new run reported any
    // progress; subscribing later would miss it.
    EXPECT_EQ(progress.front(), 0) << restart;
    EXPECT_EQ(progress.back(), 1) << restart;
  }
}

TEST_F(ScriptCommandsTest, ShotsAndSoundsAreWrittenWhereTheScriptSaysWithTheFoldersOnTheWay) {
  const std::filesystem::path folder = driver.options.dataFolder / "written";
  Drive(fmt::format("advance\nshot {0}/shots/won.png\nsounds {0}/clips\nfilm {0}/film/strip 2 0.1\nwait 0.2",
                    folder.string()));
  // A PNG file starts with the byte 0x89 and the letters PNG; a file that was not written reads as
  // an empty text here and fails.
  EXPECT_THAT(Platform::ReadFile(folder / "shots/won.png").value_or(""), ::testing::StartsWith("\x89PNG"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "clips/click.wav"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "film/strip001.png"));

  const Case refused[] = {
      {"shot won.jpg", "won.jpg is no PNG, which a shot is; expected `shot FILE.png`"},
      {"shot ../won.png", "../won.png holds `..`; a relative path stays in the working folder; expected `shot"},
      {"shot shots/../../won.png", "shots/../../won.png holds `..`"},
      {"sounds ../clips", "../clips holds `..`"},
      {"film ../strip 2 0.1", "../strip holds `..`"},
      {"monkey 1 ../monkey.drive", "../monkey.drive holds `..`"},
  };
  ExpectEach(refused);
}

TEST_F(ScriptCommandsTest, AFilmTakesItsFramesWhileLaterCommandsRunOverEveryRunAndFailsAScriptThatEndsFirst) {
  const std::filesystem::path folder = driver.options.dataFolder / "film";
  const auto frames = [&] {
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
  };
  std::vector<Value> answers;
  driver.print = [&](const Value& answer) { answers.push_back(answer); };
  // The relaunch runs the game too, as it starts, and each run's clock starts at 0.
  Drive(fmt::format("advance\nfilm {}/a 4 0.5\nwait 0.6\nrelaunch\nwait 1", folder.string()));
  // Four frames 0.5 seconds apart need 1.5 seconds after the first. The 0.6 before the relaunch is
  // too short for that, so the rest must come from the second run.
  EXPECT_EQ(frames(), 4);
  EXPECT_TRUE(driver.EndScript());

  driver.where = "film.drive:2";
  Drive(fmt::format("advance\nfilm {}/b 8 0.1\nwait 0.05", folder.string()));
  driver.where = "film.drive:4";
  EXPECT_EQ(ErrorOf(fmt::format("film {}/c 2 0.1", folder.string())),
            "film.drive:4: the film begun at film.drive:2 has taken 1 of its 8 frames; another begins once it has "
            "taken the rest");
  EXPECT_FALSE(driver.EndScript());
  ASSERT_FALSE(answers.empty());
  ASSERT_EQ(Count(answers.back()["errors"].AsList()), 1);
  EXPECT_THAT(answers.back()["errors"].AsList().front().AsString(),
              ::testing::StartsWith("film.drive:2: the film had taken 1 of its 8 frames when the script ended"));
  // Four frames of the first film and one of the second; the refused third wrote none.
  EXPECT_EQ(frames(), 5);
}

TEST_F(ScriptCommandsTest, GiveSaysWhyTheStoresInventoryTookNothing) {
  // The order matters: before `advance` the inventory is not ready, the first noAds fills its
  // limit of 1, and the second finds it full.
  const Case cases[] = {
      {"give noAds 1", "the store's inventory is not ready"},
      {"advance", ""},
      {"give noAds 1", ""},
      {"give noAds 1", "the store's inventory holds 1 noAds at most, and took nothing"},
      {"give reviveKit 2", ""},
  };
  ExpectEach(cases);
}

}  // namespace
}  // namespace Engine
