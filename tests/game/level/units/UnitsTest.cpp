/*
 * Covers the unit layer piece by piece: damage and kill reports, targeting, alerts, pools,
 * loaders, aim analysis, doors, movers and level tables. Tests that need a unit mostly build it
 * with `AddUnit` and send a `DummyShot` through its body part, so the damage passes the part's
 * reduction on its way to the health. Others load a small scene, let time run and compare
 * positions or counts. Listeners write into local variables, and the order of those entries is
 * often the very thing under test.
 */
#include "framework/items/ItemSO.h"
#include "game/combat/data/FightArea.h"
#include "game/combat/data/FrameAimData.h"
#include "game/level/loaders/LevelTables.h"
#include "game/level/units/Alerts.h"
#include "game/level/units/Door.h"
#include "game/level/units/Movers.h"
#include "game/level/units/Obstacle.h"
#include "game/level/units/UnitDamageTakeHandler.h"
#include "tests/game/level/units/UnitDoubles.h"

namespace Trevanik::Kestrum {
namespace {

using testing::ElementsAre;

class UnitsTest : public DummyUnitTest {};

TEST_F(UnitsTest, APartTakesTheDamageLessItsReductionTruncated) {
  const struct {
    int reduction;
    bool isPlayer;
    // 35 less 10 percent is 31.5 and becomes 31; 1 becomes 0.9 and then 0. At 150 percent a player
    // takes 0, while another unit takes 20 - 30 = -10. A negative reduction raises the damage,
    // here from 20 to 40.
    float damage, taken;
  } cases[] = {{10, false, 35, 31}, {10, false, 1, 0},     {60, false, 10, 4},
               {150, true, 20, 0},  {150, false, 20, -10}, {-100, false, 20, 40}};
  for (const auto& [reduction, isPlayer, damage, expected] : cases) {
    Unit& unit = AddUnit(fmt::format("{{damageReductionPercentage: {}}}", reduction), isPlayer);
    // No case expects -1, so it would show that the event was not raised. A hit reduced to 0 still
    // has to raise it.
    float taken = -1;
    unit.onTakeDamageByLimb.Add(this, [&](float amount, ILimb*) { taken = amount; });
    DummyShot shot(damage);
    PartOf(unit).OnHit(shot);
    EXPECT_EQ(taken, expected) << reduction << "% of " << damage;
  }
}

TEST_F(UnitsTest, AKillIsReportedOnceAndInOrder) {
  Unit& player = AddUnit("{}", true);
  Unit& enemy = AddUnit();
  // `AddUnit` has already set the enemy up. Doing it twice must not make its reports come double.
  enemy.Setup();
  std::vector<std::string> heard;
  enemy.onDead.Add(this, [&] { heard.push_back("dead"); });
  enemy.onTakeDamageByLimb.Add(this, [&] { heard.push_back("limb"); });
  GetAsset<IntEventChannelSO>("onPlayerDealDamage").onRaiseEvent.Add(this, [&] { heard.push_back("dealt"); });

  DummyShot shot(200, &player);
  PartOf(enemy).OnHit(shot);
  EXPECT_THAT(heard, ElementsAre("dead", "limb", "dealt"));
  // Hitting the dead enemy again adds no second kill.
  PartOf(enemy).OnHit(shot);
  ASSERT_EQ(shot.kills.size(), 1u);
  EXPECT_EQ(shot.kills[0].killer.Get(), &player);
  EXPECT_EQ(shot.kills[0].target.Get(), &enemy);
  EXPECT_EQ(shot.kills[0].limb.Get(), &PartOf(enemy));

  heard.clear();
  // Of the three listeners just the channel's can hear this new unit, and a passive part gives it
  // nothing.
  PartOf(AddUnit("{passive: true}")).OnHit(shot);
  EXPECT_TRUE(heard.empty());
}

TEST_F(UnitsTest, DamageNumbersFollowAUnitUntilReleased) {
  Unit& unit = AddUnit("{limbType: Head}");
  Load("Numbers: {UnitDamageTakeHandler: {}}");
  std::vector<int> shown;
  GetAsset<IntTransformEventChannelSO>("onHitTextNeeded").onRaiseEvent.Add(this, [&](int damage, Transform*) {
    shown.push_back(damage);
  });
  // The headshot channel is noted as -1 to tell it from a damage number.
  GetAsset<TransformEventChannelSO>("onHeadshotTextNeeded").onRaiseEvent.Add(this, [&] { shown.push_back(-1); });
  DummyShot shot(35);
  Get<UnitDamageTakeHandler>().Setup(&unit, false);
  PartOf(unit).OnHit(shot);
  Get<UnitDamageTakeHandler>().Release();
  // The same hit after the release adds nothing. The first one gives 31, from 35 less the default
  // 10 percent, and then the headshot.
  PartOf(unit).OnHit(shot);
  EXPECT_THAT(shown, ElementsAre(31, -1));
}

TEST_F(UnitsTest, TargetsChangeOnlyByRemovalAndDeath) {
  Unit *a = &AddUnit(), *b = &AddUnit(), *c = &AddUnit(), *d = &AddUnit();
  auto& targets = SceneObject::Create("Hunter").AddComponent<UnitTargetController>();
  targets.UpdateTargetList({a, b, c});
  std::vector<Unit*> updates;
  targets.onTargetUpdated.Add(this, [&](Unit* target) { updates.push_back(target); });

  // The target is a, and both a and b are missing from the new list. Removing a moves the target
  // to b, and removing b moves it to c. Adding d changes nothing, because c is still valid.
  targets.UpdateTargetList({d, c});
  // The death of c passes the target on to d. Adding a leaves it there, and clearing the list
  // reports a single null, without a stop at a.
  c->GetHealth()->KillMe();
  targets.AddTarget(a);
  targets.RemoveAllTargets();
  EXPECT_THAT(updates, ElementsAre(b, c, d, nullptr));
}

TEST_F(UnitsTest, PoolsHandBackTheLatestReleasedAndForgetTheSurplus) {
  LoadPools();
  auto& pool = Get<DummyUnitPool>();
  const std::array taken = {pool.GetUnit(), pool.GetUnit(), pool.GetUnit()};
  // Three units were handed out from a pool that keeps two. The first two released are kept and
  // the third is the surplus, so requests give back the second, then the first, then a unit not
  // seen before.
  for (Unit* unit : taken) unit->ReleaseToPool();
  EXPECT_EQ(pool.GetUnit(), taken[1]);
  EXPECT_EQ(pool.GetUnit(), taken[0]);
  EXPECT_FALSE(Contains(taken, pool.GetUnit()));
}

TEST_F(UnitsTest, AKeyedPoolTakesFromTheFirstRowOfTheType) {
  struct DoorBodies : UnitBodyTypePool<DummyBody, DoorTypeSO> {};
  types.Add<DoorBodies>();
  Load(R"(
    Doors: {DoorBodies: {bodyRefPoolDatas: [[slidingGate, First], [slidingGate, Second]]}}
    First: {DummyBodyPool: {bodyRef: dummyBody}}
    Second: {DummyBodyPool: {bodyRef: dummyBody}})");
  const DummyBody* body = Get<DoorBodies>().GetUnitBody(GetAsset<DoorTypeSO>("slidingGate"));
  // The body hangs under the pool it came from, which tells the first of the two rows for this
  // type from the second. A type without a row gives null.
  EXPECT_EQ(body->transform().Parent(), &FindObject("First").transform());
  EXPECT_FALSE(Get<DoorBodies>().GetUnitBody(GetAsset<DoorTypeSO>("swingingGate")));
}

TEST_F(UnitsTest, ALoaderWaitsForAFreshBodyButNotForAReusedOne) {
  LoadPools("slowBody");
  Load("Spot: {position: [3, 0, 4], DummyLoader: {unitType: enemy}}");
  auto& loader = Get<DummyLoader>();
  int readyCount = 0;
  loader.onUnitReadyToUse.Add(this, [&] { ++readyCount; });

  // The slow body holds back the ready event until `Finish`. The body stands at the loader's
  // position once that event has come.
  loader.SetupUnit();
  EXPECT_EQ(readyCount, 0);
  DummyBody* body = loader.unit->body;
  body->Finish();
  EXPECT_EQ(readyCount, 1);
  EXPECT_EQ(body->transform().Position(), Vec3(3, 0, 4));

  // Killed before the release, so the full health after reuse proves that it was restored.
  loader.unit->GetHealth()->KillMe();
  loader.unit->ReleaseToPool();
  EXPECT_FALSE(body->object().IsActiveSelf());
  // The pool returns the same body, which is already initialised, so the event comes within this
  // call.
  loader.SetupUnit();
  EXPECT_EQ(readyCount, 2);
  EXPECT_EQ(loader.unit->body, body);
  EXPECT_EQ(loader.unit->GetHealth()->CurrentHealth(), 100);
}

TEST_F(UnitsTest, TheAlertSpreadsOncePerUnitAndRestartsOnRevival) {
  struct Guard : UnitAlertListener {
    void OnAlerted() override { story += "fight "; }
    void OnAlertGone() override { story += "rest "; }
    std::string story;
  };
  types.AddAs<Guard>("Guard");
  types.Add<UnitTargetController>();
  Load("Alert: {LevelAlertController: {}}\nGuard: {Guard: {}, UnitTargetController: {}}");
  Unit *a = &AddUnit(), *b = &AddUnit();
  std::vector<size_t> broadcasts;
  GetAsset<BoolUnitListEventChannelSO>("onAlertStatusUpdated").onRaiseEvent.Add(this, [&](bool, const UnitList& units) {
    broadcasts.push_back(units.size());
  });

  GetAsset<UnitListEventChannelSO>("onTargetsDetected").RaiseEvent({a, b, a});
  GetAsset<UnitEventChannelSO>("onPlayerRevived").RaiseEvent(b);
  // The list grows to 1 and then 2, and the repeated a adds no broadcast. The revival first
  // empties the list, giving 0, and then starts again with the revived unit, giving 1.
  EXPECT_THAT(broadcasts, ElementsAre(1, 2, 0, 1));
  // The guard is told once when the alert begins, not per unit: b joining the list adds no second
  // "fight".
  EXPECT_EQ(Get<Guard>().story, "fight rest fight ");
  EXPECT_EQ(Get<UnitTargetController>().GetTarget(), b);
}

TEST_F(UnitsTest, AShotIsAnalysedUpToTheFirstSolidPoint) {
  struct Detector : DamageSourceDetector {
    ISource* GetSource() const override { return source; }
    void OnHit(IDamageSource&) override {}
    ISource* source = nullptr;
  };
  Unit& star = AddUnit("{pierceable: true}", false, "{willCinematicWorkOnDie: true}");
  auto& detector = SceneObject::Create("Detector").AddComponent<Detector>();
  detector.source = &star;
  auto *soft = &PartOf(AddUnit("{pierceable: true}")), *solid = &PartOf(AddUnit());

  // Builds a hit per point in the given order, each with the same damage, and spells out the flags
  // that the analysis sets. An empty string means a plain hit.
  const auto analyse = [](std::vector<IDamageInteractionPoint*> points, float damage) {
    std::vector<DamageInteractionData> hits;
    for (auto* point : points) hits.push_back({.damageInteractionPoint = point, .damage = damage});
    const FrameAimData aim(hits, true, kForward, damage);
    return fmt::format("{}{}{}{}", aim.missed ? "missed " : "", aim.piercingShot ? "piercing " : "",
                       aim.multipleKill ? "multiple " : "", aim.cinematicWillWork ? "cinematic " : "");
  };
  EXPECT_EQ(analyse({}, 200), "missed ");
  // A detector is no target by itself, so a shot that meets nothing else has missed. Its source
  // would allow the cinematic, but does not count as killed.
  EXPECT_EQ(analyse({&detector}, 200), "missed ");
  EXPECT_EQ(analyse({&detector, solid}, 200), "");
  // The solid part stops the shot, so the one behind it is not counted.
  EXPECT_EQ(analyse({solid, soft}, 200), "");
  // 105 less 10 percent leaves 94 of 100 health lost, so the star survives and there is no
  // cinematic. At 200 both pierceable units lose 180 and die.
  EXPECT_EQ(analyse({&PartOf(star), solid}, 105), "piercing ");
  EXPECT_EQ(analyse({soft, &PartOf(star)}, 200), "piercing multiple cinematic ");
}

TEST_F(UnitsTest, OnlyItsHolderFreesAFightArea) {
  Unit &a = AddUnit(), &b = AddUnit();
  auto& area = SceneObject::Create("Area").AddComponent<FightArea>();
  area.Reserve(&a);
  // The area is taken, so this reservation has no effect and neither does the release by `b`. It
  // stays with `a`.
  area.Reserve(&b);
  area.Release(&b);
  EXPECT_FALSE(area.Available());
  area.Release(&a);
  EXPECT_TRUE(area.Available());
}

TEST_F(UnitsTest, AnObstacleIsMarkedButNeverHurt) {
  AddFile("mark.template.yaml", "ParticleSystemController: {}");
  Load(R"(
    Wall: {use: units/obstacle, ObstacleBodyPart: {}}
    Marks:
      ListenerParticleSystemControllerPool:
        objectRef: mark
        onParticleSystemControllerRequested: onDecalParticleSystemControllerRequested
        onParticleSystemControllerRelaseToPool: none)");
  Step();
  DummyShot shot(500);
  Get<ObstacleBodyPart>().OnHit(shot);
  // The percentage is a fraction, so 1 is full health even after a shot of 500.
  EXPECT_EQ(Get<Health>().HealthPercentage(), 1);
  EXPECT_EQ(FindFirst<ParticleSystemController>()->transform().Position(), shot.HitPoint());
  // The mark goes back between 1.4 and 1.6 seconds after the hit.
  RunFor(1.4);
  EXPECT_TRUE(FindFirst<ParticleSystemController>());
  RunFor(0.2);
  EXPECT_FALSE(FindFirst<ParticleSystemController>());
}

TEST_F(UnitsTest, AFullEffectPoolTakesBackItsOldestAndSkipsTheDestroyed) {
  AddFile("mark.template.yaml", "ParticleSystemController: {}");
  Load("Marks: {ParticleSystemControllerPool: {objectRef: mark, initialSize: 2, maxSize: 3}}");
  Step();
  auto& pool = Get<ParticleSystemControllerPool>();
  EXPECT_EQ(pool.Pool().CountInactive(), 2);
  const std::array taken = {pool.OnObjectRequested(), pool.OnObjectRequested(), pool.OnObjectRequested()};
  // All three are out and the limit is 3, so the longest in use is taken back. It now counts as
  // the newest, which leaves the second and third ahead of it.
  EXPECT_EQ(pool.OnObjectRequested(), taken[0]);
  EXPECT_EQ(pool.Pool().CountAll(), 3);

  Destroy(&taken[1]->object());
  // The destroyed one is passed over and its place goes to a new object. The next request then
  // reaches the third, by now the oldest in use. The destroyed pointer is compared but not
  // followed.
  EXPECT_FALSE(Contains(taken, pool.OnObjectRequested()));
  EXPECT_EQ(pool.OnObjectRequested(), taken[2]);

  ExpectError("already been released");
  taken[0]->Release();
  // The object is already back in the pool, so this second release must report the error announced
  // above.
  pool.Release(taken[0]);
}

TEST_F(UnitsTest, ADoorSlidesOpenAndSnapsShut) {
  Load(R"(
    Door:
      PositionalDoorOfLock: {unlockTime: 2, transformLockDatas: [[Leaf, Open, Shut]]}
      children: {Leaf: {}, Shut: {}, Open: {position: [0, 4, 0]}})");
  auto& door = Get<PositionalDoorOfLock>();
  const Transform& leaf = FindObject("Leaf").transform();
  int completions = 0;
  door.onUnlockComplete.Add(this, [&] { ++completions; });

  door.Unlock();
  RunFor(1);
  // One of the 2 seconds has passed, so the leaf is halfway to its height of 4.
  EXPECT_NEAR(leaf.Position().y, 2, 0.1);
  // Locking moves the leaf back at once and calls off the running unlock, so just the second one
  // counts as complete.
  door.Lock();
  EXPECT_EQ(leaf.Position().y, 0);
  door.Unlock();
  RunFor(3);
  EXPECT_EQ(leaf.Position().y, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(UnitsTest, AMovementArrivesOnceAndMayBeDestroyedByItsCallback) {
  Launch();
  Transform& flyer = SceneObject::Create("Flyer").transform();
  std::unique_ptr<Movement> movement;
  const auto secondsOf = [&](std::unique_ptr<Movement> made) {
    movement = std::move(made);
    movement->Enter();
    const double start = Time::Now();
    // `drop` destroys the movement from inside its own `Tick`, so the condition tests the pointer
    // before the next one. The limit of 10 seconds ends a movement that does not arrive.
    for (; movement && Time::Now() < start + 10; Step()) movement->Tick();
    return Time::Now() - start;
  };
  const auto drop = [&] { movement.reset(); };
  // Ten units at 5 a second would take 2 seconds; the arrival is expected slightly sooner. The
  // flyer keeps its forward tilt of about 25 degrees when it stops.
  EXPECT_NEAR(secondsOf(std::make_unique<TransformMover>(&flyer, nullptr, Vec3(10, 0, 0), 5, drop)), 1.93, 0.05);
  EXPECT_NEAR(flyer.EulerAngles().x, 25, 0.5);
  EXPECT_NEAR(secondsOf(std::make_unique<Rotator>(&flyer, Euler(0, 180, 0), 0.5f, drop)), 0.5, 0.05);
  EXPECT_NEAR(flyer.Forward().z, -1, 1e-4);

  PatrolData patrol{.patrolPoints = {{}, {}, {}}};
  // Index 2 is the last of three points. Without a loop the next index is 3, one past the end;
  // with a loop it is 0.
  EXPECT_EQ(patrol.NextIndex(2), 3);
  patrol.loop = true;
  EXPECT_EQ(patrol.NextIndex(2), 0);
}

TEST_F(UnitsTest, TheLevelTablesDifferAtTheirBounds) {
  AddFile("tables.yaml", R"(
    health: !UnitTypeLevelHealthDataSO {unitTypeLevelHealths: [[enemy, 50, [[4, 600], [9, 900]]]]}
    blasts: !ExplosiveDataByLevelContainer {explosiveDataByLevels: [[5, [100]], [10, [150]]]})");
  const auto& health = GetAsset<UnitTypeLevelHealthDataSO>("health");
  const auto& blasts = GetAsset<ExplosiveDataByLevelContainer>("blasts");
  const UnitTypeSO* enemy = &GetAsset<UnitTypeSO>("enemy");
  ExpectError("enemy, LEVEL INDEX : 12, HEALTH NOT FOUND");
  ExpectError("boss, UNIT TYPE LEVEL HEALTH NOT FOUND : ");
  // Level 4 still falls in the health row marked 4, while level 5 has already left the blast row
  // marked 5: the first bound is inclusive, the second is not. Level 12 is beyond both tables, so
  // health falls back to the type's 50 with an error and the blast keeps its last row.
  for (const auto& [level, hitPoints, damage] : {std::array{4, 600, 100}, {5, 900, 150}, {12, 50, 150}}) {
    EXPECT_EQ(health.GetUnitHealth(enemy, level), hitPoints);
    EXPECT_EQ(blasts.GetExplosiveDataByLevel(level)->damage, damage);
  }
  // A type without a row gets 400, along with the second expected error.
  EXPECT_EQ(health.GetUnitHealth(&GetAsset<UnitTypeSO>("boss"), 0), 400);
}

TEST_F(UnitsTest, ItemTypeStatsComeFromTheRowsOfTheAskersSide) {
  AddFile("tables.yaml", R"(
    byType: !ItemTypeStatContainerSO
      itemTypeStatDatas: [[pistol, {levelBaseStats: [[0, [[damage, 5]]], [1, [[damage, 7]]]]}]]
      enemyAIItemTypeStatDatas: [[pistol, {levelBaseStats: [[0, [[damage, 2]]]]}]])");
  const auto& table = GetAsset<ItemTypeStatContainerSO>("byType");
  ItemTypeSO *pistol = &GetAsset<ItemTypeSO>("pistol"), *rifle = &GetAsset<ItemTypeSO>("rifle");
  // `true` reads the first table and `false` the enemy one, which gives damage 2 at level 0 where
  // the first has 5. An item type without a row gives null.
  EXPECT_EQ(table.GetBaseStats(pistol, 1, true)->at(0).value, 7);
  EXPECT_EQ(table.GetBaseStats(pistol, 0, false)->at(0).value, 2);
  EXPECT_FALSE(table.GetBaseStats(rifle, 0, true));
  // The count comes from the two level rows of the first table; the enemy table has one.
  EXPECT_EQ(table.GetItemTypeTotalUpgradeCount(pistol), 2);
}

}  // namespace
}  // namespace Trevanik::Kestrum
