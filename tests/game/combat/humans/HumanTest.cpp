/*
 * Exercises one soldier, made of a pooled body and stub guns, by stepping the engine and measuring
 * bones, muzzle and events. SetUp loads the assets and the scene, sets up the unit, gives it a
 * body and equips a rifle and a pistol; the tests then drive the body's controllers directly and
 * look at the outcome some frames later. The fixture's pointers are shared state: Wear refreshes
 * the ones that hang on the body, so it has to run again after DepartBody before a test goes on
 * using them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyIK.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/data/FrameAimData.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanItemSlotTracer.h"
#include "game/combat/humans/HumanLocomotion.h"
#include "game/combat/humans/HumanReloader.h"
#include "game/combat/humans/HumanUnit.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/humans/ThirdPersonIKController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/level/util/PooledEffects.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

// Both guns and the vest take their base stats from testStats, so a test that edits that one asset
// changes what all three items give.
constexpr const char* kAssets = R"(
testStats: !UnitBaseStatContainerSO {like: unarmed}
testPistol: !EquipItemSO
  {itemType: pistol, templateRef: testGun, baseStats: testStats, runtimeAnimatorController: pistol, drawAnimatorController: pistol}
testRifle: !EquipItemSO {like: testPistol, itemType: rifle, runtimeAnimatorController: rifle, drawAnimatorController: rifle}
testVest: !EquipItemSO {like: testPistol, itemType: outfit}
)";

// The muzzle sits 0.6 ahead of the gun's origin and 0.07 above it, so pointing the origin at a
// near target would still leave the muzzle off. The left-hand offset of 0.01 is read back at the
// end of the shoulder test.
constexpr const char* kGun = R"(
layer: Debris
PlainWeapon: {rb: self, aimTransform: Muzzle, onHandScale: 1, onLeftHandPosition: [0.01, 0, 0]}
Rigidbody: {isKinematic: true}
BoxCollider: {size: 0.1}
children: {Muzzle: {position: [0, 0.07, 0.6]}}
)";

// The floor is 1 high and centred at -0.5, which puts its top at y = 0, so bone heights in the
// tests are heights above ground. Other has stats and no body: it is a second container for the
// item tracer to serve.
constexpr const char* kScene = R"(
Floor: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
Mark: {position: [3, 2, 12]}
Pool: {HumanBodyPool: {bodyRef: people/enemyBody}}
Soldier:
  Health: {}
  UnitStatContainer: {baseStatContainer: unarmed}
  PlainHuman: {unitType: enemy, teamType: enemyTeam, health: self, unitStatContainer: self, aimSphere: Mark}
Other: {UnitStatContainer: {baseStatContainer: unarmed}}
)";

class PlainHuman : public HumanUnit {};

// A gun without bullets: attacking and getting ready to reload do nothing but raise their events,
// so whatever moves on the body comes from its listeners.
struct PlainWeapon : Weapon {
  bool AmmoFull() const override { return true; }
  bool AmmoEmpty() const override { return false; }
  int CurrentAmmo() const override { return capacity; }
  bool CanAttack() const override { return true; }
  float Damage() const override { return 0; }
  void Reload() override {}
  void SetAmmoCapacity(int rounds) override { capacity = rounds; }
  void Attack(Vec3, Vec3) override { onWeaponAttack.Raise(); }
  void OnOwnerReadyForReload() override { onWeaponReloadStart.Raise(1); }
  void Refresh() override {}
  FrameAimData CalculateFrameAim(Vec3, Vec3) override { return {}; }

  // Doubles as the current ammo, which lets a test read the capacity that the stats set.
  int capacity = 0;
};

// A frontal hit whose direction points backwards. Its squared distance of 9 equals its range of 3
// squared, so an explosive blow lands exactly on the rim of the blast.
struct Blow : IDamageSource {
  explicit Blow(float amount) : damage(amount) {}
  bool Explosion() const override { return isExplosion; }
  ISource* Attacker() const override { return nullptr; }
  float SqrDistance() const override { return 9; }
  float Range() const override { return 3; }
  Vec3 HitPoint() const override { return {0, 1.4f, 0.1f}; }
  Vec3 HitDir() const override { return -kForward; }
  Vec3 HitNormal() const override { return kForward; }
  float Damage() const override { return damage; }
  void OnKill(const KillInfo&) override {}
  ItemSO* Item() const override { return nullptr; }

  float damage;
  bool isExplosion = false;
};

class HumanTest : public EngineTest {
 protected:
  void SetUp() override {
    // The types and both files have to be registered before Load, because the scene and the gun
    // template name them.
    types.Add<PlainHuman, PlainWeapon>();
    AddFile("assets.yaml", kAssets);
    AddFile("testGun.template.yaml", kGun);
    Load(kScene);
    unit = &Get<PlainHuman>("Soldier");
    unit->Setup();
    Wear(false);
    rifle = Equip("testRifle");
    pistol = Equip("testPistol");
    RunFor(0.3);
  }

  // Takes a body from the pool and repeats the wiring that belongs to it. The rifle and pistol
  // pointers are left as they were; only Equip's results set those.
  void Wear(bool isPlayer) {
    body = Get<HumanBodyPool>("Pool").GetBody();
    unit->IntegrateBody(body, isPlayer);
    weapons = body->humanWeaponController;
    weapons->Setup(unit, isPlayer, unit->AimSphere());
    body->thirdPersonIKController->aimTarget = unit->AimSphere();
    animator = body->GetAnimator();
    // Gives the upper body layer full weight; the weapon swap test takes it away again.
    animator->SetLayerWeight(1, 1);
  }
  Weapon* Equip(const char* item) {
    return body->itemSlotController->EquipItem(&GetAsset<ItemSO>(item))->equippedGO->GetComponent<Weapon>();
  }
  void Hit(const char* bone, Blow blow) { Bone(bone).GetComponent<HumanBodyPart>()->OnHit(blow); }
  Transform& Bone(const char* name) { return *body->transform().Find(name); }
  float AimError() {
    const Transform& muzzle = *weapons->CurrentWeapon()->aimTransform;
    return Angle(muzzle.Forward(), unit->AimSphere()->Position() - muzzle.Position());
  }
  /// How far a hand is from the rifle's foregrip.
  float Slip(const char* hand) {
    // The foregrip is a point in the rifle's own space, so it moves with recoil and aim, and a
    // hand that stays where it was shows up as slip.
    return Distance(Bone(hand).Position(), rifle->transform().TransformPoint({0, 0.01f, 0.26f}));
  }

  HumanUnit* unit = nullptr;
  HumanBody* body = nullptr;
  HumanWeaponController* weapons = nullptr;
  Animator* animator = nullptr;
  Weapon* rifle = nullptr;
  Weapon* pistol = nullptr;
};

TEST_F(HumanTest, AimsFromEitherShoulderWithBothHandsOnTheGun) {
  EXPECT_TRUE(unit->Initialized());
  body->aimController->OpenAim(5);
  // The supporting hand is the one opposite the shoulder: left when aiming from the right, right
  // when aiming from the left.
  for (const auto& [side, supportHand] :
       {std::pair{CameraPointType::Right, "LeftHand"}, {CameraPointType::Left, "RightHand"}}) {
    body->humanWeaponHandController->UpdateWeaponHand(side);
    RunFor(0.4);
    for (int frame = 0; frame < 90; ++frame) {
      const float t = static_cast<float>(frame) / 15;
      // At z = 8 a swing of 14 to each side is about 60 degrees of turn, while the height runs
      // from -2 to 6. Ninety frames take t to 5.9, nearly one full cycle.
      unit->AimSphere()->SetPosition({14 * std::sin(t), 2 + 4 * std::sin(2 * t), 8});
      Step();
      ASSERT_LT(AimError(), 1);
      ASSERT_LT(Slip(supportHand), 0.02f);
    }
  }
  // The loop ends on the left shoulder, so the gun's holder must now carry onLeftHandPosition.
  EXPECT_EQ(rifle->transform().Parent()->LocalPosition().x, 0.01f);
}

TEST_F(HumanTest, RecoilKicksTheMuzzleAndSettlesWithinTheFireRate) {
  body->aimController->OpenAim(5);
  RunFor(0.8);
  const Vec3 rest = rifle->transform().Position();
  rifle->Attack({}, {});
  Step(2);
  EXPECT_GT(AimError(), 2);
  EXPECT_GT(Distance(rifle->transform().Position(), rest), 0.03f);
  // Checked while the gun is still kicked, so the supporting hand has to travel with it.
  EXPECT_LT(Slip("LeftHand"), 0.01f);
  RunFor(rifle->fireRateValue);
  EXPECT_LT(AimError(), 0.2f);
}

TEST_F(HumanTest, APlantedFootDoesNotSlide) {
  animator->SetBool("moving", true);
  const Vec2 rightAndForward[] = {{0, 0.8f},  {0, 1.5f}, {0, 2.5f}, {0, 4},  {0, 5},
                                  {0, -1.5f}, {1.5f, 0}, {-2, 2},   {-3, 0}, {2, -2}};
  for (const Vec2& velocity : rightAndForward) {
    SCOPED_TRACE(testing::Message() << velocity.x << ", " << velocity.y);
    animator->SetFloat("sideSpeed", velocity.x);
    animator->SetFloat("speed", velocity.y);
    RunFor(0.5);
    int plantedFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = Bone("LeftFoot").Position();
      // The body is moved by hand, one sixtieth of a second's travel before each step. At 5 units
      // a second that is 0.083 a frame, ten times the slide allowed below, so the stride has to
      // cancel it.
      body->transform().SetPosition(body->transform().Position() + Vec3(velocity.x, 0, velocity.y) / 60.0f);
      Step();
      const Vec3 after = Bone("LeftFoot").Position();
      // A frame counts as planted when the foot is low both before and after the step; lifting and
      // landing frames are left out.
      if (std::max(before.y, after.y) > 0.0805f) continue;
      ++plantedFrames;
      EXPECT_LT(Distance(before, after), 0.008f);
    }
    // Without a minimum the loop could pass by never finding a planted frame.
    EXPECT_GT(plantedFrames, 6);
  }
}

TEST_F(HumanTest, AimBlendsRunFromTheFarEndAndOnlyTheNewestOpenerHears) {
  HumanAimController& aim = *body->aimController;
  int stale = 0, opened = 0;
  HumanIKOpener first(&aim, 2, [&] { ++stale; });
  HumanIKOpener second(&aim, 2, [&] { ++opened; });
  second.Enter();
  const double start = Time::Now();
  // Both openers are ticked every frame, though only the second was entered, so a callback
  // reaching the older one would raise stale.
  ASSERT_TRUE(RunUntil([&] { return first.Tick(), second.Tick(), opened > 0; }, 2));
  EXPECT_NEAR(Time::Now() - start, 0.8, 0.05);
  EXPECT_EQ(stale, 0);

  aim.onIKOpen.Add(&aim, [&] { ++opened; });
  aim.OpenAim(2);
  // No step has run since OpenAim, so opening an aim that is already open has to report at once.
  EXPECT_EQ(opened, 2);

  aim.CloseDirectly();
  aim.OpenAim(2);
  Step(5);
  aim.CloseAim(2);
  // After five frames at speed 2 the aim is barely open, yet the weight is near 1 as soon as
  // closing begins: a close starts from fully open and not from where the opening had got to.
  EXPECT_GT(aim.Weight(), 0.9f);
}

TEST_F(HumanTest, SwapsWeaponsByAnimationEvenWithTheUpperBodyLayerOff) {
  EXPECT_EQ(weapons->CurrentWeapon(), rifle);
  // Neither the gun already in hand nor a type that is not carried may start a change.
  weapons->ChangeWeapon(rifle);
  weapons->ChangeWeapon(&GetAsset<ItemTypeSO>("sniper"));
  EXPECT_FALSE(unit->WeaponChanging());

  animator->SetLayerWeight(1, 0);
  rifle->reloading = true;
  weapons->ChangeWeapon(&GetAsset<ItemTypeSO>("pistol"));
  EXPECT_TRUE(unit->WeaponChanging());
  // The swap has to drop the reload flag straight away, or the rifle would go into its slot still
  // marked as reloading.
  EXPECT_FALSE(rifle->reloading);
  ASSERT_TRUE(RunUntil([&] { return !unit->WeaponChanging(); }, 1));
  EXPECT_EQ(weapons->CurrentWeapon(), pistol);
  EXPECT_TRUE(pistol->transform().IsWithin(Bone("RightHand")));
  EXPECT_TRUE(rifle->transform().IsWithin(Bone("RifleSlot")));
}

TEST_F(HumanTest, StatsFollowTheWeaponInHandAndLeaveWithTheBody) {
  GetAsset<UnitBaseStatContainerSO>("testStats").levelBaseStats.at(0).baseStats = {
      {&GetAsset<UnitStatTypeSO>("ammo"), 12.7f}};
  const auto ammoOf = [&](const char* name) {
    return Get<UnitStatContainer>(name).GetStat(&GetAsset<UnitStatTypeSO>("ammo"))->TotalValue();
  };
  // Switching away and back makes the rifle's stats apply afresh after the edit above. The stat is
  // 12.7 and the capacity an int, so 12 rounds are expected.
  weapons->ChangeWeaponDirectly(pistol);
  weapons->ChangeWeaponDirectly(rifle);
  EXPECT_EQ(rifle->CurrentAmmo(), 12);

  HumanItemSlotTracer& tracer = *body->humanItemSlotTracer;
  auto& slot = Bone("Outfit").GetComponent<ItemSlot::WearableItemSlot>()->onItemEquipped;
  tracer.Setup(unit->GetUnitStatContainer(), false);
  unit->DepartBody();
  EXPECT_EQ(ammoOf("Soldier"), 0);

  // The tracer now serves Other. Equipping the vest must add 12.7 there and leave Soldier at 0,
  // which fails if the tracer still feeds its former container.
  tracer.Setup(&Get<UnitStatContainer>("Other"), false);
  slot.Raise(nullptr, &GetAsset<ItemSO>("testVest"), true);
  EXPECT_EQ(ammoOf("Soldier"), 0);
  EXPECT_EQ(ammoOf("Other"), 12.7f);
}

TEST_F(HumanTest, AReloadWaitsForTheAimToClose) {
  body->aimController->OpenAim(10);
  RunFor(0.3);
  int finished = 0, ready = 0;
  HumanReloader reloader(body->aimController, animator, rifle, 2, [&] { ++finished; });
  reloader.Enter();
  // Closing the aim at speed 2 takes between 0.4 and 0.6 seconds; the Reload state may not begin
  // before that.
  RunFor(0.4);
  EXPECT_NE(animator->StateName(1), "Reload");
  RunFor(0.2);
  EXPECT_EQ(animator->StateName(1), "Reload");
  rifle->onWeaponReloadComplete.Raise();
  reloader.Exit();
  // Raised once more after Exit, when the reloader must no longer be listening; finished stays at
  // 1.
  rifle->onWeaponReloadComplete.Raise();
  EXPECT_EQ(finished, 1);

  unit->onReadyForReload.Add(unit, [&] { ++ready; });
  unit->GetReadyForReload();
  Step(3);
  EXPECT_EQ(ready, 1);
}

TEST_F(HumanTest, OnlyAVulnerableNonPlayerFlinches) {
  int bleeds = 0, flinches = 0;
  GetAsset<ParticleSystemControllerReturnEventChannelSO>("onBloodParticleSystemControllerRequested")
      .onRaiseEvent.Add(unit, [&]() -> ParticleSystemController* { return ++bleeds, nullptr; });
  body->onTakeHit.Add(unit, [&] { ++flinches; });

  unit->GetHealth()->SetUntouchableStatus(true);
  Hit("Chest", Blow(10));
  EXPECT_EQ(bleeds + flinches, 0);

  unit->GetHealth()->SetUntouchableStatus(false);
  Hit("Chest", Blow(10));
  EXPECT_TRUE(body->hitReaction->IsReacting());

  unit->DepartBody();
  Wear(true);
  Hit("Chest", Blow(10));
  // The first hit found the unit untouchable, so two blows of 10 have counted: 100 - 10 - 10 = 80.
  EXPECT_EQ(unit->GetHealth()->CurrentHealth(), 80);
  EXPECT_EQ(bleeds, 2);
  EXPECT_EQ(flinches, 1);
}

TEST_F(HumanTest, DiesAsARagdollThatComesToRestAndStandsAgainWhenRestored) {
  rifle->reloading = true;
  Hit("Chest", Blow(100));
  EXPECT_FALSE(rifle->reloading);
  EXPECT_EQ(rifle->transform().Parent(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Bone("Hips").GetComponent<Rigidbody>()->IsSleeping(); }, 8));
  EXPECT_NEAR(Bone("Head").Position().y, 0.2f, 0.2f);
  // The blow pushes towards negative z, so the body has to fall on its back.
  EXPECT_LT(Bone("Head").Position().z, -0.5f);
  EXPECT_LT(rifle->transform().Position().y, 0.2f);

  unit->Restore();
  // Death left the rifle without a parent, so it has to be put back in the hand before the grip
  // can be measured.
  weapons->PutWeaponOnHand();
  Step();
  EXPECT_EQ(unit->GetHealth()->CurrentHealth(), 100);
  EXPECT_NEAR(Bone("Head").Position().y, 1.55f, 0.05f);
  EXPECT_LT(Slip("LeftHand"), 0.01f);
}

TEST_F(HumanTest, TheEdgeOfABlastKillsWithoutAPush) {
  Blow blast(100);
  blast.isExplosion = true;
  Hit("Chest", blast);
  Step(2);
  // At the rim of the blast the push has faded to nothing, although the full 100 damage still
  // kills.
  EXPECT_NEAR(Bone("Chest").GetComponent<Rigidbody>()->Velocity().z, 0, 0.3f);
}

TEST_F(HumanTest, LocomotionTurnsSmoothlyAndWalksAtHalfSpeed) {
  auto& locomotion = body->object().AddComponent<HumanLocomotion>();
  const auto go = [&](int frames) {
    for (int i = 0; i < frames; ++i) locomotion.GoTowards(kRight), Step();
  };
  go(6);
  // Six frames turn the body about 24 degrees, or 4 a frame. The next 60 frames are ample for the
  // rest of the quarter turn, so the distance after them is pure walking: 1.5 units in a second.
  EXPECT_NEAR(Yaw(body->transform().Forward()), 24, 3);
  go(60);
  const float before = body->transform().Position().x;
  go(60);
  EXPECT_NEAR(body->transform().Position().x - before, 1.5f, 0.01f);
}

}  // namespace
}  // namespace Trevanik::Kestrum
