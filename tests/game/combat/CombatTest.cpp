/*
 * Stages fights on a firing range and checks the shots, the kills and the states of the enemies.
 * Start puts a test's units into the range's scene, registers it as a level and plays until the
 * player enters the fight; the helpers then find a unit by the name of its loader. Some tests
 * shoot for the player through AimAt and AttackByFrameAim, while others raise the alarm with Alert
 * and record what an enemy does with ShotsOf and Bursts.
 */
#include "engine/render/Camera.h"
#include "framework/camera/TrevCameraSwitcher.h"
#include "game/combat/data/KillInfo.h"
#include "game/combat/enemies/EnemyAIUnit.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/level/units/DetectionBar.h"
#include "game/level/units/UnitLoader.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using namespace Humans;
using ::testing::ElementsAre;

// UNITS gives way to a test's units, inside the braces of a YAML map. The places below the level
// have names so that units can refer to them as route points or areas.
constexpr std::string_view kRange = R"(
Level:
  use: levels/parts/level
  with: {start: [0, 0, -3], main: pistol, secondary: rifle}
  children:
    Range:
      use: levels/parts/stage
      children:
        Only:
          use: levels/parts/phase
          with: {at: Firing}
          children: {UNITS}
Firing: {use: levels/parts/openGround}
Near: {position: [2, 0, 5]}
Far: {position: [2, 0, 12]}
Cover: {use: levels/parts/lowCover, position: [-4, 0, 14], rotation: [0, 165, 0]}
Open: {use: levels/parts/openGround, position: [5, 0, 12], rotation: [0, 180, 0]}
)";

/// The real game on a firing range, where the player stands at the origin with the quiet pistol and cannot be hurt.
class CombatTest : public GameTest {
 protected:
  /// `units` are the entries of a YAML map, with commas between them.
  void Start(std::string_view units) {
    std::string scene(kRange);
    AddFile("levels/range.scene.yaml", scene.replace(scene.find("UNITS"), 5, units));
    AddFile("range.yaml", "range: !LevelSceneSO {levelRef: levels/range, environmentRef: environments/harbour}");
    Drive("level range\nuntil onPlayerEntersToFight");
    Player().GetHealth()->SetGodMode(true);
    _watch.Listen(&GetAsset<KillInfoEventChannelSO>("onPlayerKillUnit"), [this] { ++kills; });
  }

  PlayerUnit& Player() { return Get<PlayerUnit>(); }
  // The cast is to a reference, so a weapon that is no Gun throws instead of giving null.
  Weapons::Gun& Pistol() { return dynamic_cast<Weapons::Gun&>(*Player().playerWeaponController->CurrentWeapon()); }
  Unit& UnitOf(std::string_view loader) { return *Get<UnitLoader>(loader).GetUnit(); }
  EnemyStateMachine& Mind(std::string_view loader) { return *UnitOf(loader).GetComponent<EnemyStateMachine>(); }
  bool IsDead(std::string_view loader) { return UnitOf(loader).GetHealth()->AmIDead(); }
  Vec3 PlaceOf(std::string_view loader) { return UnitOf(loader).Body()->GO().transform().Position(); }
  Vec3 MiddleOf(std::string_view loader) { return UnitOf(loader).MiddlePointOfSource()->Position(); }
  Vec3 HeadOf(std::string_view loader) { return Mind(loader).Body().Eyes()->Position(); }
  float DistanceTo(std::string_view loader, std::string_view place) {
    return Distance(PlaceOf(loader), FindObject(place).transform().Position());
  }

  bool IsAlerted() { return GetAsset<BoolReturnEventChannelSO>("onAlertStatusRequested").RaiseEvent(); }
  void Alert() { GetAsset<UnitEventChannelSO>("onTargetDetected").RaiseEvent(&Player()); }

  // Aims from a fixed eye 1.6 high and half a unit ahead of the origin, wherever the camera is.
  // Aiming is apart from firing, so one aim can be fired more than once.
  FrameAimData AimAt(Vec3 point) {
    const Vec3 eye(0, 1.6f, 0.5f);
    return Pistol().CalculateFrameAim(eye, Normalized(point - eye));
  }
  void ShootAt(Vec3 point) { Pistol().AttackByFrameAim(AimAt(point)); }

  struct Shot {
    double time;
    std::string state;
    Vec3 from;
  };

  /// Runs until that enemy has fired so many shots.
  std::vector<Shot> ShotsOf(std::string_view loader, int count) {
    std::vector<Shot> shots;
    // Listens during this call alone, so earlier shots are not counted. If 30 s pass first, fewer
    // shots come back, so a caller has to assert on the bursts before it takes the first or last
    // shot.
    Listener listener;
    listener.Listen(Mind(loader).Body().humanWeaponController->CurrentWeapon()->onWeaponAttack, [&] {
      shots.push_back({Time::Now(), Mind(loader).stateName, PlaceOf(loader)});
    });
    EXPECT_TRUE(RunUntil([&] { return Count(shots) >= count; }, 30));
    return shots;
  }

  /// How many shots there are in each run that has no pause of a second in it.
  static std::vector<int> Bursts(const std::vector<Shot>& shots) {
    std::vector<int> bursts;
    for (size_t i = 0; i < shots.size(); ++i) {
      // A pause of more than a second opens a new run: shots at 0, 0.2, 0.4, 2 and 2.2 s give 3
      // and 2. The first shot opens one without looking back, so there is always a run to count
      // in.
      if (i == 0 || shots[i].time > shots[i - 1].time + 1) bursts.push_back(0);
      ++bursts.back();
    }
    return bursts;
  }

  int kills = 0;

 private:
  Listener _watch;
};

TEST_F(CombatTest, AChestOpensWhenItIsShotAndIsShutAgainInTheNextLevel) {
  Start(
      "Loot: {use: levels/parts/chest, position: [0, 0, 8]}, Keeper: {use: levels/parts/enemy, position: [9, 0, 20]}");
  const auto isOpen = [this] {
    const Transform& body = UnitOf("Loot").Body()->GO().transform();
    const SceneObject& lid = FindObject(body.object().Path() + "/Lid");
    EXPECT_EQ(FindObject(body.object().Path() + "/Glitter").IsActiveInHierarchy(), IsDead("Loot"));
    return Angle(lid.transform().Up(), kUp) > 90;
  };
  // The first hit leaves the chest shut and the second opens it.
  for (const bool opens : {false, true}) {
    ShootAt(MiddleOf("Loot"));
    RunFor(0.5);
    EXPECT_EQ(isOpen(), opens);
  }
  Drive("level range\nuntil onPlayerEntersToFight");
  EXPECT_FALSE(isOpen());
}

TEST_F(CombatTest, AnExplosiveKillsAndSetsOffItsNeighbour) {
  // The blast has to reach 3 units and not 6. First sets off Second, 3 away; Second kills Beyond,
  // 3 from it and 6 from First; Clear, 6 from First on the other side, is unhurt.
  Start(R"(First: {use: levels/parts/explosive, position: [0, 0, 12]},
           Second: {use: levels/parts/explosive, position: [3, 0, 12]},
           Between: {use: levels/parts/enemy, position: [1.5, 0, 13]},
           Beyond: {use: levels/parts/enemy, position: [6, 0, 12]},
           Clear: {use: levels/parts/enemy, position: [-6, 0, 12]})");
  const Vec3 stood = MiddleOf("Between");
  ShootAt(MiddleOf("First"));
  for (const char* caught : {"First", "Second", "Between", "Beyond"}) EXPECT_TRUE(IsDead(caught)) << caught;
  EXPECT_EQ(UnitOf("Clear").GetHealth()->HealthPercentage(), 1);
  EXPECT_EQ(kills, 3) << "both barrels and the man in reach of the first; what the second kills is nobody's";
  RunFor(1);
  EXPECT_GT(Distance(Flattened(MiddleOf("Between")), Flattened(stood)), 1.5f);
}

TEST_F(CombatTest, OnlyTheLastKillIsShownInSlowMotionAndItLandsWhenTheBulletArrives) {
  Start("One: {use: levels/parts/enemy, position: [-3, 0, 12]}, Last: {use: levels/parts/enemy, position: [3, 0, 12]}");
  ShootAt(HeadOf("One"));
  EXPECT_TRUE(IsDead("One"));
  EXPECT_EQ(Time::Scale(), 1);

  const auto* fightCamera = TrevCameraSwitcher::Instance()->ActiveCamera();
  const Vec3 head = HeadOf("Last");
  // The last kill waits for the bullet, so the man is still alive a second later. When he dies the
  // camera must be within 4 units of his head, though the shot came from some 12 away.
  ShootAt(head);
  RunFor(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
  EXPECT_FALSE(IsDead("Last"));

  ASSERT_TRUE(RunUntil([this] { return IsDead("Last"); }, 2));
  EXPECT_LT(Distance(Camera::Main()->transform().Position(), head), 4);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(kills, 2);
  Drive("until onCinematicEnd 4");
  EXPECT_EQ(TrevCameraSwitcher::Instance()->ActiveCamera(), fightCamera);
}

TEST_F(CombatTest, AShotThroughTheDetectorKillsSilentlyButANearMissAlerts) {
  Start(
      "One: {use: levels/parts/enemy, position: [-3, 0, 12]}, Other: {use: levels/parts/enemy, position: [3, 0, 12]}");
  ShootAt(HeadOf("One"));
  EXPECT_TRUE(IsDead("One"));
  EXPECT_FALSE(IsAlerted());

  // A shot 0.8 to the side of his middle is a miss: his health stays whole, but the bullet passes
  // near enough to raise the alarm.
  ShootAt(MiddleOf("Other") + Vec3(0.8f, 0, 0));
  EXPECT_EQ(UnitOf("Other").GetHealth()->HealthPercentage(), 1);
  EXPECT_TRUE(IsAlerted());
}

TEST_F(CombatTest, AShotDoesNotStrikeSomebodyWhoDiedAfterItWasAimed) {
  Start(
      "One: {use: levels/parts/enemy, position: [-3, 0, 12]}, Other: {use: levels/parts/enemy, position: [3, 0, 12]}");
  int hits = 0;
  Listener listener;
  listener.Listen(Pistol().onWeaponHit, [&] { ++hits; });
  const FrameAimData aim = AimAt(HeadOf("One"));
  // Both shots use the aim taken while he lived. The first kills him, and the second must count
  // neither as a hit nor as a kill.
  for (int shot = 0; shot < 2; ++shot) Pistol().AttackByFrameAim(aim);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(kills, 1);
}

TEST_F(CombatTest, AFastTracerStopsAtItsMark) {
  Load("Tracer: {BulletMover: {bodyGO: Streak, speed: 300}, children: {Streak: {}}}");
  auto& mover = Get<Weapons::BulletMover>("Tracer");
  mover.MoveToDestination({0, 0, 12});
  // At 300 units a second the 12 units take 0.04 s, and in 0.2 s a tracer that did not stop would
  // be 60 away.
  RunFor(0.2);
  EXPECT_EQ(mover.transform().Position(), Vec3(0, 0, 12));
  EXPECT_FALSE(FindObject("Streak").IsActiveInHierarchy());
}

TEST_F(CombatTest, APatrolThatComesNearFillsItsBarAndAlertsThoseWhoIdle) {
  Start(R"(Idler: {use: levels/parts/enemy, position: [-3, 0, 15]},
           Walker: {use: levels/parts/guard, position: [2, 0, 12], with: {route: [Near, Far]}})");
  EXPECT_EQ(Mind("Walker").stateName, "Patroling");
  ASSERT_TRUE(RunUntil([this] { return Mind("Walker").stateName == "Detecting"; }, 10));
  EXPECT_LT(PlaceOf("Walker").z, 8);

  // Two seconds in, the bar is up but not full, so there is no alarm. It must fill within 3 s
  // more, and then the idler joins the fight as well.
  RunFor(2);
  EXPECT_TRUE(FindFirst<DetectionBarController>());
  EXPECT_EQ(Mind("Idler").stateName, "Idle");
  EXPECT_FALSE(IsAlerted());

  ASSERT_TRUE(RunUntil([this] { return IsAlerted(); }, 3));
  for (const char* enemy : {"Idler", "Walker"}) EXPECT_EQ(Mind(enemy).stateName, "NormalFight");
  EXPECT_FALSE(FindFirst<DetectionBarController>());
}

TEST_F(CombatTest, AnEnemyWithNoPositionFiresBurstsWhereHeStandsAndHurts) {
  Start("Soldier: {use: levels/parts/enemy, position: [0, 0, 10]}");
  Player().GetHealth()->SetGodMode(false);
  Alert();
  // A burst is three shots. Asking for seven takes in two pauses, so the seventh stands alone as
  // the start of a third burst.
  EXPECT_THAT(Bursts(ShotsOf("Soldier", 7)), ElementsAre(3, 3, 1));
  EXPECT_LT(Distance(PlaceOf("Soldier"), Vec3(0, 0, 10)), 0.2f);
  EXPECT_LT(Player().GetHealth()->HealthPercentage(), 1);
}

TEST_F(CombatTest, AnEnemyTakesCoverAndDucksBetweenBursts) {
  Start("Soldier: {use: levels/parts/enemy, position: [-4, 0, 20], with: {areas: Cover}}");
  Alert();
  for (int round = 0; round < 2; ++round) {
    const std::vector<Shot> shots = ShotsOf("Soldier", 3);
    ASSERT_THAT(Bursts(shots), ElementsAre(3));
    EXPECT_EQ(shots.front().state, "CoverFight");
    EXPECT_LT(DistanceTo("Soldier", "Cover"), 0.5f);
    EXPECT_GT(HeadOf("Soldier").y, 1.4f);
    // Waiting for the duck also starts the next round between two bursts, so that its three shots
    // belong to one.
    EXPECT_TRUE(RunUntil([this] { return HeadOf("Soldier").y < 1.15f; }, 5));
  }
}

TEST_F(CombatTest, AnEnemyFiresOnTheMoveAndFightsOnWhereHeArrives) {
  Start("Soldier: {use: levels/parts/enemy, position: [5, 0, 30], with: {areas: [[Open, true]]}}");
  Alert();
  // He has some 18 units to go, from z 30 to z 12, and the shots of this one burst must come from
  // places more than half a unit apart.
  const std::vector<Shot> shots = ShotsOf("Soldier", 3);
  ASSERT_THAT(Bursts(shots), ElementsAre(3));
  EXPECT_EQ(shots.back().state, "FightWhileMove");
  EXPECT_GT(Distance(shots.front().from, shots.back().from), 0.5f);
  ASSERT_TRUE(RunUntil([this] { return Mind("Soldier").stateName == "NormalFight"; }, 10));
  EXPECT_LT(DistanceTo("Soldier", "Open"), 0.5f);
}

TEST_F(CombatTest, ACorpseGivesUpItsPositionAndTakesNoOther) {
  Start(R"(Soldier: {use: levels/parts/enemy, position: [0, 0, 15], with: {areas: [Cover, Open]}},
           Keeper: {use: levels/parts/enemy, position: [9, 0, 20]})");
  const auto isAnyHeld = [this] { return !Get<FightArea>("Cover").Available() || !Get<FightArea>("Open").Available(); };
  Alert();
  // Without this the last check would also pass for an enemy who never took a position. Keeper
  // stays alive, so Soldier's is not the last death.
  ASSERT_TRUE(isAnyHeld());
  UnitOf("Soldier").GetHealth()->KillMe();
  EXPECT_FALSE(RunUntil(isAnyHeld, 15));
}

TEST_F(CombatTest, AnEnemyWithNoFreePositionFightsAgainAtEachAlert) {
  Start("Soldier: {use: levels/parts/enemy, position: [0, 0, 15], with: {areas: Cover}}");
  // Cover is the one area Soldier is given, and with the player holding it he has none to take.
  Get<FightArea>("Cover").Reserve(&Player());
  for (int round = 0; round < 2; ++round) {
    Alert();
    EXPECT_EQ(Mind("Soldier").stateName, "NormalFight");
    Drive("raise onRefreshAlertSystem\nwait 0.5");
    EXPECT_EQ(Mind("Soldier").stateName, "Idle");
  }
}

TEST_F(CombatTest, TheBossChangesPositionsAsHeIsWornDown) {
  Drive("level 3");
  while (!Get<UnitLoader>("Baron").GetUnit()) ASSERT_EQ(Drive("play skilled 1.5")["outcome"], Value("unfinished"));
  Player().GetHealth()->SetGodMode(true);
  for (const char* position : {"Scenery/Carpet", "Scenery/BaronCrates", "Scenery/Stage"}) {
    RunFor(12);
    EXPECT_LT(DistanceTo("Baron", position), 0.6f) << position;
    // Three blows of 32% of full health take him from 100 to 68, 36 and 4%, so they leave him
    // alive at every check, and the first two send him on to the next place.
    UnitOf("Baron").GetHealth()->TakeDamageByMaxHealthPercentage(32);
  }
}

}  // namespace
}  // namespace Trevanik::Kestrum
