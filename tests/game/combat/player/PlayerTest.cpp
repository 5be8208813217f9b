/*
 * Plays whole levels the way a player does and checks what shows on screen and in the player's
 * state machine. Input arrives as fed fingers, raised event channels or Drive scripts, and takes
 * effect as the engine steps; Await then follows the sub-states by name. Begin turns god mode on,
 * so a test about dying or damage to the player has to lift it first. A second, lighter fixture at
 * the end loads small scenes to check camera and aim components without the game around them.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "framework/settings/GeneralSettings.h"
#include "game/combat/camera/CameraEffects.h"
#include "game/combat/enemies/EnemyAIUnit.h"
#include "game/combat/humans/HumanAimController.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/player/PlayerFightState.h"
#include "game/combat/player/PlayerHealth.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/player/PlayerWeaponInputController.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/GunControllers.h"
#include "game/economy/equipment/EquipItemSO.h"
#include "game/level/units/UnitBodyPart.h"
#include "game/level/units/UnitLoader.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum::Humans {
namespace {

/// The player in the real game, in a fixture level.
class PlayerTest : public GameTest {
 protected:
  void Begin(const std::string& level) {
    Drive("level " + level);
    // Keeps enemy fire from ending a test. It is separate from being untouchable, which the cover
    // test checks while god mode is on.
    PlayerHealth().SetGodMode(true);
  }
  // The extra second lets the camera and the arms settle, so that later measurements start from
  // rest.
  void BeginIdle(const std::string& level) {
    Begin(level);
    Await("IDLING", 10);
    RunFor(1);
  }
  /// The seconds until the player is in that sub-state.
  double Await(const std::string& subState, double limit = 5) {
    const double start = Time::RealNow();
    // An expectation and not an assertion: on a timeout the failure is recorded with both state
    // names, and the caller still gets the time that passed.
    EXPECT_TRUE(RunUntil([&] { return Machine().subState == subState; }, limit))
        << "still in " << Machine().StateLabel() << ", " << Machine().subState << " and not " << subState;
    return Time::RealNow() - start;
  }

  // Presses finger 0 and leaves it down until Up, at the widget's centre as laid out at this
  // moment.
  Vec2 Down(std::string_view widget) {
    const Vec2 center = RectOf(FindObject(widget)).ScreenRect().Center();
    Input::FeedDown(0, center);
    Step();
    return center;
  }
  void MoveTo(Vec2 position) {
    Input::FeedMove(0, position);
    Step();
  }
  void Up() {
    Input::FeedUp(0);
    Step();
  }
  void EmptyTheGun() {
    Down("Hud/Fire");
    // A failed assertion returns from this helper only, with the finger still down, and the
    // calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return Gun().AmmoEmpty(); }, 10));
    Up();
  }
  void Die() {
    // God mode has been on since Begin and is lifted before the kill. It stays off afterwards
    // unless something in the game turns it on again.
    PlayerHealth().SetGodMode(false);
    PlayerHealth().KillMe();
    RunFor(1);
  }
  void RequestWeapon(std::string_view type) {
    // Goes past the switch button, so tests can also ask for a weapon that the button would not
    // offer.
    GetAsset<ItemTypeEventChannelSO>("onPlayerWeaponChange").RaiseEvent(&GetAsset<ItemTypeSO>(type));
  }

  /// Drags the view, as a finger does from cover, until the point rests where `offCrosshair` measures from.
  void LineUp(Vec3 point, const std::function<Vec2(Vec3)>& offCrosshair = PixelsOffCentre) {
    Vec2 finger = ScreenSize() * 0.5f;
    Input::FeedDown(0, finger);
    Step();
    // A feedback loop: each step drags the finger by 0.4 of the remaining error, 40 pixels for an
    // error of 100, and measures again. It needs no knowledge of the sensitivity, and gives up
    // after 40 steps, so callers check the result.
    for (int step = 0; step < 40 && glm::length(offCrosshair(point)) > 0.5f; ++step) {
      finger += offCrosshair(point) * 0.4f;
      MoveTo(finger);
    }
    Up();
  }
  static Vec2 PixelsOffCentre(Vec3 point) {
    return (Vec2(Camera::Main()->WorldToViewport(point)) - 0.5f) * ScreenSize();
  }
  /// The middle of the crosshair as it is drawn: the resting one from cover, the weapon's own while aiming.
  Vec2 Crosshair() {
    if (IsShown("Hud/RestingCrosshair")) return RectOf(FindObject("Hud/RestingCrosshair")).ScreenRect().Center();
    for (const Engine::Image* image : FindObject("Hud/Aiming/AimPoint").GetComponentsInChildren<Engine::Image>()) {
      if (image->object().name == "Dot") return RectOf(image->object()).ScreenRect().Center();
    }
    throw std::runtime_error("the aim point has no dot");
  }
  Vec2 PixelsOffCrosshair(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)) - Crosshair(); }
  /// The live enemy's chest nearest to a spawn point.
  UnitBodyPart& ChestNear(std::string_view spawn) {
    const Vec3 spot = FindObject(spawn).transform().Position();
    UnitBodyPart* nearest = nullptr;
    for (UnitBodyPart* part : FindAll<UnitBodyPart>()) {
      // The player has a chest part too, and dead enemies may still be lying about; neither is a
      // target.
      if (part->object().name != "Chest" || !IsAlive(part->GetSource()) || part->GetUnit() == Machine().GetUnit())
        continue;
      if (!nearest || Distance(part->transform().Position(), spot) < Distance(nearest->transform().Position(), spot))
        nearest = part;
    }
    if (!nearest) throw std::runtime_error("no enemy near " + std::string(spawn));
    return *nearest;
  }
  /// Steps until the gun fires, and answers how far the shot struck the target's unit from the crosshair that was on
  /// screen when it went off, in pixels; infinity when the shot missed that unit.
  float PixelsFromCrosshairToWhereTheShotStruck(const UnitBodyPart& target) {
    const int loaded = Gun().CurrentAmmo();
    for (int frame = 0; frame < 60; ++frame) {
      // The line of sight and the scale are taken before the step, because the step that fires may
      // also kick the camera.
      const Camera& camera = *Camera::Main();
      const Ray sight = camera.ScreenPointToRay(Crosshair());
      // Turns an angle into pixels near the middle of the view: 1000 pixels of height over a field
      // of 50 degrees would give 20 pixels a degree.
      const float pixelsPerDegree = camera.PixelRect().Size().y / camera.fieldOfView;
      Step();
      // A changed round count is the sign that the gun fired in this step.
      if (Gun().CurrentAmmo() == loaded) continue;
      // The cast is to a reference, so it throws if the player has left the fight state by the
      // time of the shot.
      const auto& fight = dynamic_cast<const PlayerFightState&>(*Machine().CurrentState());
      for (const DamageInteractionData& hit : fight.GetFrameAimData().damageInteractionDatas) {
        if (hit.damageInteractionPoint->GetSource() == target.GetSource())
          return Angle(hit.hitPoint - sight.origin, sight.direction) * pixelsPerDegree;
      }
      return std::numeric_limits<float>::infinity();
    }
    ADD_FAILURE() << "the gun did not fire";
    return std::numeric_limits<float>::infinity();
  }
  bool IsShown(std::string_view path) { return FindObject(path).IsActiveInHierarchy(); }
  PlayerStateMachine& Machine() { return Get<PlayerStateMachine>(); }
  Health& PlayerHealth() { return *Machine().GetUnit()->GetHealth(); }
  Weapon& Gun() { return *Get<PlayerWeaponController>().CurrentWeapon(); }
  float DistanceTo(std::string_view point) {
    return Distance(Machine().Body().transform().Position(), FindObject(point).transform().Position());
  }
  /// Degrees to the right and upward.
  static Vec2 View() {
    const Vec3 forward = Camera::Main()->transform().Forward();
    // Straight up is 0 degrees from kUp, so 90 minus that angle gives 0 for a level view and
    // positive values above it.
    return {Yaw(forward), 90 - Angle(forward, kUp)};
  }
  float MuzzleError() {
    return Angle(Gun().aimTransform->Forward(), Machine().aimTarget->Position() - Gun().aimTransform->Position());
  }
};

TEST_F(PlayerTest, TheViewFollowsTheFingerInTheSameFrameAndNeverJumps) {
  Begin("coverCourse");
  Input::FeedDown(0, {100, 300});
  RunFor(1);
  // This drag falls within the run to cover and must not be saved up and applied on arrival.
  MoveTo({400, 600});
  Await("IDLING");
  RunFor(0.5);
  EXPECT_LT(glm::length(View()), 0.01) << "the finger came down and moved during the run";

  MoveTo({300, 650});
  const Vec2 turned = View();
  // The finger moved 100 pixels left and 50 up, which gives 11.5 degrees left and half as much up.
  EXPECT_NEAR(turned.x, -11.5, 0.2);
  EXPECT_NEAR(turned.y, -turned.x / 2, 0.1);

  Input::FeedDown(1, {30, 500});
  Step(3);
  // Lifting the first finger leaves the second in another place. The view must not take the gap
  // between the two for a drag.
  Input::FeedUp(0);
  Step(3);
  Input::FeedUp(1);
  Step(3);
  EXPECT_LT(glm::distance(View(), turned), 0.01) << "fingers came and went";

  // A late frame, and the lower frame rate, turn the view as far.
  Input::FeedDown(0, {200, 500});
  Step();
  Input::FeedMove(0, {300, 500});
  Runtime::Current().Step(0.05f);
  // Moving 100 pixels right undoes the earlier 100 to the left, even though this frame lasted 0.05
  // seconds.
  EXPECT_NEAR(View().x, 0, 0.01);
  Runtime::Current().targetFrameRate = 30;
  MoveTo({200, 500});
  EXPECT_NEAR(View().x, turned.x, 0.01);
}

TEST_F(PlayerTest, TheEdgesPushOnlyWhileAimingAndACornerOnlySideways) {
  BeginIdle("sniperNest");
  const auto driftAt = [&](Vec2 position) {
    MoveTo(position);
    // Two frames let the turn caused by the move itself pass, so the ten that follow measure only
    // the push of the edge.
    Step(2);
    const Vec2 before = View();
    Step(10);
    return View() - before;
  };
  Input::FeedDown(0, {100, 900});
  EXPECT_LT(glm::length(driftAt({10, 950})), 0.01);
  Drive("raise onWeaponButtonTriggered");
  // The gun may fire while the finger is down, and its kick would otherwise be counted as drift.
  Gun().camRecoilMagnitude = 0;
  const Vec2 drift = driftAt({10, 950});
  EXPECT_LT(drift.x, -1.5);
  EXPECT_NEAR(drift.y, 0, 0.3);
}

TEST_F(PlayerTest, FromCoverThePlayerCanBeHitOnlyWhileLeaningOutToAim) {
  Begin("coverCourse");
  for (const char* name : {"Low", "Left", "Right"}) {
    SCOPED_TRACE(name);
    FightArea& area = Get<FightArea>(name);
    Machine().MoveAndEnterNextFightArea(&area);
    Await("IDLING", 10);
    EXPECT_LT(DistanceTo(std::string(name) + "/Hide"), 0.01);
    RunFor(0.5);
    EXPECT_NEAR(Camera::Main()->WorldToViewport(Machine().Body().Eyes()->Position()).x, 0.5, 0.38) << "well in view";

    Down("Hud/Fire");
    // Pressing fire does not expose the player at once; protection ends with the lean, when AIMING
    // is reached.
    EXPECT_TRUE(PlayerHealth().Untouchable());
    Up();
    EXPECT_NEAR(Await("AIMING"), 0.3, 0.06);
    EXPECT_FALSE(PlayerHealth().Untouchable());
    EXPECT_LT(DistanceTo(std::string(name) + "/Pick"), 0.01);
    RunFor(0.6);
    EXPECT_LT(MuzzleError(), 1);
    const float across = Camera::Main()->WorldToViewport(Machine().Body().Eyes()->Position()).x;
    // Aiming over the left shoulder puts the body in the right part of the view, around 0.75, and
    // the other way round, so the middle stays free.
    EXPECT_NEAR(across, area.cameraPointType == CameraPointType::Left ? 0.75 : 0.25, 0.13) << "clear of the crosshair";

    // The second and a half runs from lifting the finger. The lean took 0.3 of it and the wait
    // 0.6, so 0.6 seconds are left.
    EXPECT_NEAR(Await("HIDING"), 1.5 - 0.3 - 0.6, 0.06) << "no finger for a second and a half";
    EXPECT_TRUE(PlayerHealth().Untouchable());
    EXPECT_NEAR(Await("IDLING"), 0.3, 0.03);
  }
}

TEST_F(PlayerTest, LeaningOutKeepsTheCrosshairOnWhatItHeldFromCover) {
  Begin("coverCourse");
  const struct {
    const char* area;
    const char* enemy;
  } cases[] = {{"Low", "Near"}, {"Left", "LeaningLeft/enemy"}, {"Right", "LeaningRight/enemy"}};
  for (const auto& [area, enemy] : cases) {
    SCOPED_TRACE(area);
    Machine().MoveAndEnterNextFightArea(&Get<FightArea>(area));
    Await("IDLING", 10);
    const Vec3 chest = FindObject(enemy).transform().Position() + kUp * 1.3f;
    LineUp(chest);
    // A bad line-up would make the check after leaning out meaningless, so the test stops here.
    ASSERT_LT(glm::length(PixelsOffCentre(chest)), 2) << "lined up from cover";

    Down("Hud/Fire");
    Await("AIMING");
    RunFor(0.2);
    EXPECT_LT(glm::length(PixelsOffCentre(chest)), 4) << "after leaning out";
    Up();
    Await("IDLING");
  }
}

TEST_F(PlayerTest, EachGunStrikesAfterLeaningOutWhereTheCrosshairHeldTheEnemyFromCover) {
  // Measured from the crosshair as it is drawn rather than from the middle of the view, so that a shot that leaves
  // from anywhere but the eye, or a crosshair that the room for the banner shifts off the view, shows.
  const struct {
    const char* level;
    const char* weapon;
    bool firesOnRelease;
    int covers;
  } cases[] = {
      {"coverCourse", "rifle", false, 3}, {"coverCourse", "pistol", false, 3}, {"scopeCover", "sniper", true, 1}};
  const std::pair<const char*, const char*> covers[] = {
      {"Low", "Near"}, {"Left", "LeaningLeft/enemy"}, {"Right", "LeaningRight/enemy"}};
  for (const auto& [level, weapon, firesOnRelease, coverCount] : cases) {
    Begin(level);
    const UnitBodyPart* chest = nullptr;
    int struck = 0;
    // The scope level has one cover, so its span ends after the first entry.
    for (const auto& [area, enemy] : std::span(covers, coverCount)) {
      SCOPED_TRACE(std::string(weapon) + " from " + area);
      Machine().MoveAndEnterNextFightArea(&Get<FightArea>(area));
      Await("IDLING", 10);
      if (Gun().Item()->itemType != &GetAsset<ItemTypeSO>(weapon)) {
        RequestWeapon(weapon);
        // The player is still IDLING when the request goes out, so waiting for IDLING alone could
        // end before the change has begun.
        Await("WEAPON CHANGE");
        Await("IDLING");
      }
      ASSERT_EQ(Gun().Item()->itemType, &GetAsset<ItemTypeSO>(weapon));
      // Null only at the first cover of each level, so the gun gets one handler; a second would
      // count every hit twice. The handler reads chest through a reference and so follows the
      // target from cover to cover.
      if (!chest)
        Gun().onWeaponHit.Add(
            this, [&](IDamageInteractionPoint* point) { struck += point->GetSource() == chest->GetSource(); });
      chest = &ChestNear(enemy);
      // The enemy has to survive the first shot to be there for the second.
      chest->GetUnit()->GetHealth()->SetGodMode(true);
      struck = 0;
      LineUp(chest->transform().Position(), [this](Vec3 point) { return PixelsOffCrosshair(point); });
      ASSERT_LT(glm::length(PixelsOffCrosshair(chest->transform().Position())), 2) << "lined up from cover";

      // The first shot that the gun allows after leaning out: held for the automatic guns, on lifting for the scope.
      Down("Hud/Fire");
      Await("AIMING");
      if (firesOnRelease) {
        RunFor(0.25);
        Input::FeedUp(0);
      }
      EXPECT_LT(PixelsFromCrosshairToWhereTheShotStruck(*chest), 1) << "first shot";
      if (!firesOnRelease) Up();

      // One more once the view has come to rest after the kick, lifted and touched again as a player taps.
      RunFor(firesOnRelease ? 0 : 1);
      Input::FeedDown(0, ScreenSize() * 0.5f);
      if (firesOnRelease) {
        RunFor(1.4);
        Input::FeedUp(0);
      }
      EXPECT_LT(PixelsFromCrosshairToWhereTheShotStruck(*chest), 1) << "shot at rest";
      EXPECT_EQ(struck, 2);
      Input::FeedUp(0);
      Await("IDLING");

      // Clearing the fight brings on the next one.
      for (EnemyAIUnit* unit : FindAll<EnemyAIUnit>()) {
        unit->GetHealth()->SetGodMode(false);
        unit->GetHealth()->KillMe();
      }
      RunFor(1);
    }
  }
}

TEST_F(PlayerTest, TheCrossLowersTheGunBesideTheWeaponSwitchThatAStageOffers) {
  // The first level's second stage keeps offering the rifle to a player who holds the pistol, aiming or not.
  Begin("0");
  Drive("play skilled 9\nexpect StageController.completedStageCount 1");
  Await("IDLING", 20);
  const ItemTypeSO* held = Gun().Item()->itemType;
  Down("Hud/Fire");
  Up();
  Await("AIMING");
  RunFor(0.2);
  ASSERT_TRUE(IsShown("Hud/SwitchWeapon"));

  // Anywhere on its face, the cross is what a finger lands on.
  SceneObject& release = FindObject("Aiming/Release");
  const Rect cross = RectOf(release).ScreenRect();
  // Five probes, the centre and 0.3 of the size to each side, all have to reach the release button
  // and not something drawn over it.
  for (const Vec2& towards : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(0)}) {
    EXPECT_EQ(Engine::UI::HandlerAt(cross.Center() + towards * cross.Size() * 0.3f), &release)
        << towards.x << towards.y;
  }
  Input::FeedDown(0, cross.Center() + Vec2(0, -0.3f) * cross.Size());
  Step(3);
  Up();
  Await("IDLING");
  RunFor(1);
  EXPECT_EQ(Gun().Item()->itemType, held) << "the weapon switch took the tap";
}

TEST_F(PlayerTest, AnEmptyGunReloadsByItselfOrOnTheRun) {
  BeginIdle("coverCourse");
  Drive("tap Reload");
  EXPECT_EQ(Machine().subState, "IDLING") << "the gun is full";

  EmptyTheGun();
  Drive("sounds");
  EXPECT_NEAR(Await("RELOADING"), 1.3, 0.06);
  Await("IDLING");
  Drive("sounds\nexpect .played.reload == 1");
  EXPECT_TRUE(Gun().AmmoFull());

  EmptyTheGun();
  int arrivals = 0;
  Machine().MoveToPoint(
      &FindObject("Low/Enter").transform(), [&] { ++arrivals; }, nullptr);
  RunFor(1);
  EXPECT_LT(DistanceTo("Low/Enter"), 0.2);
  // The player stands at the point after a second, but the callback is held back until the gun is
  // loaded.
  EXPECT_EQ(arrivals, 0) << "arrival waits for the reload";
  RunFor(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Gun().AmmoFull());
}

TEST_F(PlayerTest, BulletsMadeInAdvanceServeAWholeMagazineAndOnlyAnEmptyOneIsReloadedByTheCheck) {
  BeginIdle("sniperNest");
  auto& gun = dynamic_cast<Weapons::Gun&>(Gun());
  // Fills the pool with one bullet for each round. If launching made new ones instead of taking
  // these, the count at the end would be higher.
  gun.GetComponent<BulletPool>()->Cache(gun.CurrentAmmo());
  const size_t made = FindAll<Bullet>().size();
  while (!gun.AmmoEmpty()) {
    EXPECT_FALSE(gun.reloading);
    EXPECT_EQ(gun.LaunchByAI(7).Damage(), 7);
    // Called after every round, the check must leave a partly used magazine alone and start the
    // reload only after the last round.
    gun.GetComponent<GunTriggerController>()->CheckForCredentials();
  }
  EXPECT_TRUE(gun.reloading);
  EXPECT_EQ(FindAll<Bullet>().size(), made);
}

TEST_F(PlayerTest, LeavingAFightCutsItsReload) {
  BeginIdle("sniperNest");
  Down("Hud/Fire");
  RunFor(0.4);
  Up();
  const int rounds = Gun().CurrentAmmo();
  // Waits until the reload has really started before leaving the fight. Three seconds later the
  // rounds must be unchanged, so the reload was cut and not merely hidden.
  Drive("raise onPlayerWeaponReloadRequested\nuntil onPlayerReloadingStarted 0.5\nraise onPlayerIdle\nwait 3");
  EXPECT_EQ(Gun().CurrentAmmo(), rounds);
  EXPECT_FALSE(Gun().reloading);

  Drive("raise onPlayerFight\nwait 1\ntap Reload");
  Await("OPENNING IK");
  EXPECT_NEAR(Await("IDLING"), 0.7, 0.06);
  EXPECT_TRUE(Gun().AmmoFull());
}

TEST_F(PlayerTest, OnlyTheOtherCarriedWeaponCanBeDrawn) {
  for (const auto& [level, held, other, absent] :
       {std::tuple{"coverCourse", "rifle", "pistol", "sniper"}, {"sniperNest", "pistol", "sniper", "rifle"}}) {
    SCOPED_TRACE(level);
    BeginIdle(level);
    RequestWeapon(held);
    // Asking for the weapon in hand or for one that is not carried leaves the player where he was.
    RequestWeapon(absent);
    EXPECT_EQ(Machine().subState, "IDLING");

    Down("Hud/Fire");
    Up();
    Await("AIMING");
    RequestWeapon(other);
    Await("IDLING");
    EXPECT_EQ(Gun().Item()->itemType->Name(), other);
  }
}

TEST_F(PlayerTest, TheSwitchOffersThisLevelsOtherWeaponAndNotAnEarlierLevels) {
  BeginIdle("coverCourse");
  // Goes through the main menu between the two levels, so whatever the switch remembered from the
  // first one would show in the second.
  Drive("raise onMainMenuLoad\nuntil onMainMenuReady");
  BeginIdle("sniperNest");
  Drive("tap SwitchWeapon\nwait 2");
  EXPECT_EQ(Gun().Item()->itemType->Name(), "sniper");
}

TEST_F(PlayerTest, AScopeZoomsHasItsOwnSensitivityAndFiresOnLifting) {
  BeginIdle("sniperNest");
  // Changes the scope's setting alone: the pistol keeps 1, and 2 applies once the sniper is drawn.
  GeneralSettings::Instance()->UpdateSniperAimSensivity(2);
  Drive("expect PlayerWeaponInputController.sensitivity == 1\ntap SwitchWeapon");
  Await("IDLING");
  Drive("expect PlayerWeaponInputController.sensitivity == 2");

  Down("Hud/Fire");
  RunFor(1);
  EXPECT_NEAR(Camera::Main()->fieldOfView, Gun().onFpsCamFov, 0.2);
  // Sliding onto the release area before lifting calls off the shot; the tap that follows it lifts
  // elsewhere and fires.
  MoveTo(RectOf(FindObject("Aiming/Release")).ScreenRect().Center());
  Step();
  Up();
  EXPECT_EQ(Machine().subState, "IDLING");
  EXPECT_TRUE(Gun().AmmoFull()) << "lifting over the release area fires nothing";

  Down("Hud/Fire");
  RunFor(1);
  Up();
  EXPECT_FALSE(Gun().AmmoFull());
  // The bolt fills over the fire interval, so it is half full at half time.
  RunFor(Gun().fireRateValue / 2);
  EXPECT_NEAR(Get<Image>("Lens/Bolt").FillAmount(), 0.5, 0.05);
}

TEST_F(PlayerTest, WhatTurnsTheCrosshairRedIsWhatIsHit) {
  BeginIdle("coverCourse");
  Unit& enemy = *Get<UnitLoader>("Crouching/Near").GetUnit();
  const Image& arm = Get<Image>("Arms/Up");
  Down("Hud/Fire");
  Up();
  Await("AIMING");
  EXPECT_EQ(arm.color, Color{});

  // Turning moves the camera, and so the line of sight.
  for (int turn = 0; turn < 4; ++turn) {
    const Vec3 sight = enemy.MiddlePointOfSource()->Position() - Camera::Main()->transform().Position();
    Machine().freeLookCam->xAxis.value = Yaw(sight);
    // The vertical axis is 0.5 when level and covers 70 degrees from 0 to 1. A target 7 degrees
    // below level is 97 from up, giving 0.5 + 7 / 70 = 0.6.
    Machine().freeLookCam->yAxis.value = 0.5f + (Angle(sight, kUp) - 90) / 70;
    Step();
  }
  RunFor(0.4);
  EXPECT_LT(arm.color.g, 0.5);

  Input::FeedDown(0, {270, 400});
  Step(3);
  Up();
  EXPECT_LT(enemy.GetHealth()->HealthPercentage(), 1);
  EXPECT_TRUE(FindObject("HitMarker/Ticks").IsActiveInHierarchy());
  EXPECT_GT(arm.rect().AnchoredPosition().y, 1);
  RunFor(0.4);
  EXPECT_FALSE(FindObject("HitMarker/Ticks").IsActiveInHierarchy());
  EXPECT_EQ(arm.rect().AnchoredPosition().y, 0);
}

TEST_F(PlayerTest, AKitRevivesThePlayerIntoTheSameFightAndNoKitRestartsTheLevel) {
  BeginIdle("coverCourse");
  Machine().MoveAndEnterFight(&Get<FightArea>("Left"), nullptr);
  Await("IDLING", 10);
  Die();
  // Completing the level must not move a dead player out of the dead state.
  Drive("raise onLevelComplete");
  EXPECT_EQ(Machine().StateLabel(), "dead");

  // Raised twice on purpose: the second event must not count as another revival or restart the
  // level.
  Drive("raise onPlayerRevive\nraise onPlayerRevive");
  EXPECT_EQ(PlayerHealth().CurrentHealth(), 1);
  RunFor(2.5);
  // Health refills evenly from 1 to 100 over five seconds, so halfway it is 1 + 99 / 2 = 50.5. God
  // mode covers the player until it is full.
  EXPECT_NEAR(PlayerHealth().CurrentHealth(), 50.5, 1);
  EXPECT_TRUE(PlayerHealth().GodMode());
  EXPECT_EQ(Machine().subState, "IDLING");
  EXPECT_LT(DistanceTo("Left/Hide"), 0.01);
  EXPECT_LT(glm::length(View()), 0.1);
  RunFor(2.6);
  EXPECT_EQ(PlayerHealth().CurrentHealth(), 100);
  EXPECT_FALSE(PlayerHealth().GodMode());

  Die();
  Drive("raise onPlayerRevive\nuntil onLevelReady 5");
  Await("IDLING", 10);
  EXPECT_EQ(PlayerHealth().CurrentHealth(), 100);
  Drive("raise onWeaponButtonTriggered");
  // Tilts the view about 21 degrees above level, so the muzzle can only be on target if the arms
  // follow.
  Machine().freeLookCam->yAxis.value = 0.2f;
  RunFor(0.8);
  EXPECT_LT(MuzzleError(), 1) << "the arms aim again";
}

TEST_F(PlayerTest, WithoutAnAreaInThisLevelThePlayerRevivesOnTheSpot) {
  BeginIdle("coverCourse");
  // The player's fight area is gone before he dies, so there is no cover to return to and he goes
  // on in an uncovered fight.
  Destroy(Machine().GetFightArea());
  Die();
  Drive("raise onPlayerRevive");
  EXPECT_EQ(Machine().StateLabel(), "uncover fight");
  Await("IDLING");
}

TEST_F(PlayerTest, AWeaponChangeCutShortByDeathOrARestartLeavesAGunThatFires) {
  // The second entry holds two script commands: the line break ends the raise and then waits for
  // the level to be ready.
  for (const char* interruption : {"onPlayerRevive", "onLevelRestart\nuntil onLevelReady 5"}) {
    SCOPED_TRACE(interruption);
    BeginIdle("sniperNest");
    RequestWeapon("sniper");
    // Long enough for the change to begin and too short for it to finish, so death finds the gun
    // half drawn.
    RunFor(0.1);
    Die();
    Drive(fmt::format("raise {}", interruption));
    Await("IDLING", 10);
    RunFor(1);
    EXPECT_TRUE(Gun().CanAttack());
    EXPECT_FALSE(Gun().drawing);
  }
}

TEST_F(PlayerTest, AnUpgradeEnlargesTheMagazineAndTheNextLevelBeginsWithItFull) {
  const auto upgrade = [&](const char* weapon) {
    GetAsset<ItemEventChannelSO>("onItemLevelUpgraded").RaiseEvent(&GetAsset<ItemSO>(weapon));
  };
  BeginIdle("sniperNest");
  const int rounds = Gun().CurrentAmmo();
  upgrade("wren");
  EXPECT_EQ(Gun().CurrentAmmo(), rounds);
  // The rounds stayed the same and the gun is no longer full, so the magazine itself has grown.
  EXPECT_FALSE(Gun().AmmoFull());

  Drive("raise onMainMenuLoad\nuntil onMainMenuReady");
  upgrade("wren");
  BeginIdle("sniperNest");
  EXPECT_TRUE(Gun().AmmoFull());
  EXPECT_EQ(Get<Text>("Ammo/Rounds").text, std::to_string(Gun().CurrentAmmo()));
}

TEST_F(PlayerTest, TheScriptedStatesReportOnceWhenTheyAreDone) {
  BeginIdle("sniperNest");
  int reports = 0;
  const Action report = [&] { ++reports; };
  // Brackets the moment of the report: for 0.5 seconds, nothing by 0.44 and one by 0.56. The
  // further second catches a callback that is raised twice.
  const auto expectReportAfter = [&](double seconds) {
    reports = 0;
    RunFor(seconds - 0.06);
    EXPECT_EQ(reports, 0) << Machine().StateLabel();
    RunFor(0.12);
    EXPECT_EQ(reports, 1) << Machine().StateLabel();
    RunFor(1);
    EXPECT_EQ(reports, 1) << Machine().StateLabel();
  };
  Machine().ExitFromFightState(report);
  expectReportAfter(0.5);
  Machine().EnterToFightState(&Get<FightArea>("Open"), report);
  expectReportAfter(0.8);
  Machine().ExitFromFightState(report);
  expectReportAfter(0.7);
  Machine().JumpOver({0, 0, 5}, 0.4f, report);
  expectReportAfter(0.4);
}

class AimLibraryTest : public EngineTest {};

TEST_F(AimLibraryTest, ShakesFadeAndBobsReturnOrAreSkipped) {
  // The point has a scene of its own, so it can be unloaded below while the rig lives on.
  Scene& level = Load("Point: {position: [0, 2, 0]}");
  Load("Rig: {FreeLookCamera: {}, CameraShaker: {freeLookCam: self}, RifleAttackCameraAnimationController: {}}");
  auto& bob = Get<RifleAttackCameraAnimationController>();
  Transform& point = FindObject("Point").transform();
  bob.SetRifleRecoilObject(&point);
  bob.TriggerRifleAttackCameraAnimation(0.5f, 1);
  Get<CameraShaker>().ShakeTheCamera(2, 1);
  Step(30);
  // Halfway through the second the bob is at its full 0.5 above 2, and the shake has faded from 2
  // to 1.
  EXPECT_NEAR(point.Position().y, 2.5, 0.01);
  EXPECT_NEAR(Get<FreeLookCamera>().top.noise.amplitudeGain, 1, 0.01);
  Step(32);
  EXPECT_EQ(point.Position().y, 2);
  EXPECT_EQ(Get<FreeLookCamera>().bottom.noise.amplitudeGain, 0);

  Scenes::Unload(&level);
  Step();
  // The point has gone with its scene. There is nothing to measure: the call just has to get
  // through without it.
  bob.TriggerRifleAttackCameraAnimation(0.5f, 1);
}

TEST_F(AimLibraryTest, FreeLookMovesTheAimWithinItsWindowWhileItIsScheduled) {
  Load(R"(
Cameras: {use: systems/camera}
Body:
  AimInputController: {aimSphere: Sphere, speed: 60, horizontalViewAngle: 45}
  FreeLookController: {sensitivity: 1, cam: Side, scopeGO: Scope}
  ControllerScheduler: {}
Side: {position: [7, 0, 0], VirtualCamera: {}}
Scope: {}
Ahead: {position: [0, 0, 10]}
Sphere: {}
)");
  auto& look = Get<FreeLookController>();
  Transform& body = FindObject("Body").transform();
  const auto dragTo = [&](float x) {
    Input::FeedMove(0, {x, 400});
    Step();
    look.UpdatingAimPoint();
    return FindObject("Sphere").transform().Position().x;
  };
  look.Activate(&body, &FindObject("Ahead").transform(), &body);
  Get<ControllerScheduler>().SwitchController(&look);
  Input::FeedDown(0, {100, 400});
  EXPECT_NEAR(dragTo(100), 0, 0.01);
  EXPECT_NEAR(dragTo(115), 2.5, 0.01);
  // At 6 pixels a unit the drag from 115 would carry the point far past 5, where the window stops
  // it.
  EXPECT_NEAR(dragTo(400), 5, 0.01);
  EXPECT_EQ(Get<CameraBrain>().LiveCamera(), &Get<VirtualCamera>("Side"));

  Get<ControllerScheduler>().CancelCurrenController();
  // Once the controller is cancelled the same drag leaves the sphere where it was, although the
  // update is still called.
  EXPECT_NEAR(dragTo(100), 5, 0.01);

  EXPECT_EQ(look.GetTouchPos(), Vec2(100, 400));
  Input::FeedUp(0);
  Step(2);
  EXPECT_EQ(look.GetTouchPos(), Vec2(100, 400)) << "with no finger down";
}

TEST_F(AimLibraryTest, AScopesHolderSitsOutTheRecoil) {
  Load("{Holder: {ScopePositionUpdater: {}}, Sight: {position: [0, 1, 0]}}");
  auto& holder = Get<ScopePositionUpdater>();
  Transform& sight = FindObject("Sight").transform();
  holder.UpdateScopePont(&sight, 0.5f);
  holder.OnShoot();
  // The sight moves after the shot, as recoil would move it. The holder keeps its old height for
  // the 0.5 seconds given above and catches up afterwards.
  sight.SetPosition({0, 2, 0});
  RunFor(0.4);
  EXPECT_EQ(holder.transform().Position().y, 1);
  RunFor(0.2);
  EXPECT_EQ(holder.transform().Position().y, 2);
}

TEST_F(AimLibraryTest, AGroupCentresOnThoseOfItsMembersThatRemain) {
  Load(R"(
Group: {TargetGroup: {members: [[West], [Near], [East]]}}
West: {position: [-4, 0, 0]}
Near: {position: [-2, 0, 0]}
East: {position: [10, 0, 0]}
)");
  const Transform& group = FindObject("Group").transform();
  Step();
  // The centre is the middle of the extent, (-4 + 10) / 2 = 3, and not the average of the three,
  // which would be about 1.33. Without East it is (-4 - 2) / 2 = -3.
  EXPECT_FLOAT_EQ(group.Position().x, 3);
  Destroy(&FindObject("East"));
  Step();
  EXPECT_FLOAT_EQ(group.Position().x, -3);
}

}  // namespace
}  // namespace Trevanik::Kestrum::Humans
