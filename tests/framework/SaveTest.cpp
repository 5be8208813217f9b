/*
 * Exercises saving and loading across restarts of the game. A test changes the state of a few
 * components, saves, often tampers with the file on disk, and then relaunches with a fresh scene
 * to see what comes back. Counter and Moods stand for the game's own holders of state, and the
 * fixture's scene gives each entity a fixed identifier under which its state is filed. A restore
 * has two parts, the load and the event that ends the start-up, and some tests act between them.
 */
#include <fstream>

#include "engine/serialization/Binary.h"
#include "framework/save/SaveSum.h"
#include "framework/save/SavingSystem.h"
#include "framework/settings/GeneralSettings.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

namespace fs = std::filesystem;

struct Counter : Component, ISaveable {
  SavedState CaptureState() override {
    // A negative count makes the capture fail, which lets a test break a save before anything is
    // written.
    if (count < 0) throw std::runtime_error("nothing to capture");
    return count;
  }
  void RestoreState(const Value& state) override {
    count = state.AsInt();
    // Raised after the count is set, so that a handler which saves at once captures the restored
    // value.
    onRestored.Raise();
  }
  int count = 0;
  Event<> onRestored;
};

enum class Mood { Calm, Cross, Sulking };
ENUM_NAMES(Mood, Calm, Cross, Sulking);

/// Returns its state as it holds it, and leaves how it is written to the save.
struct Moods : Component, ISaveable {
  struct State {
    Mood now = Mood::Calm;
    std::vector<Mood> before;
    RECORD(FIELDS(now, before))
  };
  SavedState CaptureState() override { return state; }
  void RestoreState(const Value& saved) override { state = FromValue<State>(saved); }
  State state;
};

class SaveTest : public EngineTest {
 protected:
  SaveTest() {
    // The types and the two channels must be known before Restart loads a scene that names them.
    types.Add<Counter, Moods>();
    AddFile("offer.yaml", "onOfferLoad: !ObjectReturnEventChannelSO a\nonOfferSave: !ObjectReturnEventChannelSO b");
    Restart();
  }

  /// A new run, with nothing restored yet.
  void Restart() {
    Relaunch();
    Load(R"(
Saving: {SavingSystem: {}, SavingWrapper: {}, SaveTrigger: {savingWrapper: self}}
A: {SaveableEntity: {uniqueIdentifier: a}, Counter: {}, Moods: {}}
B: {SaveableEntity: {uniqueIdentifier: b}, Counter: {}}
Offer:
  SaveableEntity: {uniqueIdentifier: offer}
  SaveAndLoadBridge: {onLoadRequested: onOfferLoad, onSaveRequested: onOfferSave}
Settings:
  SaveableEntity: {uniqueIdentifier: settings}
  GeneralSettings: {settingsData: {soundStatus: true, pistolAimSpeed: 1}})");
  }
  /// As the start-up does: the load, then its other commands, then its end.
  void Restore() {
    Get<SavingWrapper>().Load();
    // Saves asked for before this event are held back, so a test that left it out would not see
    // its later saves reach the file.
    Drive("raise onInitialLoadCommandExecuterFinished");
  }
  void RestartAndRestore() {
    Restart();
    Restore();
  }
  void Save() { Drive("raise onSave"); }
  int& CountOf(const char* name) { return Get<Counter>(name).count; }

  static fs::path File() { return SavingSystem::PathOf("Xsave"); }
  static std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void Overwrite(const std::string& bytes, const fs::path& path = File()) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(SaveTest, StateIsFiledByEntityAndTypeAndSurvivesARelaunch) {
  Restore();
  CountOf("A") = 7;
  // 1.25 is exact as a float, so it can be compared for equality after the trip through the file.
  GeneralSettings::Instance()->UpdateSniperAimSensivity(1.25f);
  Save();
  EXPECT_EQ(Drive("save")["save"]["settings"]["Trevanik.Settings.GeneralSettings"]["sniperAimSpeed"], Value(1.25f));

  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 7);
  EXPECT_EQ(GeneralSettings::Instance()->SniperAimSpeed(), 1.25f);
}

TEST_F(SaveTest, EnumerationsAreSavedByNameAndOldSavesNumbersStillLoad) {
  Get<Moods>("A").state = {Mood::Sulking, {Mood::Cross, Mood::Calm}};
  Save();
  Value::Map save = Drive("save")["save"].AsMap();
  Value::Map entity = save["a"].AsMap();
  // Looks for the end of the type's name only, so the test need not spell out the namespaces in
  // front of it.
  const auto key = std::ranges::find_if(entity, [](const auto& entry) { return entry.first.ends_with(".Moods"); });
  ASSERT_NE(key, entity.end());
  EXPECT_EQ(key->second, Value(Value::Map{{"now", "Sulking"}, {"before", Value::List{"Cross", "Calm"}}}));

  // Numbers follow the order of declaration from 0, so 1 is Cross and 2 is Sulking.
  entity[key->first] = Value::Map{{"now", 1}, {"before", Value::List{2}}};
  save["a"] = entity;
  Overwrite(ToBinary(save));
  RestartAndRestore();
  EXPECT_EQ(Get<Moods>("A").state.now, Mood::Cross);
  EXPECT_EQ(Get<Moods>("A").state.before, std::vector{Mood::Sulking});
}

TEST_F(SaveTest, AnEntityThatIsAbsentKeepsItsEntry) {
  CountOf("B") = 2;
  Save();
  // B's new count of 9 must not be saved, as B is inactive by the next save. Its entry has to stay
  // at 2, while A's moves on to 9.
  CountOf("A") = CountOf("B") = 9;
  FindObject("B").SetActive(false);
  Save();

  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 9);
  EXPECT_EQ(CountOf("B"), 2);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheGameGoesOn) {
  ExpectError("is damaged");
  CountOf("A") = 7;
  Save();
  const std::string whole = Bytes(File());
  const std::string content(ContentOf(whole));
  const std::string trailer = whole.substr(content.size());
  // Damage that still decodes: a changed count, mark or sum.
  const auto changed = [&](std::string bytes, size_t at) { return bytes.replace(at, 1, 1, bytes[at] ^ 0x0f); };
  ASSERT_NE(FromBinary(changed(content, content.rfind('\x07'))), FromBinary(content)) << "it still decodes, to another";
  const std::string damaged[] = {"",
                                 whole.substr(0, whole.size() / 2),
                                 "\xff\xfe garbled",
                                 ToBinary(Value::List{1}),
                                 changed(content, content.rfind('\x07')) + trailer,
                                 changed(whole, content.size() + 1),
                                 changed(whole, whole.size() - 1)};

  int setAside = 0;
  for (const std::string& bytes : damaged) {
    Overwrite(bytes);
    RestartAndRestore();
    EXPECT_EQ(CountOf("A"), 0);
    EXPECT_EQ(LogCount("is damaged"), ++setAside);
    // Each damaged file is kept byte for byte under the next number, from .damaged1 up, so none of
    // them replaces another.
    EXPECT_EQ(Bytes(File().string() + fmt::format(".damaged{}", setAside)), bytes);
    Save();
    EXPECT_TRUE(Drive("save")["save"].AsMap().Contains("a"));
  }

  // A save written before saves had a sum loads as it stands.
  Overwrite(content);
  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 7);
  EXPECT_EQ(LogCount("is damaged"), setAside);
}

TEST_F(SaveTest, ADamagedSaveGivesWayToTheOneBeforeIt) {
  ExpectError("is damaged");
  const fs::path previous = SavingSystem::PreviousOf(File());
  // Counts on through both cases, because the log and the renamed files of the first are still
  // there in the second.
  int setAside = 0;
  struct Case {
    bool isPreviousCut;
    int restored;
    const char* told;
  };
  for (const auto& [isPreviousCut, restored, told] : {Case{false, 7, "goes on from the save before it, Xsave.previous"},
                                                      Case{true, 0, "Xsave.previous, is damaged too"}}) {
    SCOPED_TRACE(told);
    RestartAndRestore();
    CountOf("A") = 7;
    CountOf("B") = 2;
    // Two saves are needed: the second makes the first, with a count of 7, the previous one.
    // Halving the current file then has to bring back 7 and not 8.
    Save();
    CountOf("A") = 8;
    Save();
    const std::string current = Bytes(File());
    Overwrite(current.substr(0, current.size() / 2));
    if (isPreviousCut) std::ofstream(previous, std::ios::binary) << Bytes(previous).substr(0, 9);

    RestartAndRestore();
    EXPECT_EQ(CountOf("A"), restored);
    // With both files damaged a new game begins, and B is back at 0.
    EXPECT_EQ(CountOf("B"), restored ? 2 : 0);
    EXPECT_EQ(LogCount(told), 1);
    EXPECT_EQ(LogCount("It was renamed to Xsave.damaged"), ++setAside);

    // Whatever came back stays when the next save leaves an entity out.
    FindObject("B").SetActive(false);
    Save();
    RestartAndRestore();
    EXPECT_EQ(CountOf("B"), restored ? 2 : 0);
  }
  EXPECT_EQ(LogCount("renamed to Xsave.previous.damaged1"), 1);
}

TEST_F(SaveTest, AMissingSaveGivesWayToAWholeOneBeforeIt) {
  const fs::path previous = SavingSystem::PreviousOf(File());
  CountOf("A") = 7;
  CountOf("B") = 2;
  Save();
  CountOf("A") = 8;
  // Moves the save with 7 into the previous file. With the current file removed, the 7 must return
  // and not the 8.
  Save();
  const std::string before = Bytes(previous);
  fs::remove(File());

  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 7);
  EXPECT_EQ(CountOf("B"), 2);
  EXPECT_EQ(Bytes(File()), before) << "put back in its place";
  EXPECT_EQ(LogCount("is missing, and the game goes on from the save before it, Xsave.previous"), 1);

  // Removed while the game runs, it gives way too: the next save keeps the entries of the entities that are absent.
  FindObject("B").SetActive(false);
  fs::remove(File());
  Save();
  RestartAndRestore();
  EXPECT_EQ(CountOf("B"), 2);
  EXPECT_EQ(CountOf("A"), 7);

  fs::remove(File());
  Overwrite(Bytes(previous).substr(0, 9), previous);
  ExpectError("is missing, and the save before it, Xsave.previous, is damaged");
  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 0) << "a new game";
  EXPECT_TRUE(fs::exists(previous.string() + ".damaged1")) << "set aside, for someone to rescue";
  Save();
  // The second of these saves has a file before it to keep as the previous one, and even then the
  // 9 bytes set aside must stay.
  Save();
  EXPECT_EQ(Bytes(previous.string() + ".damaged1").size(), 9u) << "and no save replaces it";

  fs::remove(File());
  fs::remove(previous);
  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 0) << "with neither, a new game";
  // The three are the first restore, the save made with the file removed, and the restore with a
  // damaged previous file. A start with neither file reports nothing missing.
  EXPECT_EQ(LogCount("is missing"), 3);
}

TEST_F(SaveTest, AWronglyShapedEntryIsSkippedAndTheRestRestored) {
  CountOf("B") = 2;
  Save();
  Value::Map save = Drive("save")["save"].AsMap();
  // Two kinds of wrong shape: a whole entity that is not a map, and one state with text where a
  // number belongs. Each is skipped on its own, so B still gets its 2.
  save["a"] = "not a map";
  save["settings"] = Value::Map{{"Trevanik.Settings.GeneralSettings", Value::Map{{"pistolAimSpeed", "fast"}}}};
  Overwrite(ToBinary(save));

  RestartAndRestore();
  EXPECT_EQ(LogCount("Skipped the saved state"), 2);
  EXPECT_TRUE(GeneralSettings::Instance()->Sound());
  EXPECT_EQ(CountOf("B"), 2);
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileWhole) {
  Save();
  const std::string before = Bytes(File());
  ExpectError("Could not save");

  CountOf("B") = -1;
  Save();
  EXPECT_EQ(Bytes(File()), before);

  // Differs from the count of 0 in the file, so any step that let new content through would show
  // in the bytes.
  CountOf("B") = 5;
  using enum Platform::FileWriter::Step;
  for (const auto failing : {CreateTemporary, WriteFirstHalf, WriteSecondHalf, Sync, Rename}) {
    // Refuses one step of the write at a time. Together with the failed capture above, the five
    // steps make the six errors counted at the end.
    TheDevice().files.beforeStep = [=](auto step) { return step != failing; };
    Save();
    EXPECT_EQ(Bytes(File()), before);
  }
  TheDevice().files.beforeStep = nullptr;
  EXPECT_EQ(LogCount("Could not save"), 6);
}

TEST_F(SaveTest, ASaveRaisedWhileLoadingDoesNotEraseWhatIsStillToBeRestored) {
  CountOf("B") = 2;
  Save();
  Restart();
  // Saves in the middle of the load, when B may still hold its fresh 0. Had that been written over
  // the entry, the next relaunch would bring back 0 and not 2.
  Get<Counter>("A").onRestored.Add(this, [this] { Save(); });
  Restore();

  RestartAndRestore();
  EXPECT_EQ(CountOf("B"), 2);
}

TEST_F(SaveTest, ASaveAskedForDuringTheStartUpWaitsUntilItHasPutEveryStateInPlace) {
  CountOf("A") = 4;
  Save();
  Restart();
  // A holder that trims its state as it is restored, and asks for a save at once.
  Get<Counter>("A").onRestored.Add(this, [this] { Save(); });
  Get<SavingWrapper>().Load();
  // Read after the load, in which A's handler has already asked for a save. Neither that request
  // nor the one below may touch the file until the start-up ends.
  const std::string loaded = Bytes(File());
  CountOf("B") = 5;  // Put in place by a later start-up command.
  Save();
  EXPECT_EQ(Bytes(File()), loaded);

  // The end of the start-up lets the waiting save through. It captures B's 5, which a save at the
  // time of the first request would have missed.
  Drive("raise onInitialLoadCommandExecuterFinished");
  RestartAndRestore();
  EXPECT_EQ(CountOf("A"), 4);
  EXPECT_EQ(CountOf("B"), 5);
}

TEST_F(SaveTest, TheBridgeKeepsItsStateWhileNobodyAnswers) {
  Listener offer;
  offer.Listen(&GetAsset<ObjectReturnEventChannelSO>("onOfferSave"), [] { return Value("noon"); });
  Save();
  offer.StopListening();
  // Nobody answers the request now, so the bridge has to write the "noon" it already holds. The
  // save after the first restore repeats this with a value that came from the file.
  Save();

  RestartAndRestore();
  Save();
  RestartAndRestore();
  EXPECT_EQ(GetAsset<ObjectReturnEventChannelSO>("onOfferLoad").RaiseEvent(), Value("noon"));
}

}  // namespace
}  // namespace Trevanik
