#include "app/Game.h"
#include "engine/serialization/Json.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

namespace fs = std::filesystem;

/// The real game on a save file that an earlier version wrote, when enumerations were saved by number: two levels
/// won, missions of every period and three hard bounties.
class SavedGameTest : public GameTest {
 protected:
  static fs::path Fixture(std::string_view name) {
    return App::DefaultContentFolder().parent_path() / "tests/fixtures/saves" / name;
  }

  void SetUp() override { fs::copy_file(Fixture("numberedEnumerations.Xsave"), driver.options.dataFolder / "Xsave"); }

  /// What the file holds once the game has started on it and saved, as plain data, of the entities in `held`: those
  /// that came later start from their defaults.
  Value SavedAfterStart(const Value& held) {
    Drive("advance\nraise onSave");
    const Value saved = WithoutClock(FromJson(ToJson(Drive("save")["save"])));
    Value::Map entries;
    for (const auto& [entity, state] : held.AsMap()) entries[entity] = saved[entity];
    return entries;
  }

  /// The bounty countdown stamps the time of each start into the save, and counts on while the game runs.
  static Value WithoutClock(Value save) {
    Value* entry = &save;
    for (const char* key : {"bounties", "Trevanik.Kestrum.Bounty.BountyCountdownManager"}) {
      Value::Map& map = *entry->If<Value::Map>();
      entry = &map[key];
    }
    entry->If<Value::Map>()->Remove("latestTimeInGame");
    entry->If<Value::Map>()->Remove("countDown");
    return save;
  }
};

TEST_F(SavedGameTest, AnOldSaveLoadsWithTheSameContentsAndIsWrittenAgainWithNamedEnumerations) {
  const std::optional<std::string> expected = Platform::ReadFile(Fixture("numberedEnumerations.json"));
  ASSERT_TRUE(expected);
  // The same contents as were written, with each enumeration by name.
  const Value contents = WithoutClock(FromJson(*expected));
  EXPECT_EQ(contents["bounties"]["Trevanik.Kestrum.Bounty.BountyManager"].AsList()[0]["_bountyDifficulty"],
            Value("Hard"));
  EXPECT_EQ(SavedAfterStart(contents), contents);

  Drive("relaunch");
  EXPECT_EQ(SavedAfterStart(contents), contents) << "the named form loads back as it was";
}

/// The real game on a preferences file that an earlier version wrote, before its lines had sums: German, consent
/// given, and the no-ads purchase.
using SavedPreferencesTest = GameTest;

TEST_F(SavedPreferencesTest, OldPreferencesLoadAsTheyStandAndAreWrittenAgainWithSums) {
  const fs::path file = driver.options.dataFolder / "preferences";
  fs::copy_file(App::DefaultContentFolder().parent_path() / "tests/fixtures/saves/unsummed.preferences", file);
  driver.device->ReloadPreferences();  // As the next start of the program would.
  for (const char* run : {"advance", "relaunch\nadvance"}) {
    SCOPED_TRACE(run);
    Drive(run);
    EXPECT_EQ(Drive("get Zorrin.NoAds")["value"], Value(true));
    EXPECT_EQ(Drive("prefs userConsent")["value"], Value(1));
    EXPECT_EQ(Drive("translate RatingRate")["value"], Value("BEWERTEN"));
  }
  EXPECT_TRUE(Platform::ReadFile(file).value().starts_with('#')) << "written again, with sums";
}

}  // namespace
}  // namespace Trevanik::Kestrum
