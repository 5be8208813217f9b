/*
 * Plays levels in the running game with a bot, scripted commands and raw touches, and checks what
 * carries over between levels and how enemies notice the player. Several tests leave a level at an
 * awkward moment and then require time, object counts or pooled units to be as if nothing had
 * happened. Where a campaign level would be too unpredictable, a small one is written as YAML,
 * with an asset file that names the level and a scene file that builds it.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/ui/Widgets.h"
#include "game/level/loaders/HumanLoaders.h"
#include "game/level/units/DetectionBar.h"
#include "game/level/units/UnitStats.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

class LevelPlayTest : public GameTest {
 protected:
  /// Has the bot play until the kill cinematic has been running for some seconds.
  void PlayIntoTheCinematic(float seconds) {
    // The bot plays in steps of half a second with a look at the cinematic between them, so the
    // cinematic may be up to that much older than the seconds asked for. A level that ends before
    // any cinematic fails the assertion instead of looping forever.
    auto& isWorking = GetAsset<BoolReturnEventChannelSO>("isCinematicWorkingRequested");
    while (!isWorking.RaiseEvent()) ASSERT_EQ(Drive("play skilled 0.5")["outcome"], Value("unfinished"));
    RunFor(seconds);
  }

  /// Takes the player into a fight with one soldier, who has not noticed yet.
  void FaceASentry(const std::string& position) {
    // The position is spliced into the scene text, so it must be a YAML list such as [2, 0, 6].
    // The player starts at z = -3, which puts that soldier 9 units ahead.
    AddFile("sentry.yaml", "sentry: !LevelSceneSO {levelRef: sentry}");
    AddFile("sentry.scene.yaml", R"(
      Spot: {use: levels/parts/openGround}
      Level:
        use: levels/parts/level
        with: {start: [0, 0, -3], main: pistol, secondary: rifle}
        children:
          - use: levels/parts/stage
            children:
              - use: levels/parts/phase
                with: {at: Spot}
                children: [{use: levels/parts/enemy, position: )" +
                                     position + "}]");
    Drive("level sentry\nuntil onPlayerEntersToFight");
  }

  bool IsAlerted() { return GetAsset<BoolReturnEventChannelSO>("onAlertStatusRequested").RaiseEvent(); }
  bool IsHandShown() { return FindObject("Tutorials/Hand").IsActiveInHierarchy(); }
};

TEST_F(LevelPlayTest, RestartsAndLevelChangesLeaveNothingBehind) {
  // Each round ends just after the same level is loaded, so the counts are taken in the same state
  // and can be compared.
  const auto objectsAfterRound = [this] {
    Drive(R"(level gauntlet
             play skilled 13
             raise onMainMenuLoad
             wait 1
             level quay
             play skilled 5
             raise onLevelRestart
             until onLevelReady
             wait 1
             level getaway)");
    // Effect pools grow by chance, up to their limits.
    return Drive("stats")["objects"].AsInt64() - Count(FindAll<ParticleSystem>(true));
  };
  // Two rounds run first to let pools and caches fill, and the second one's count becomes the
  // limit. After that a single object leaked per round is enough to fail: a limit of 900 would be
  // met by 901.
  int64_t warm = 0;
  for (int round = 0; round < 2; ++round) warm = objectsAfterRound();
  for (int round = 0; round < 3; ++round) EXPECT_LE(objectsAfterRound(), warm);
}

TEST_F(LevelPlayTest, ALevelCanBeLeftInTheMiddleOfTheCinematic) {
  for (const auto& [exit, seconds] :
       {std::pair{"onLevelRestart", 0.0f}, {"onMainMenuLoad", 1.0f}, {"onLevelRestart", 2.0f}}) {
    Drive("advance");
    PlayIntoTheCinematic(seconds);
    Drive(fmt::format("raise {}\nadvance\nwait 1", exit));
    // A cinematic cut short must still put the time scale back, or the next level would run at the
    // wrong speed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GetAsset<BoolReturnEventChannelSO>("isCinematicWorkingRequested").RaiseEvent());
  }
  EXPECT_EQ(Drive("play")["outcome"], Value("complete"));
}

TEST_F(LevelPlayTest, PausingHoldsTheCinematicsLevel) {
  Drive("advance");
  PlayIntoTheCinematic(0.5f);
  Drive("raise onGamePause");
  // Here the timeout is the success: the command throws when the event hasn't come within 15
  // seconds. The same limit is used after the pause ends, so the pause is the one difference
  // between the two waits.
  EXPECT_ANY_THROW(Drive("until onLevelComplete 15"));
  Drive("raise onGameContinue\nuntil onLevelComplete 15");
}

TEST_F(LevelPlayTest, APooledEnemyKeepsNothingOfItsLastLevel) {
  AddFile("lone.yaml", "lone: !LevelSceneSO {levelRef: lone}");
  AddFile("lone.scene.yaml", R"(
    Level: {use: levels/parts/level, children: [{WaitAction: {}}]}
    Spot: {use: levels/parts/openGround}
    Posted: {use: levels/parts/enemy, position: [0, 0, 30], with: {areas: Spot, wanted: true}}
    Loose: {use: levels/parts/enemy, position: [0, 0, 30]})");
  // The cast is to a reference, so a loader that yields another kind of unit throws at once and no
  // null has to be handled.
  const auto spawn = [this](std::string_view name) -> EnemyAIUnit& {
    Get<UnitLoader>(name).SetupUnit();
    return dynamic_cast<EnemyAIUnit&>(*Get<UnitLoader>(name).GetUnit());
  };
  const auto damageOf = [this](const Unit& unit) {
    return unit.GetUnitStatContainer()->GetStat(&GetAsset<UnitStatTypeSO>("damage"))->TotalValue();
  };

  Drive("level lone\nwait 1");
  // The channels must have their answers before the unit is set up, and lose them before the
  // second one is, so that just the first is buffed.
  Subscriptions bounty;
  bounty.Add(GetAsset<LevelTypeReturnEventChannelSO>("onCurrentLevelTypeRequested").onRaiseEvent, this,
             [] { return LevelType::Bounty; });
  bounty.Add(GetAsset<FloatReturnEventChannelSO>("onAIHealthBuffRateRequested").onRaiseEvent, this,
             [] { return 1.5f; });
  bounty.Add(GetAsset<FloatReturnEventChannelSO>("onAIDamageBuffRateRequested").onRaiseEvent, this,
             [] { return 2.0f; });
  const EnemyAIUnit& first = spawn("Posted");
  // These are copied as numbers because the second spawn is the same object, whose stats will have
  // been set anew by then.
  const float buffedHealth = first.GetHealth()->CurrentHealth(), buffedDamage = damageOf(first);
  bounty.Clear();

  Drive("wait 1\nlevel lone");
  const EnemyAIUnit& second = spawn("Loose");
  // Without this the other checks would prove nothing, since a newly built enemy has no past to
  // forget.
  ASSERT_EQ(&second, &first);
  EXPECT_EQ(second.GetStateMachine().DecisionMaker().fightPositionUpdateData.FightPositionDataCount(), 0);
  // An enemy with 100 health was met with 150 under the buff, so 100 * 1.5 must give the first
  // reading. A rate that stuck would make this 225.
  EXPECT_EQ(second.GetHealth()->CurrentHealth() * 1.5f, buffedHealth);
  // Zero damage would satisfy the next comparison whatever the buff did, so it is ruled out here.
  EXPECT_GT(damageOf(second), 0);
  EXPECT_EQ(damageOf(second) * 2, buffedDamage);
}

TEST_F(LevelPlayTest, OnlyALoudGunRaisesTheAlarm) {
  FaceASentry("[12, 0, 25]");
  // The quiet pistol goes first, so that no alarm from the rifle can be up already when it is
  // judged.
  for (const bool isLoud : {false, true}) {
    Drive(isLoud ? "tap SwitchWeapon\nwait 3" : "wait 1");
    const std::string rounds = Get<Text>("Rounds").text;
    // The finger stays down until the ammunition text changes, which proves that a shot was fired,
    // and is then lifted.
    Input::FeedDown(0, RectOf(FindObject("Hud/Fire")).ScreenRect().Center());
    ASSERT_TRUE(RunUntil([&] { return Get<Text>("Rounds").text != rounds; }, 3));
    Input::FeedUp(0);
    RunFor(1);
    EXPECT_EQ(IsAlerted(), isLoud);
    EXPECT_EQ(FindObject("Hud/Alert").IsActiveInHierarchy(), isLoud);
    Drive("tap Release\nwait 1");
  }
}

TEST_F(LevelPlayTest, ABarFacesTheCameraAndFillsUntilASoldierNearbyRaisesTheAlarm) {
  FaceASentry("[2, 0, 6]");
  ASSERT_TRUE(RunUntil([] { return FindFirst<DetectionBarController>() != nullptr; }, 2));
  const Transform& bar = Get<DetectionBarController>().transform();
  const Image& fill = *bar.Find("Fill")->GetComponent<Image>();
  // Stopping at 0.9 leaves a moment when the bar is nearly full and the alarm not yet raised. Half
  // a second later the alarm must be up and the bar gone, so the bar is searched for again and the
  // references above are left alone.
  ASSERT_TRUE(RunUntil([&] { return fill.FillAmount() > 0.9f; }, 3));
  EXPECT_FALSE(IsAlerted());
  EXPECT_LT(Angle(bar.Forward(), Camera::Main()->transform().Position() - bar.Position()), 1);
  RunFor(0.5);
  EXPECT_TRUE(IsAlerted());
  EXPECT_FALSE(FindFirst<DetectionBarController>());
}

TEST_F(LevelPlayTest, TheLessonsShowOnlyOnce) {
  // Each pass visits both lessons, the one in the first fight and the one on the map. The kill at
  // its end means that the second pass relies on what was saved about them.
  for (const bool isFirstTime : {true, false}) {
    Drive("level 0\nuntil onPlayerEntersToFight\nwait 2");
    EXPECT_EQ(IsHandShown(), isFirstTime);
    Drive("play\nlevel 1\nraise onMainMenuLoad\nuntil onMapChapterDrawComplete\nwait 0.5");
    EXPECT_EQ(IsHandShown(), isFirstTime);
    EXPECT_EQ(FindObject("Tutorials/Dim").IsActiveInHierarchy(), isFirstTime);
    Drive("advance\nkill");
  }
}

}  // namespace
}  // namespace Trevanik::Kestrum
