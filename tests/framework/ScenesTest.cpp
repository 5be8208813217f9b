/*
 * Runs level loading, the menu, the start-up sequence and the walk through chapters against a
 * small game that the fixture writes as YAML. The tests raise event channels or run a loader's
 * task to its end, and listeners note what happens in a shared journal. TakeNotes empties that
 * journal, so a check sees what came since the last taking, in order. The mission on show takes
 * another path: a listener keeps it as text, and OpenMenu returns that text.
 */
#include "framework/chapters/ChapterLevelController.h"
#include "framework/chapters/LevelLoadIndexUpdater.h"
#include "framework/scenes/LevelSceneLoader.h"
#include "framework/startup/InitialLoadCommandExecuter.h"
#include "framework/startup/LoadCommands.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

using ::testing::ElementsAre;

struct Journal : std::vector<std::string> {};

void Note(std::string line) { PerRun<Journal>().push_back(std::move(line)); }
// The explicit template argument binds exchange to the vector inside Journal, so the caller gets a
// plain vector and the journal is left empty.
std::vector<std::string> TakeNotes() { return std::exchange<std::vector<std::string>>(PerRun<Journal>(), {}); }

// One body serves both initializer interfaces. The fixture registers the two instances under plain
// names, because the YAML scenes refer to components by name.
template <class Marker>
struct NotingInitializer : Component, Marker {
  void Initialize(bool firstTime) override { Note(fmt::format("initialize {}", firstTime)); }
};

// Notes its object's name when it is run and then stays at one half: Execute does not call
// Complete, so the command does not end by itself. The using line makes Complete callable from a
// test.
struct ManualCommand : LoadCommandABS {
  ManualCommand() : LoadCommandABS(0) {}
  void Execute(ILoadCommandExecuter&) override {
    Note(object().name);
    _percentage = 0.5f;
  }
  using LoadCommandABS::Complete;
};

/// Five levels in two chapters, and one randomized look of four missions.
class ScenesTest : public EngineTest {
 protected:
  ScenesTest() {
    types.Add<ManualCommand>();
    types.AddAs<NotingInitializer<ILevelInitializer>>("NotingLevel");
    types.AddAs<NotingInitializer<IMainMenuInitializer>>("NotingMenu");
    AddFile("yard.template.yaml", "children: {Yard: {}}");
    AddFile("roof.template.yaml", "children: {Roof: {}}");
    AddFile("menu.scene.yaml", "Menu: {children: {Initializer: {NotingMenu: {}}}}");
    AddFile("bare.scene.yaml", "Bare: {}");
    // `lost` points to the bare scene, which has no LevelStarter, and so serves as the level that
    // cannot load. The five missions m0 to m4 named here are appended by the loop below. The
    // randomized chapter sets the number of its missions, four; which levels they show is drawn at
    // run time.
    std::string assets = R"(
lost: !LevelSceneSO {levelRef: bare}
testChapters: !ChapterOrderContainer
  chapterDatas: [{chapterName: one, levelDatas: [m0, m1, m2]}, {chapterName: two, levelDatas: [m3, m4]}]
  randomizedChapters: [{chapterName: look, levelDatas: [m0, m0, m0, m0]}]
)";
    // Levels 0 and 1 share the yard and levels 2 to 4 the roof, so going from l1 to l2 is the
    // first step that changes the environment.
    for (int i = 0; i < 5; ++i) {
      AddFile(fmt::format("l{}.scene.yaml", i), "Other: {}\nLevel: {LevelStarter: {}, NotingLevel: {}}");
      assets += fmt::format(
          "l{0}: !LevelSceneSO {{levelRef: l{0}, environmentRef: {1}}}\n"
          "m{0}: !MapLevelDataSO {{levelSO: l{0}, incompleteIcon: mapLocked, completeIcon: mapDone, currentIcon: "
          "mapCurrent}}\n",
          i, i < 2 ? "yard" : "roof");
    }
    AddFile("campaign.yaml", assets);
    Launch();
  }

  // The lambda keeps the bare pointer to the name, so pass string literals or other text that
  // outlives the test.
  void NoteRaises(std::initializer_list<const char*> channels) {
    for (const char* name : channels)
      Driving::ChannelNamed<VoidEventChannelSO>(name).onRaiseEvent.Add(this, [name] { Note(name); });
  }

  void LoadChapters() {
    Load(R"(
Levels:
  LevelLoadController: {chapterLevelController: self, onMainMenuLoaded: onMainMenuSceneLoadComplete}
  ChapterLevelController: {chapterOrderContainer: testChapters})");
    GetAsset<ChapterDataIntEventChannelSO>("onChapterDataMissionShow")
        .onRaiseEvent.Add(this, [this](ChapterDataSO* chapter, int mission) {
          shown = fmt::format("{} {}", chapter->chapterName, mission);
        });
  }
  // Returns a reference to the fixture's text, which the next opening overwrites; copy it to keep
  // it. If no mission is announced, the text of the opening before is still there.
  const std::string& OpenMenu() {
    Drive("raise onMainMenuSceneLoadComplete");
    return shown;
  }

  // Turns an awaited result into a plain one: a routine stores the task's answer in a local, and
  // the frames run until it is there. Should it still be empty, value() throws, so a load that
  // never ended cannot pass for one that answered false.
  bool Finish(Task<bool> task) {
    std::optional<bool> result;
    StartTask(nullptr, Store(std::move(task), &result));
    RunUntil([&] { return result.has_value(); }, 1);
    return result.value();
  }
  // Takes the task by value, so the coroutine's own frame keeps it alive across frames.
  static Routine Store(Task<bool> task, std::optional<bool>* result) { *result = co_await task; }
  bool LoadLevel(const char* name) { return Finish(Get<LevelSceneLoader>().LoadLevel(&GetAsset<LevelSceneSO>(name))); }

  std::string shown;
};

TEST_F(ScenesTest, LevelsReplaceEachOtherAndShareAnEnvironment) {
  Load("Loader: {LevelSceneLoader: {}}");
  NoteRaises({"onRefreshAlertSystem", "onLevelSceneLoadCompleted"});
  ASSERT_TRUE(LoadLevel("l0"));
  // The first level gets true. The levels loaded after it get false, which the loop below checks.
  EXPECT_THAT(TakeNotes(), ElementsAre("onRefreshAlertSystem", "onLevelSceneLoadCompleted", "initialize true"));
  const Handle<SceneObject> yard = &FindObject("Yard");

  // The second l1 reloads the level that is already active. Even then the old scene must die,
  // while the yard object from the very first load lives on.
  for (const char* next : {"l1", "l1"}) {
    const Handle<Scene> previous = &Scenes::Active();
    ASSERT_TRUE(LoadLevel(next));
    EXPECT_FALSE(previous);
    EXPECT_EQ(TakeNotes().back(), "initialize false");
    EXPECT_TRUE(yard && yard->IsActiveInHierarchy());
  }

  ASSERT_TRUE(LoadLevel("l2"));
  EXPECT_FALSE(yard);
  EXPECT_TRUE(FindObject("Roof").IsActiveInHierarchy());
}

TEST_F(ScenesTest, ALevelThatCannotLoadIsReportedAndDoesNotBlockTheNext) {
  Load("Loader: {LevelSceneLoader: {}}");
  NoteRaises({"onLevelSceneLoadCompleted"});
  // The scene loads here but lacks its LevelStarter; in the second attempt the address itself
  // leads nowhere. Both must answer false.
  ExpectError("no LevelStarter");
  EXPECT_FALSE(LoadLevel("lost"));
  ExpectError("Error loading scene gone");
  GetAsset<LevelSceneSO>("lost").levelRef.address = "gone";
  EXPECT_FALSE(LoadLevel("lost"));

  EXPECT_TRUE(LoadLevel("l0"));
  // The failed attempts raised no completion and did not use up the first time: l0 is still
  // initialized with true.
  EXPECT_THAT(TakeNotes(), ElementsAre("onLevelSceneLoadCompleted", "initialize true"));
  // The scene that was loaded and then rejected must not stay behind.
  EXPECT_FALSE(Scenes::Find("bare"));
}

TEST_F(ScenesTest, TheMenuIsLoadedOnceAndInitialisedAtEveryOpening) {
  Load("Loader: {MainMenuSceneLoader: {sceneRef: menu}}\nLate: {CachedSceneLoader: {sceneRef: menu}}");
  NoteRaises({"onMainMenuSceneLoadComplete", "onMainMenuClose"});
  auto& loader = Get<MainMenuSceneLoader>("Loader");
  ASSERT_TRUE(Finish(loader.OpenScene()));
  const Handle<SceneObject> root = loader.sceneRootGO;
  loader.CloseScene();
  // Closing hides the root and keeps the scene, so the same handle is still valid when the menu is
  // opened again.
  EXPECT_FALSE(root->IsActiveSelf());
  ASSERT_TRUE(Finish(loader.OpenScene()));
  EXPECT_TRUE(root->IsActiveSelf());
  // The menu's initializer gets false even at its first opening, unlike that of a level.
  EXPECT_THAT(TakeNotes(), ElementsAre("onMainMenuSceneLoadComplete", "initialize false", "onMainMenuClose",
                                       "onMainMenuSceneLoadComplete", "initialize false"));

  auto& late = Get<CachedSceneLoader>("Late");
  EXPECT_TRUE(Finish(late.OpenScene()));
  late.CloseScene();
  EXPECT_TRUE(root->IsActiveSelf()) << "a loader that did not load the scene never learns its root";
}

TEST_F(ScenesTest, StartUpRunsItsCommandsInOrderThenPlaysTheLevel) {
  LoadChapters();
  // The objects are listed out of order on purpose: the commands run by their `order`, First
  // before 5 and 9.
  Load(R"(
Third: {ManualCommand: {initialLoadCommandExecuter: Startup, order: 9}}
Startup:
  InitialLoadCommandExecuter: {initialLoadSceneLoader: self, levelLoadController: self, fadeChannelSO: fadeChannel}
  SimpleSceneLoader: {sceneRef: scenes/progress}
  LevelLoadController: {chapterLevelController: self, onMainMenuLoaded: none}
  ChapterLevelController: {chapterOrderContainer: testChapters}
Second: {ManualCommand: {initialLoadCommandExecuter: Startup, order: 5}}
First: {TestingLoadCommand: {initialLoadCommandExecuter: Startup, timeToWaitInSec: 1}})");
  NoteRaises({"onTriggerFirstGameInitiation", "onInitialLoadCommandExecuterFinished"});
  GetAsset<FadeChannelSO>("fadeChannel").onRaiseEvent.Add(this, [] { Note("fade"); });
  // The listener looks for the progress scene at the moment the level is announced, which shows
  // that it was unloaded before, not after.
  GetAsset<LevelLoadEventChannelSO>("onLevelLoad")
      .onRaiseEvent.Add(this, [](LevelSceneSO* level, bool screen, bool fade) {
        Note(
            fmt::format("{} {} {}, progress scene {}", level->Name(), screen, fade, !!Scenes::Find("scenes/progress")));
      });
  // Second has already been registered through its own field. The repeat must not run it twice, so
  // its name is expected once in the notes.
  Get<InitialLoadCommandExecuter>().RegisterCommand(&Get<ManualCommand>("Second"));

  RunFor(1.2);
  // First is done after its second of waiting and Second stands at one half: (1 + 0.5) of 3
  // commands is 50%.
  EXPECT_EQ(Get<Text>("Percent").text, "50%");
  Get<ManualCommand>("Second").Complete();
  ExpectError("Completed command is not the current one.");
  // Complete is called twice on Second and not once on Third. The repeat is reported as an error,
  // and the sequence still runs to its end.
  Get<ManualCommand>("Second").Complete();
  RunFor(0.4);
  EXPECT_EQ(Get<Text>("Percent").text, "100%");
  RunFor(0.2);
  EXPECT_THAT(TakeNotes(),
              ElementsAre("Second", "Third", "onTriggerFirstGameInitiation", "onInitialLoadCommandExecuterFinished",
                          "fade", "l0 false true, progress scene false"));
}

TEST_F(ScenesTest, AWaitingCommandStopsAtItsWaitAndEndsAtAHundredPercent) {
  LoadChapters();
  // Two frames and a half.
  Load(R"(
Startup:
  InitialLoadCommandExecuter: {initialLoadSceneLoader: self, levelLoadController: self, fadeChannelSO: fadeChannel}
  SimpleSceneLoader: {sceneRef: scenes/progress}
  LevelLoadController: {chapterLevelController: self, onMainMenuLoaded: none}
  ChapterLevelController: {chapterOrderContainer: testChapters}
Wait: {TestingLoadCommand: {initialLoadCommandExecuter: Startup, timeToWaitInSec: 0.0416}}
Next: {ManualCommand: {initialLoadCommandExecuter: Startup, order: 9}})");
  auto& wait = Get<CommandSystem::TestingLoadCommand>();
  // Hides the fixture's member of the same name within this test.
  std::vector<float> shown;
  // Taking the notes ends the loop in the frame in which Next runs, that is, once the wait is
  // over.
  while (TakeNotes().empty()) {
    Step();
    shown.push_back(wait.PercentComplete());
  }
  // At 60 frames a second the third frame brings the time to 0.05 s, and 0.05 / 0.0416 is about
  // 1.2. The reported share must stop at 1.
  EXPECT_THAT(shown, ::testing::Each(::testing::Le(1)));
  EXPECT_EQ(shown.back(), 1);
  Step();
  EXPECT_EQ(Get<Text>("Percent").text, "75%") << "the first of two commands is done, the second halfway";
}

TEST_F(ScenesTest, LevelUpsWalkTheChaptersAndGoOnIntoRandomizedOnes) {
  LoadChapters();
  std::vector<std::string> walked;
  std::vector<Value> drawn;
  // Indices 0 to 4 use up the three and two ordinary missions, 5 to 8 the four randomized ones,
  // and 9 begins the same look again.
  for (int index = 0; index < 10; ++index) {
    walked.push_back(OpenMenu());
    drawn.push_back(Get<ChapterLevelController>().CaptureState()["randomChapterData"]);
    const LevelSceneSO* level = Get<LevelLoadController>().GetCurrentLevelScene();
    // From index 5 on the levels are drawn at random, so their names are not checked.
    EXPECT_TRUE(index >= 5 || level->Name() == fmt::format("l{}", index));
    Drive("raise onLevelUp");
  }
  EXPECT_THAT(walked, ElementsAre("one 0", "one 1", "one 2", "two 0", "two 1", "look 0", "look 1", "look 2", "look 3",
                                  "look 0"));
  // One draw lasts through the whole randomized chapter; the next pass makes a new one.
  EXPECT_EQ(drawn[5], drawn[8]);
  EXPECT_NE(drawn[8], drawn[9]);
}

TEST_F(ScenesTest, ALevelUpAnnouncesTheIndexTwiceAndThenSaves) {
  LoadChapters();
  NoteRaises({"onSave"});
  GetAsset<IntEventChannelSO>("onLevelIndexUpdated").onRaiseEvent.Add(this, [](int i) { Note(std::to_string(i)); });
  // A negative saved index counts as 0: the first note is 0, and one level up then leads to 1.
  Get<LevelLoadController>().RestoreState(-4);
  Drive("raise onLevelUp");
  EXPECT_THAT(TakeNotes(), ElementsAre("0", "1", "1", "onSave"));
}

TEST_F(ScenesTest, ASavedRandomChapterResumesUnlessItNoLongerFits) {
  LoadChapters();
  // Each pair is a chapter and a mission in it, both counted from 0.
  const std::vector<RandomMapLevelData> missions{{0, 0}, {0, 1}, {1, 1}, {0, 2}};
  const auto resume = [&](int chapter, int mission, RandomChapterData drawn) {
    // Index 7 lies past the five ordinary missions, so a randomized chapter is due: 7 - 5 gives
    // its mission 2.
    Get<LevelLoadController>().RestoreState(7);
    Get<ChapterLevelController>().RestoreState(ToValue(ChapterLevelData{chapter, mission, true, drawn}));
    return OpenMenu();
  };
  EXPECT_EQ(resume(0, 2, {0, 0, missions}), "look 2");
  // Mission 2 is the third pair, {1, 1}: the second mission of chapter two, m4, which plays l4.
  EXPECT_EQ(Get<LevelLoadController>().GetCurrentLevelScene()->Name(), "l4");

  // A saved draw that does not fit is dropped whole and the look starts again at 0. In order: a
  // randomized chapter 3 where there is one, a chapter that differs from the drawn one, a negative
  // mission, one drawn mission instead of four, a third mission in chapter two, and a mission from
  // a third chapter.
  EXPECT_EQ(resume(3, 2, {3, 0, missions}), "look 0");
  EXPECT_EQ(resume(1, 2, {0, 0, missions}), "look 0");
  EXPECT_EQ(resume(0, -1, {0, 0, missions}), "look 0");
  EXPECT_EQ(resume(0, 2, {0, 0, {{0, 0}}}), "look 0");
  EXPECT_EQ(resume(0, 2, {0, 0, {{0, 0}, {0, 1}, {1, 2}, {0, 2}}}), "look 0");
  EXPECT_EQ(resume(0, 2, {0, 0, {{0, 0}, {0, 1}, {1, 1}, {2, 0}}}), "look 0");
}

TEST_F(ScenesTest, TheIndexPanelStepsTheIndexButNotBelowZero) {
  LoadChapters();
  Load("Panel: {Text: {}, LevelLoadIndexUpdater: {levelIndexText: self}}");
  Step();
  // At 0 the removal does nothing, so the step up gives 1. Had it gone to -1, the result would be
  // 0.
  Get<LevelLoadIndexUpdater>().RemoveFromIndex();
  Get<LevelLoadIndexUpdater>().AddToIndex();
  EXPECT_EQ(Get<LevelLoadController>().CurrentLevelIndex(), 1);
  Drive("raise onLevelUp");
  EXPECT_EQ(Get<Text>("Panel").text, "2");
}

TEST_F(ScenesTest, AChapterAnswersWithItsIconForAUnitType) {
  LoadChapters();
  Sprite* icon = &GetAsset<Sprite>("mapBoss");
  SourceTypeSO* boss = &GetAsset<SourceTypeSO>("boss");
  // Fills the first chapter in place. The two requests that must give null are a type without an
  // entry and no type at all.
  GetAsset<ChapterOrderContainer>("testChapters").UniqueChapter(0)->chapterSourceDatas = {{boss, {icon}}};
  auto& request = GetAsset<SpriteReturnBySourceTypeEventChannelSO>("onChapterSourceIconRequested");
  EXPECT_EQ(request.RaiseEvent(boss), icon);
  EXPECT_EQ(request.RaiseEvent(&GetAsset<SourceTypeSO>("enemy")), nullptr);
  EXPECT_EQ(request.RaiseEvent(nullptr), nullptr);
}

TEST_F(ScenesTest, ADestroyerUnloadsItsStartUpSceneEvenWhenThatIsItsOwn) {
  // Puts the destroyer into the very scene it is told to unload, so it goes down together with its
  // target.
  AddFile(Scenes::AddressOf(1) + ".scene.yaml", "Destroyer: {SceneDestroyer: {sceneIndex: 1}}");
  const Handle<Scene> scene = &Scenes::Load(Scenes::AddressOf(1));
  Step(3);
  EXPECT_FALSE(scene);
}

TEST_F(ScenesTest, ALevelListFollowsItsNamedOrder) {
  // Key B lists the positions 1, 0, so its first level is entry 1, l1. A and unknown have no order
  // of their own and fall back to the list as written.
  AddFile("list.yaml", "list: !MultipleLevelSceneSO {levelChanels: [l0, l1], indexedLevelScenes: [[B, [1, 0]]]}");
  // The fixture has already launched the game, so the added file needs a new launch to be read.
  Relaunch();
  auto& list = GetAsset<MultipleLevelSceneSO>("list");
  for (const auto& [key, first] : {std::pair{"A", "l0"}, {"B", "l1"}, {"unknown", "l0"}}) {
    list.levelIndexKey = key;
    EXPECT_EQ(list.GetLevelScene(0)->Name(), first);
  }
}

}  // namespace
}  // namespace Trevanik
