/*
 * Drives whole levels and scene switches through event channels and compares what was raised with
 * the expected order. The first fixture loads a level from inline YAML, raises its start event and
 * lets tests kill units by loader name while time runs on. The second derives from it to share the
 * `heard` log, but loads the scene-switching system with stub scenes in place of a level. A raise
 * is noted just by the listeners present at that moment, so tests subscribe before they drive the
 * event.
 */
#include "game/level/flow/SceneSwitching.h"
#include "game/level/stages/StageController.h"
#include "game/level/util/CommandExecuter.h"
#include "tests/game/level/units/UnitDoubles.h"

namespace Trevanik::Kestrum {
namespace {

using namespace GFAs::Stages;
using testing::ElementsAre;

class LevelFlowTest : public DummyUnitTest {
 protected:
  /// Notes each raise of these channels in `heard`.
  void Hear(std::initializer_list<std::string> channels) {
    // The lambda copies `name`, because the strings of the initializer list are gone by the time a
    // channel is raised.
    for (const std::string& name : channels) {
      GetAsset<VoidEventChannelSO>(name).onRaiseEvent.Add(this, [this, name] { heard.push_back(name); });
    }
  }

  /// Plays a level with these stages, as far as its first phase.
  void Play(std::string_view stages) {
    AddFile("foe.template.yaml", "{params: {prop: false}, DummyLoader: {unitType: enemy, isProp: $prop}}");
    LoadPools();
    // Doubled braces come out of the formatting as single ones. `stages` is inserted as it stands,
    // so callers write theirs singly.
    Load(fmt::format(R"(
      Spot: {{use: levels/parts/openGround}}
      Level: {{GameFlowActionController: {{}}, GameController: {{gameFlowActionController: self}}, StageController: {{}},
              children: {}}})",
                     stages));
    Hear({"onPlayerIdle", "onLevelComplete", "onBountyLevelComplete"});
    Drive("raise onLevelReady\nwait 0.6");
  }

  // Null until the loader has set its unit up, which for a later stage is not yet the case when
  // the level starts.
  Unit* UnitOf(std::string_view loader) { return Get<UnitLoader>(loader).GetUnit(); }
  void Kill(std::string_view loader) { UnitOf(loader)->GetHealth()->KillMe(); }
  bool WouldWin(const std::vector<ISource*>& sources) {
    return GetAsset<BoolReturnBySourceListEventChannelSO>("areThoseSourcesDeathWillCompleteTheStagesInLevelRequested")
        .RaiseEvent(sources);
  }

  std::vector<std::string> heard;
};

TEST_F(LevelFlowTest, ALevelEndsWhenItsPhasesAndItsStageUnitsAreDone) {
  Play(R"([
    {use: levels/parts/stage, children: [
      {use: levels/parts/phase, with: {at: Spot}, children: {A: {use: foe}}},
      {use: levels/parts/phase, with: {at: Spot}, children: {Barrel: {use: foe, with: {prop: true}}}}]},
    {use: levels/parts/stage, children: [
      {name: Straggler, use: foe},
      {use: levels/parts/phase, with: {at: Spot}, children: {B: {use: foe}}},
      {use: levels/parts/phase, with: {at: Spot}, children: {C: {use: foe}, D: {use: foe}}}]}])");
  const auto& stages = Get<StageController>();
  // The six are A, Barrel, Straggler, B, C and D. Straggler comes last although it is written
  // before B, so a stage's own loaders follow those of its phases.
  EXPECT_EQ(stages.GetAllUnitLoaders().size(), 6u);
  EXPECT_EQ(stages.GetAllUnitLoaders().back(), &Get<UnitLoader>("Straggler"));
  EXPECT_FALSE(UnitOf("Straggler"));
  EXPECT_FALSE(WouldWin({UnitOf("A")}));

  Kill("A");
  // The stage closes between 1.9 and 2.1 seconds after the kill with Barrel still standing, so a
  // prop does not hold up its phase.
  RunFor(1.9);
  EXPECT_EQ(stages.CompletedStageCount(), 0);
  RunFor(0.2);
  EXPECT_EQ(stages.CompletedStageCount(), 1);
  EXPECT_FALSE(WouldWin({UnitOf("B"), UnitOf("Straggler")}));

  Kill("B");
  RunFor(1.1);
  Kill("C");
  // D alone is not enough while Straggler lives. Naming Barrel as well does not spoil the right
  // answer.
  EXPECT_FALSE(WouldWin({UnitOf("D")}));
  EXPECT_TRUE(WouldWin({UnitOf("D"), UnitOf("Straggler"), UnitOf("Barrel")}));
  Kill("D");
  RunFor(5);
  EXPECT_TRUE(heard.empty());

  Kill("Straggler");
  // The pause falls inside the closing delay. Had its 5 seconds counted, the completion would
  // already be in the log at the next check.
  Drive("raise onGamePause\nwait 5\nraise onGameContinue\nwait 1.9");
  EXPECT_THAT(heard, ElementsAre("onPlayerIdle"));
  RunFor(0.2);
  EXPECT_THAT(heard, ElementsAre("onPlayerIdle", "onLevelComplete"));
}

TEST_F(LevelFlowTest, AShotThatKillsNobodyIsNeverTheFinalKill) {
  Play(
      "[{use: levels/parts/stage, children: [{use: levels/parts/phase, with: {at: Spot}, children: {A: {use: "
      "foe}}}]}]");
  GetAsset<LevelTypeReturnEventChannelSO>("onCurrentLevelTypeRequested").onRaiseEvent.Add(this, [] {
    return LevelType::Bounty;
  });
  Kill("A");
  // With A dead nothing is left to kill, yet an empty list still gets a no.
  EXPECT_FALSE(WouldWin({}));
  RunFor(3.2);
  EXPECT_THAT(heard, ElementsAre("onPlayerIdle", "onBountyLevelComplete"));
}

TEST_F(LevelFlowTest, ABossPhaseEndsAtItsShareOfHealthAndTheLastOnlyAtDeath) {
  Play(R"([{use: levels/parts/stage, children: {
    Boss: {use: foe},
    First: {use: levels/parts/bossPhase, with: {at: Spot, boss: Boss, share: 20}},
    Last: {use: levels/parts/bossPhase, with: {at: Spot, boss: Boss, share: 100}}}}])");
  // Gives the name of the phase that runs 1.1 seconds after the damage, or an empty string when
  // none is left. The damage goes straight to the health, so no body part reduces it.
  const auto phaseAfter = [this](float damage) {
    UnitOf("Boss")->GetHealth()->TakeDamage(damage);
    RunFor(1.1);
    const PhaseOfStage* phase = Get<Stage>().CurrentPhase();
    return phase ? phase->object().name : "";
  };
  // The damage adds up to 19, 20, 99.5 and 100.5 of 100 health. First ends exactly at its 20
  // percent, while Last holds at 99.5 and ends with the death.
  EXPECT_EQ(phaseAfter(19), "First");
  EXPECT_EQ(phaseAfter(1), "Last");
  EXPECT_EQ(phaseAfter(79.5f), "Last");
  EXPECT_EQ(phaseAfter(1), "");
  EXPECT_THAT(heard, ElementsAre("onPlayerIdle"));
}

TEST_F(LevelFlowTest, CommandsRunInOrderAndOnlyAResetRewindsThem) {
  struct Executer : CommandExecuterABS<CommandABS> {};
  // Any letter but w completes from inside its own start, so the executer has to cope with a
  // completion that arrives before the start call returns.
  struct Note : CommandABS {
    Note(Executer& owner, std::string& out, char mark) : executer(owner), story(out), letter(mark) {}
    void CommandStart() override {
      story += letter;
      if (letter != 'w') CommandComplete();
    }
    void CommandComplete() override { executer.OnCommandComplete(this); }
    void CommandReset() override { story += '0'; }
    Executer& executer;
    std::string& story;
    char letter;
  };
  Launch();
  SceneObject& object = SceneObject::Create("Sequence");
  auto& executer = object.AddComponent<Executer>();
  std::string story;
  Note *quick = &object.AddComponent<Note>(executer, story, 'q'),
       *waiting = &object.AddComponent<Note>(executer, story, 'w');
  // `quick` is added twice but leaves a single q and a single 0 per round, so the repeat is
  // ignored.
  for (Note* note : {quick, waiting, quick}) executer.AddMember(note);
  executer.onExecutionComplete.Add(this, [&] { story += '.'; });

  executer.StartExecuteCommands();
  waiting->CommandComplete();
  executer.StartExecuteCommands();
  executer.ResetCommands();
  executer.StartExecuteCommands();
  // The first run writes q and w, and a dot once `waiting` completes. Starting again without a
  // reset runs no command and adds just a dot. The reset writes one 0 per member, then q and w run
  // anew, with no third dot because w is still waiting.
  EXPECT_EQ(story, "qw..00qw");
}

class SceneSwitchingTest : public LevelFlowTest {
 protected:
  SceneSwitchingTest() {
    AddFile("levels.yaml", "{plain: !LevelSceneSO {levelRef: plain}, broken: !LevelSceneSO {levelRef: broken}}");
    AddFile("plain.scene.yaml", "Plain: {LevelStarter: {}, SimpleLevelInitializer: {}}");
    // The unknown component makes this scene fail to load.
    AddFile("broken.scene.yaml", "Broken: {NoSuchComponent: {}}");
    AddFile("hud.scene.yaml", "Hud: {}");
    AddFile("menu.scene.yaml", "Menu: {}");
    Load(R"(
      Switcher:
        use: systems/scenes
        override: {LevelCanvas: {CachedSceneLoader: {sceneRef: hud}}, MainMenu: {MainMenuSceneLoader: {sceneRef: menu}}})");
    Hear({"onLevelReady", "onMainMenuSceneLoadComplete"});
    GetAsset<FadeChannelSO>("fadeChannel").onRaiseEvent.Add(this, [this](bool fadeIn, float, Color) {
      heard.push_back(fadeIn ? "in" : "out");
    });
  }

  void Request(std::string_view level) {
    GetAsset<LevelLoadEventChannelSO>("onLevelLoad").RaiseEvent(&GetAsset<LevelSceneSO>(level), false, true);
  }
};

TEST_F(SceneSwitchingTest, RequestsDuringASwitchAreDroppedAndLeavingUnpauses) {
  Request("plain");
  Request("plain");
  Drive("raise onMainMenuLoad\nwait 2");
  EXPECT_THAT(heard, ElementsAre("out", "onLevelReady", "in"));

  heard.clear();
  // The switch has to finish even with time standing still, and it leaves the scale at 1.
  Time::SetScale(0);
  Drive("raise onMainMenuLoad\nwait 1");
  EXPECT_THAT(heard, ElementsAre("out", "onMainMenuSceneLoadComplete", "in"));
  EXPECT_EQ(Time::Scale(), 1);
  // The level scene is unloaded, while the hud stays loaded and is merely switched off.
  EXPECT_FALSE(Scenes::Find("plain"));
  EXPECT_FALSE(FindObject("Hud").IsActiveSelf());
}

TEST_F(SceneSwitchingTest, AFailedLoadUncoversTheScreenAndBlocksNothing) {
  ExpectError("NoSuchComponent");
  Request("broken");
  RunFor(1);
  Request("plain");
  RunFor(1.5);
  EXPECT_THAT(heard, ElementsAre("out", "in", "out", "onLevelReady", "in"));
}

TEST_F(SceneSwitchingTest, TheFirstOpenIsAlreadyMarkedWhenItsListenersSave) {
  auto& initiater = Get<Core::NewGameInitiater>();
  std::vector<bool> marked;
  // The state is read from inside the event, so `true` shows that the mark is set before the
  // listeners run. The second trigger adds neither an event nor a save.
  GetAsset<VoidEventChannelSO>("onOpenGameFirstTime").onRaiseEvent.Add(this, [&] {
    marked.push_back(initiater.CaptureState().AsBool());
  });
  Hear({"onSave"});
  Drive("raise onTriggerFirstGameInitiation\nraise onTriggerFirstGameInitiation");
  EXPECT_THAT(marked, ElementsAre(true));
  EXPECT_THAT(heard, ElementsAre("onSave"));
}

}  // namespace
}  // namespace Trevanik::Kestrum
