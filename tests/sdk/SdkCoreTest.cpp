/*
 * Tests what the SDK modules stand on: starting and retrying, logging, timeouts, work passed
 * between threads, the journal, encryption, saved stores, the inventory and localization.
 * ModuleTest launches the game with a probe module whose answer the test gives by hand, and notes
 * the callbacks in the order they come. The store and localization tests stop or boot the game
 * again to see what lasts on the simulated device. Faults are made by writing damaged data or by
 * refusing single steps of a file write through the device.
 */
#include <thread>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "platform/Hash.h"
#include "sdk/backends/local/LocalSdk.h"
#include "sdk/core/LevelBase.h"
#include "sdk/core/Managers.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/localization/LocalizedView.h"
#include "sdk/core/store/Encryptor.h"
#include "sdk/core/store/Rijndael.h"
#include "tests/sdk/SdkTest.h"

namespace OrvalleGames {
namespace {

using namespace ::testing;
using namespace Localization;
using OstrelModule::Ostrel;
using enum InitializationResult;

// Turns two digits at a time into one byte, so "0a" gives a single byte of value 10. The text must
// have an even number of digits, as a lone last one would become a byte of its own.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), {}, 16));
  return bytes;
}

struct ProbeConfig : ModuleConfig {
  // Makes a start without a network fail, which the offline test relies on.
  bool InternetRequired() const override { return true; }
};

/// A module that reports when it is told to.
struct Probe : Module<Probe, ProbeConfig> {
  using Startable::Initialize;
  // Only stores the callback and arms the limit. The module stays in the initializing state until
  // a test calls report.
  void Initialize(ResultCallback setResult) override {
    report = setResult;
    LimitWait(limit);
  }

  // Empty until Initialize has run, so a test can also use it to see that a start never got this
  // far.
  ResultCallback report;
  float limit = 0;  ///< Seconds.
};

class ModuleTest : public SdkTest {
 protected:
  // The type and its configuration file are added before Launch, so that the content is complete
  // when the game starts. All three log levels are on because the tests read the log.
  ModuleTest() {
    types.Add<ProbeConfig>();
    AddFile("probe.yaml", "Config/ProbeConfig: !ProbeConfig {logFlags: [Info, Warning, Error]}");
    Launch();
  }

  void Note(const char* what) { heard.push_back(what); }

  std::vector<std::string> heard;
};

// WhenReady takes the first result of either kind and is called once. WhenInitialized waits
// through the failure for a success, even when it is registered after the failure.
TEST_F(ModuleTest, AnOfflineStartFailsAtOnceAndIsRepeatedOnline) {
  Drive("network off");
  InternetConnectionManager::Instance();
  Probe& probe = Probe::Instance();
  probe.WhenInitialized([&] { Note("first"); }, "Send");
  probe.WhenReady([&](InitializationResult result) { Note(result == Initialized ? "ready" : "failed"); });
  probe.Initialize();
  probe.WhenInitialized([&] { Note("second"); });
  EXPECT_THAT(heard, ElementsAre("failed"));

  Drive("network on\nwait 2.1");
  // This error shows that the module was started again by itself once the network was back: the
  // test has not called Initialize since the failure.
  ExpectError("Already initializing!");
  probe.Initialize();
  RunFor(1);
  probe.report(Initialized);
  // A second report is ignored. Ready stays true and nothing more is heard.
  probe.report(FailedToInitialize);
  ExpectError("Already initialized!");
  probe.Initialize();

  EXPECT_THAT(heard, ElementsAre("failed", "first", "second"));
  EXPECT_TRUE(probe.Ready());
  // The second start came about 2 seconds into the wait of 2.1, so 0.1 of it and the full second
  // after it make 1.1. The time spent offline is not counted.
  EXPECT_NEAR(probe.InitializationDuration(), 1.1, 0.05);
  EXPECT_THAT(driver.log, Contains("[PROBE] LateInitializing...\n[com.trevanik.kestrum]"));
  EXPECT_EQ(LogCount("Send invoked after successful initialization"), 1);
}

TEST_F(ModuleTest, AWaitWithALimitFailsInTimeAndStillTakesALateAnswer) {
  ExpectError("[PROBE] Timeout: no result in 2 seconds");
  Probe& probe = Probe::Instance();
  probe.limit = 2;
  probe.WhenReady([&](InitializationResult result) { Note(result == Initialized ? "ready" : "failed"); });
  probe.WhenInitialized([&] { Note("initialized"); });
  probe.Initialize();
  // Just short of the limit of 2 seconds nothing may be heard. The next 0.2 seconds pass it.
  RunFor(1.9);
  EXPECT_THAT(heard, IsEmpty());
  RunFor(0.2);
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_FALSE(probe.Ready());

  // The late success reaches WhenInitialized and turns Ready on, but WhenReady has had its answer
  // and is not called again. The failure reported after it changes nothing.
  probe.report(Initialized);
  probe.report(FailedToInitialize);
  EXPECT_THAT(heard, ElementsAre("failed", "initialized"));
  EXPECT_TRUE(probe.Ready());
  EXPECT_TRUE(probe.LateInitialized);
  EXPECT_EQ(LogCount("LateInitialization complete with result: Initialized"), 1);
}

TEST_F(ModuleTest, ADisabledModuleIsNeverRetried) {
  Probe::Config()->Enabled = false;
  ExpectError("Probe is not enabled!");
  Drive("network off");
  InternetConnectionManager::Instance();
  Probe::Instance().Initialize();
  // Enabling the module after its refused start must not bring it back. The 3 seconds online are
  // longer than the offline test needs for its retry.
  Probe::Config()->Enabled = true;
  Drive("network on\nwait 3");
  EXPECT_FALSE(Probe::Instance().report);
  // Being disabled is found before the network is looked at, so the log holds no word of being
  // offline.
  EXPECT_EQ(LogCount("offline"), 0);
}

TEST_F(ModuleTest, LoggersFilterAndNeverTakeAMessageForAFormat) {
  LogFlags flags = LogFlags::Info;
  // The logger asks the function for its flags at each message, so a later change of the variable
  // takes effect without a new logger.
  Logger& logger = Logging::GetLogger("Tool", [&] { return flags; });
  // With no arguments the text is logged as it is, braces included. With arguments it is a format:
  // "{1}{0}" with 1 and "a" gives "a1".
  logger.Info("{\"json\": {0}}");
  logger.Info("{1}{0}", 1, "a");
  logger.Debug("dropped");
  flags = LogFlags::None;
  // The name is already taken, so this returns the first logger with its own flags, now None. The
  // function passed here, which allows everything, is not used.
  Logging::GetLogger("Tool", [] { return LogFlags::All; }).Error("dropped");
  EXPECT_THAT(driver.log,
              ElementsAre("[TOOL] {\"json\": {0}}\n[com.trevanik.kestrum]", "[TOOL] a1\n[com.trevanik.kestrum] "));
}

TEST_F(ModuleTest, ARearmedTimeoutKeepsItsOldTimer) {
  TimeoutManager& timeouts = *TimeoutManager::Instance();
  struct Ear {
    void Hear() { ++count; }
    int count = 0;
  } early, stopped, late;
  // Game time stands still from here on, so the timeouts have to run on real time to fire at all.
  Time::SetScale(0);
  timeouts.StartListeningForTimeout("c", &early, &Ear::Hear);
  timeouts.StartListeningForTimeout("c", &stopped, &Ear::Hear);
  timeouts.StopListeningForTimeout("c", &stopped, &Ear::Hear);
  RunFor(3);
  // Comes 3 seconds after the timer was started. After 7.1 more, 10.1 in all, the timeout has
  // fired, whereas a timer begun anew here would need until 13.
  timeouts.CreateContext("c", 10);
  RunFor(7.1);
  EXPECT_EQ(early.count, 1);
  // A listener that comes after the timeout is called at once, inside this call.
  timeouts.StartListeningForTimeout("c", &late, &Ear::Hear);
  EXPECT_EQ(late.count, 1);
  // Runs to 14.1 seconds, past the 13 at which a second timer would have ended. The counts must
  // not move.
  RunFor(4);
  EXPECT_THAT((std::array{early.count, stopped.count, late.count}), ElementsAre(1, 0, 1));
}

TEST_F(ModuleTest, TheDispatcherRunsWorkFromOtherThreadsInOrderAndOutlivesFaults) {
  MainThreadDispatcher::Instance();
  int sum = 0;
  std::thread other([&] {
    // The other thread only queues the work. The additions run on the main thread, which is why
    // sum needs no lock.
    for (int i = 0; i < 1000; ++i) MainThreadDispatcher::Enqueue([&] { ++sum; });
  });
  // These steps overlap with the thread that is still queueing. Whatever they miss is run by the
  // Step after the join, so the sum is checked only then.
  Step(5);
  other.join();

  // An exception in work queued this way is kept in the returned object and does not end the
  // drain, so the work queued next still runs.
  const auto faulted = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("kept"); });
  MainThreadDispatcher::Enqueue([&] {
    // Work queued during a drain runs in the same one. The exception therefore ends the first
    // Step, and the note queued behind it is not lost but waits for the second.
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("ends the drain"); });
    MainThreadDispatcher::Enqueue([&] { Note("after"); });
  });
  ExpectError("ends the drain");
  Step();
  EXPECT_EQ(sum, 1000);
  EXPECT_TRUE(faulted->error);
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("after"));
}

TEST_F(ModuleTest, TheSaveEventComesOnPauseResumeAndQuit) {
  GlobalEventsManager::Inject();
  PauseStateManager::Instance();
  GlobalEventsManager::Save().Add(this, [&] { Note("save"); });
  Drive("pause\nresume");
  // Pause and resume have each raised the event once, and this stop brings the third.
  driver.Stop(true);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ModuleTest, ALevelHearsOfItsComponent) {
  GameUtilities::PrefabLevelBase level;
  level.Loaded.Add(this, [&] { Note("loaded"); });
  level.UnLoaded.Add(this, [&] { Note("unloaded"); });
  // Set before the scene is loaded, since the component in it reports to the current level.
  PerRun<GameUtilities::LevelUtility>().CurrentLevel = &level;
  Scenes::Unload(&Load("Level: {LevelBehaviourBase: {}}"));
  Step();
  EXPECT_THAT(heard, ElementsAre("loaded", "unloaded"));
}

TEST_F(ModuleTest, TheJournalStaysBounded) {
  // The records carry 3,000,000 characters of text between them, and the journal must stay below
  // kMaxBytes all the same.
  for (int i = 0; i < 300; ++i) PerRun<SdkJournal>().Record("a", "b", {{"text", std::string(10'000, 'x')}});
  EXPECT_LT(Journal().size(), SdkJournal::kMaxBytes);
}

TEST_F(ModuleTest, OnAFullDiskTheJournalKeepsWholeLinesAndSaysSoOnce) {
  SdkJournal& journal = PerRun<SdkJournal>();
  journal.Record("a", "first", {});
  using enum Platform::FileWriter::Step;
  for (const auto full : {WriteFirstHalf, WriteSecondHalf}) {
    // Returning false makes that step of the write fail. The second round lets the first half of
    // the line through, which would leave a broken line if it were not taken back.
    device.files.beforeStep = [full](auto step) { return step != full; };
    journal.Record("a", "lost", {{"text", "half of a line"}});
  }
  device.files.beforeStep = nullptr;
  journal.Record("a", "last", {});

  const std::string lines = Journal();
  std::vector<std::string> calls;
  // Each line must parse by itself, so any remains of a lost record would show here. Trimming
  // removes the last line break, which would otherwise give an empty line to parse.
  for (const std::string_view line : Split(Trimmed(lines), '\n')) calls.push_back(FromJson(line)["call"].AsString());
  EXPECT_THAT(calls, ElementsAre("first", "last"));
  // Two records were lost, but only the first loss is logged.
  EXPECT_EQ(LogCount("Could not add a call to the SDK journal"), 1);
}

// Blocks here are 32 bytes long, twice those of AES. The fixed answer matters because a mistake
// shared by Encrypt and Decrypt would cancel out in a round trip.
TEST(CipherTest, MatchesKnownAnswers) {
  const Rijndael256 cipher({});
  const Rijndael256::Block encrypted = cipher.Encrypt({});
  EXPECT_EQ(std::string(encrypted.begin(), encrypted.end()),
            Unhex("c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"));
  EXPECT_EQ(cipher.Decrypt(encrypted), Rijndael256::Block{});
}

TEST(CipherTest, ABlobIsSaltVectorAndChainedPaddedBlocks) {
  // PBKDF2-HMAC-SHA1 of "passphrase" with 32 times "s" as the salt, from another implementation.
  const std::string derived = Unhex("d35268e19bc2106b75bf635b2720acb029f086323238dda5234bbbfc99435ff7");
  Rijndael256::Block key, vector, text, padding;
  std::copy(derived.begin(), derived.end(), key.begin());
  vector.fill('v');
  text.fill('t');
  // The text fills its block exactly, so the padding is a whole further block of 32 bytes, each
  // with the value 32.
  padding.fill(32);
  // Each block is combined with the one before it ahead of encryption: the text with the vector,
  // the padding with the first encrypted block.
  const Rijndael256::Block first = Rijndael256(key).Encrypt(Xor(text, vector));
  const Rijndael256::Block second = Rijndael256(key).Encrypt(Xor(padding, first));

  // The salt comes first, then the vector, then the blocks: 128 bytes that Decrypt must turn into
  // the 32 of the text.
  std::string blob = std::string(32, 's') + std::string(32, 'v');
  blob.append(first.begin(), first.end()).append(second.begin(), second.end());
  EXPECT_EQ(Encryptor::Decrypt(blob, "passphrase"), std::string(32, 't'));
}

using StoreTest = SdkTest;

TEST_F(StoreTest, ValuesComeBackWithTheirTypesOnlyOnceSaved) {
  Launch();
  const auto file = Kobbin::PersistentPath("file");
  file->Set("number", 5);
  // A second handle sees only what has been saved, not what the first one holds in memory.
  EXPECT_FALSE(Kobbin::PersistentPath("file")->Has("number"));
  file->Save();
  const std::string first = Platform::ReadFile(device.DataFolder() / "file.kobbin").value();
  file->Save();
  // The same value saved twice gives different bytes, so two saves cannot be compared to see
  // whether anything changed.
  EXPECT_NE(Platform::ReadFile(device.DataFolder() / "file.kobbin"), first);
  // The salt and the vector take 64 bytes, and the other 288 are nine blocks of 32.
  EXPECT_EQ(first.size(), 64u + 256 + 32);
  // The last argument makes the store save on each change, so this value lasts without a call to
  // Save.
  Kobbin::Preferences("auto", {}, true)->Set("when", DateTime{7});

  driver.Stop(false);
  Launch();
  EXPECT_EQ(Kobbin::Preferences("auto")->Get<DateTime>("when").ticks, 7);
  EXPECT_EQ(Kobbin::PersistentPath("file")->Get<int>("number"), 5);
}

TEST_F(StoreTest, AValueOfAnotherTypeGivesWayToTheDefaultOnceAndForAll) {
  Launch();
  const auto file = Kobbin::PersistentPath("file");
  const auto preferences = Kobbin::Preferences("store");
  file->Set("number", 5);
  preferences->Set("when", "noon");
  file->Save();
  preferences->Save();

  // Neither store saves by itself: the replacement is saved at once, so that a kill does not bring the old value back.
  EXPECT_EQ(Kobbin::PersistentPath("file")->Get("number", 2.5), 2.5);
  EXPECT_EQ(Kobbin::Preferences("store")->Get<DateTime>("when").ticks, 0);
  driver.Stop(false);
  Launch();
  // The 2.5 that replaced the integer 5 was saved, so the new default of 7.5 is not used. In the
  // same way the date stays at 0 ticks and not 9.
  EXPECT_EQ(Kobbin::PersistentPath("file")->Get("number", 7.5), 2.5);
  EXPECT_EQ(Kobbin::Preferences("store")->Get("when", DateTime{9}).ticks, 0);
  EXPECT_EQ(LogCount("The stored value of number in the store file has another type"), 1);
  EXPECT_EQ(LogCount("The stored value of when in the store store has another type"), 1);
}

TEST_F(StoreTest, ADamagedStoreOpensEmptyAndSaysSo) {
  ExpectError("Error raised at deserialization process");
  const std::string passphrase = Configure<KobbinConfig>().passphrase;
  Kobbin::Preferences("store", {}, true)->Set("key", true);
  const std::string sound = device.preferences.GetString("store");

  // Base64 packs 3 bytes into 4 characters: 56 of them give 42 bytes, less than the salt and
  // vector need, and 128 give 96, which leaves a single block. The last two are well-formed blobs,
  // one made with another passphrase and one whose content is not a store.
  for (const std::string& damaged :
       {std::string("not Base64!"), std::string("="), sound.substr(0, 56), sound.substr(0, 128),
        Encryptor::ToBase64(Encryptor::Encrypt("\xa0", "another passphrase")),
        Encryptor::ToBase64(Encryptor::Encrypt("\x01", passphrase))}) {
    device.preferences.SetString("store", damaged);
    std::vector<KobbinError> errors;
    EXPECT_THAT(Kobbin::Preferences("store", [&](KobbinError error) { errors.push_back(error); })->storedValues,
                IsEmpty());
    EXPECT_THAT(errors, ElementsAre(KobbinError::CorruptedFile)) << damaged;
  }
  // None of the errors may carry the passphrase into the log.
  EXPECT_EQ(LogCount(passphrase), 0);
}

TEST_F(StoreTest, AStoreThatCannotBeReadGoesOnFromTheOneInThePreferencesBeforeIt) {
  ExpectError("Error raised at deserialization process of the store store: ");
  Launch();
  Kobbin::Preferences("store", {}, true)->Set("key", 1);
  const std::string whole = device.preferences.GetString("store");
  const std::string cut = whole.substr(0, 56);

  struct Case {
    std::string previous, current;
    std::optional<int> kept;
    const char* told;
  };
  // The first two cases recover the value 1 from the generation before. In the third neither can
  // be read, so the store opens empty.
  for (const auto& [previous, current, kept, told] :
       {Case{whole, "not Base64!", 1, "the text is not Base64. It goes on from the one before it."},
        Case{whole, cut, 1, "It goes on from the one before it."},
        Case{cut, "not Base64!", std::nullopt, "not Base64; the one before it cannot be read either: "}}) {
    SCOPED_TRACE(current);
    // Two generations that differ, as a flush cut short between its two writes leaves them.
    const std::filesystem::path file = device.DataFolder() / "preferences";
    device.preferences.SetString("store", previous);
    ASSERT_TRUE(device.preferences.Flush());
    const std::string before = Platform::ReadFile(file).value();
    device.preferences.SetString("store", current);
    ASSERT_TRUE(device.preferences.Flush());
    // Written by hand, so that the older generation surely holds the previous entry whatever the
    // second flush kept there.
    device.files.Write(Platform::PreviousOf(file), before);
    device.preferences.Reload();
    // The log grows over the cases and the text told in the second is also part of the first, so
    // only the increase is compared.
    const int toldBefore = LogCount(told);

    std::vector<KobbinError> errors;
    const auto store = Kobbin::Preferences("store", [&](KobbinError error) { errors.push_back(error); });
    EXPECT_EQ(LogCount(told), toldBefore + 1);
    EXPECT_EQ(store->Has("key") ? std::optional(store->Get<int>("key")) : std::nullopt, kept);
    // A store that could be recovered is logged but not reported to its caller as an error.
    EXPECT_EQ(errors.size(), kept ? 0u : 1u);
    // The entry that could be read takes the place of the one that could not, in the file too.
    device.preferences.Reload();
    EXPECT_EQ(device.preferences.GetString("store"), kept ? whole : current);
  }
}

TEST_F(StoreTest, TheInventoryClampsAnnouncesAndLasts) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const auto gems = OstrelModule::Item::Create("gems", "Gems", 0);
  // The database holds a plain pointer, so gems has to live as long as the items are used.
  Configure<OstrelModule::OstrelConfig>().itemDatabase["gems"] = gems.get();
  std::vector<int> amounts;
  Ostrel::ItemAdded().Add(this, [&](const std::string&, int amount) { amounts.push_back(amount); });
  Ostrel::ItemRemoved().Add(this, [&](const std::string&, int amount) { amounts.push_back(-amount); });
  Ostrel::AddItem("noAds", 1);
  StartUp();
  EXPECT_FALSE(Ostrel::HasItem("noAds"));

  for (const char* id : {"noAds", "noAds", "unknown"}) Ostrel::AddItem(id, 5);
  Ostrel::AddItem("gems", kMost);
  Ostrel::AddItem("gems", 9);
  // This is the lowest int, whose positive counterpart does not fit into an int. The removal is
  // announced as kMost, and adding 2 afterwards works as usual.
  Ostrel::RemoveItem("gems", -kMost - 1);
  Ostrel::AddItem("gems", 2);
  EXPECT_THAT(amounts, ElementsAre(1, 5, kMost, 9, -kMost, 2));

  driver.Stop(false);
  StartUp();
  // The quantity of noAds is held to 1, although 5 was added twice.
  EXPECT_EQ(Ostrel::GetOwnedQuantity("noAds"), 1);
  EXPECT_EQ(Ostrel::Inventory().size(), 1u) << "an item that left the database is dropped";
}

class LocalizationTest : public SdkTest {
 protected:
  // Gives nothing for a key without a translation, so a test can tell that apart from a text. The
  // cast throws if the main service is not such a helper.
  static std::optional<std::string> Lookup(const std::string& key) {
    return dynamic_cast<ILocalizeHelper&>(*Vantrel::Instance()->MainService).TryGet(key);
  }

  const std::filesystem::path english = device.DataFolder() / "Languages/en.txt";
};

TEST_F(LocalizationTest, ViewsFollowTheLanguageAndItsFont) {
  // No French text is expected: the label falls back to English.
  device.info.language = "fr";
  Boot();
  RunFor(0.5);
  Load("Screen: {Canvas: {}, Text: {}, LocalizedView: {localizedTexts: {RatingLater: self}}}");
  const Text& label = Get<Text>("Screen");
  EXPECT_EQ(label.text, "LATER");

  // Views that are already on the screen change in place, in both text and font, so the reference
  // to the label stays good.
  EXPECT_TRUE(Vantrel::Instance()->ChangeLanguageByCode("de"));
  EXPECT_EQ(label.text, "SPÄTER");
  EXPECT_THAT(label.font->file, HasSubstr("SemiBold"));
  EXPECT_EQ(Get<Text>("Accept/Label").text, "BESTÄTIGEN UND SPIELEN");
  ExpectError("Cannot find a xx in existing locales.");
  EXPECT_FALSE(Vantrel::Instance()->ChangeLanguageByCode("xx"));

  Boot();
  EXPECT_EQ(Lookup("RatingLater"), "SPÄTER");
  Configure<LanguageConfig>().ActiveLocaleSettings["German"] = false;
  Boot();
  // The chosen language is still stored as German, but with German inactive the texts come from
  // English.
  EXPECT_EQ(Vantrel::ActiveLanguageCode(), "de");
  EXPECT_EQ(Lookup("RatingLater"), "LATER");
}

// The line is cut at its first equals sign, so "a = 1 = 2" gives "1 = 2", and the first of two
// equal keys wins. The mark at the start of the file is not part of the first key, and letters
// outside ASCII are dropped in this file, which turns "keyä=öb" into key and b.
TEST_F(LocalizationTest, AFileIsParsedByLinesAndCopiedAnewOnlyForANewHash) {
  Boot();
  const std::string edited =
      "\xef\xbb\xbf"
      "a = 1 = 2\r\na = again\r\nkeyä=öb\nempty = \n= x\nplain";
  device.files.Write(english, edited);
  // As if it had shipped so, since a copy that differs from its recorded sum is copied again.
  Configure<LanguageConfig>().Md5Hashes["en"] = Platform::Md5Text(edited);
  device.preferences.SetString("PlayerPrefsLangImported_en", Platform::Md5Text(edited));
  Boot();
  EXPECT_EQ(Lookup("a"), "1 = 2");
  EXPECT_EQ(Lookup("key"), "b");
  EXPECT_FALSE(Lookup("empty"));
  EXPECT_EQ(LogCount("Empty translation: empty = "), 1);

  Configure<LanguageConfig>().Md5Hashes["en"] = "newer";
  // Every step of a file write fails during this boot, so the copy asked for by the new hash
  // cannot be made.
  device.files.beforeStep = [](auto) { return false; };
  Boot();
  device.files.beforeStep = nullptr;
  EXPECT_EQ(Lookup("RatingLater"), "LATER") << "a failed copy reads the file that ships";
  EXPECT_FALSE(Lookup("a"));
  EXPECT_EQ(Platform::ReadFile(english), edited) << "and leaves the old copy as it was";

  // The same request with a working disk: now the shipped file takes the place of the edited one,
  // and its keys are gone.
  Configure<LanguageConfig>().Md5Hashes["en"] = "newer";
  Boot();
  EXPECT_FALSE(Lookup("a"));
  EXPECT_EQ(Lookup("RatingLater"), "LATER");
}

TEST_F(LocalizationTest, ACopyDamagedOnTheDiskIsCopiedAgainWithAWarning) {
  Boot();
  const std::string whole = Platform::ReadFile(english).value();
  std::string flipped = whole;
  // Flips one bit, which turns the R into a small r. The length stays the same, so only the sum
  // can tell this copy from a whole one.
  flipped[whole.find("RATE IT")] ^= 0x20;
  for (const std::string& damaged : {whole.substr(0, 90), flipped}) {
    device.files.Write(english, damaged);
    Boot();
    EXPECT_EQ(Lookup("RatingRate"), "RATE IT");
    EXPECT_EQ(Platform::ReadFile(english), whole);
    // The count covers the latest boot, which is why it is 1 in both rounds and 0 after the last
    // boot.
    EXPECT_EQ(LogCount("The copy of Languages/en.txt in the data folder differs from its recorded sum"), 1);
  }
  Boot();
  EXPECT_EQ(LogCount("recorded sum"), 0) << "a whole copy is left as it is";
}

TEST_F(LocalizationTest, TheContentCheckRefusesASumThatIsNotItsFiles) {
  Boot();
  EXPECT_THAT(PerRun<ContentLibrary>().CheckAll().errors, Not(Contains(HasSubstr("Md5Hashes"))));
  LanguageConfig& config = Configure<LanguageConfig>();
  config.Md5Hashes["en"] = "0";
  // There is no file for fi. Its sum is that of an empty text, so a check that read a missing file
  // as empty would let it pass.
  config.Md5Hashes["fi"] = Platform::Md5Text("");
  EXPECT_THAT(
      PerRun<ContentLibrary>().CheckAll().errors,
      IsSupersetOf(
          {HasSubstr("Md5Hashes: expected the sum of Languages/en.txt, " +
                     Platform::Md5Text(Platform::ReadFile(device.ReadOnlyFolder() / "Languages/en.txt").value())),
           HasSubstr("Md5Hashes: expected a file Languages/fi.txt for fi")}));
}

TEST_F(LocalizationTest, ALanguageWithNoFileOrHashDoesNotBlockTheNext) {
  LanguageConfig& config = Configure<LanguageConfig>();
  config.locales.push_back({"fi", "Finnish"});
  config.ActiveLocaleSettings["Finnish"] = true;
  Boot();
  ExpectError("fi.txt");
  Vantrel::Instance()->ChangeLanguageByCode("fi");
  // A language that cannot be loaded gives no texts at all, not the English ones, until another is
  // chosen.
  EXPECT_FALSE(Lookup("RatingLater"));
  Vantrel::Instance()->ChangeLanguageByCode("de");
  EXPECT_EQ(Lookup("RatingLater"), "SPÄTER");
}

TEST_F(LocalizationTest, SheetsFillATableThatFallsBackOnTheDefaultLanguage) {
  device.info.language = "de";
  Boot();
  const std::filesystem::path sheet = device.DataFolder() / "sheet.tsv";
  // The sheet mixes line endings and has an empty line, an unknown language, a second English
  // column and a second row for yes. Each of the last three is logged and the rest is still
  // imported.
  device.files.Write(sheet,
                     "\tEnglish\tElvish\tGerman\tEnglish\r\nyes\tYes\t?\tJa\tAye\r\n\nshort\tShort\nyes\tAgain\n");
  for (const char* error : {"Elvish title is not a valid", "English title not unique", "yes key not unique"}) {
    ExpectError(error);
  }
  RawDataStore store;
  // The comma at the end leaves an empty path in the list, which must do no harm.
  store.importPaths = sheet.string() + ",";
  store.Import();

  BasicLocalizeHelper helper(&store);
  helper.InitializeDefault();
  // German has a text for yes. The row of short ends after English, so that text is used, and a
  // key that is not in the table gives the default passed in.
  EXPECT_THAT((std::array{helper.Get("yes"), helper.Get("short"), helper.Get("absent", "-")}),
              ElementsAre("Ja", "Short", "-"));
}

TEST_F(LocalizationTest, ValidationRepairsOrDescribesAConfiguration) {
  LanguageConfig& config = Configure<LanguageConfig>();
  config.DefaultLanguage = "German";
  config.ActiveLocaleSettings = {{"Gone", true}};
  config.SpecialFonts["Gone"] = nullptr;
  // Derives the code from the name of the default language and rebuilds the settings from the
  // known locales: Gone is removed, English is added as inactive and German, being the default, as
  // active. A font for an unknown language is only described in validationError.
  config.OnValidate();
  EXPECT_EQ(config.DefaultLanguageCode, "de");
  EXPECT_EQ(ToJson(ToValue(config.ActiveLocaleSettings)), R"({"English":false,"German":true})");
  EXPECT_EQ(config.validationError, "Font Gone does not exist\n");
}

}  // namespace
}  // namespace OrvalleGames
