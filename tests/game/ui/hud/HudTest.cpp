/*
 * Checks what the level's canvas shows while a level is played, ended, paused and restarted. Tests
 * raise events by script through Drive, or on the channel assets that the game itself listens to,
 * let game time pass, and then read texts, images and visibility by object path. SetUp leaves the
 * game running in its first level, and the two tests of off-screen arrows load another level over
 * it. Delays are checked from both sides, just before and just after something should change, so
 * the waits in the scripts belong to the expectations.
 */
#include "engine/input/Input.h"
#include "framework/indicator/OffScreenIndicator.h"
#include "game/ui/hud/AimPointUI.h"
#include "game/ui/hud/HealthHud.h"
#include "game/ui/hud/LevelCounters.h"
#include "game/ui/hud/WeaponHud.h"
#include "game/ui/popups/HitText.h"
#include "game/ui/popups/Notices.h"
#include "game/ui/popups/UnitMarkers.h"
#include "tests/driver/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum::UI {
namespace {

/// The level canvas in the real game's first level.
class HudTest : public GameTest {
 protected:
  void SetUp() override { Drive("advance\nwait 0.5"); }

  bool IsShown(std::string_view path) { return FindObject(path).IsActiveInHierarchy(); }
  const std::string& TextOf(std::string_view path) { return Get<Text>(path).text; }
  Health& PlayerHealth() { return *Get<PlayerUnit>().GetHealth(); }
  Unit& FirstEnemy() {
    Unit* unit = nullptr;
    // The first loader may have no unit yet, so the game runs until it has one. The stage needs at
    // least one loader, since at(0) throws on an empty list.
    RunUntil([&] { return (unit = Get<GFAs::Stages::StageController>().GetAllUnitLoaders().at(0)->GetUnit()); });
    return *unit;
  }
};

TEST_F(HudTest, TheFirstEndOfALevelWinsAndWaitsInGameTime) {
  // Of the end's delay, 1 s passes before the pause and the 3 s of the pause do not count. The 1.2
  // s after it bring the game time to 2.2 s, by when the HUD is gone. The failure raised in
  // between must leave no trace, hence the check of both panels at the end.
  Drive("raise onLevelComplete\nwait 1\nraise onLevelFail\nraise onGamePause\nwait 3");
  EXPECT_TRUE(IsShown("Hud"));
  Drive("raise onGameContinue\nwait 1.2");
  EXPECT_FALSE(IsShown("Hud"));
  RunFor(3);
  EXPECT_TRUE(IsShown("CompletePanel/Sums"));
  EXPECT_FALSE(IsShown("FailPanel/Sums"));
}

TEST_F(HudTest, ARefreshOrAReviveLetsTheLevelEndAgain) {
  // The refresh comes 1 s after the failure, before its panel is due, and must cancel it: 2 s
  // later the panel is still hidden. The second failure then gets its full delay of 2.1 s, and the
  // revive brings the HUD back in place of the panel.
  Drive("raise onLevelFail\nwait 1\nraise onLevelCanvasRefresh\nwait 2");
  EXPECT_FALSE(IsShown("FailPanel/Sums"));
  Drive("raise onLevelFail\nwait 2.1\nraise onPlayerReviveStarted");
  EXPECT_TRUE(IsShown("Hud"));
  EXPECT_FALSE(IsShown("FailPanel/Sums"));

  Drive("raise onCinematicStart\nraise onLevelFail\nwait 2.1\nraise onCinematicEnd");
  EXPECT_TRUE(IsShown("FailPanel/Sums"));
  EXPECT_FALSE(IsShown("Hud")) << "the cinematic's end must not cover the panel";
}

TEST_F(HudTest, HealthBlinksByThresholdUntilItIsFull) {
  Health& health = PlayerHealth();
  // The damage below has to count, so the player must not be untouchable.
  health.SetUntouchableStatus(false);
  const Color calm = Get<Image>("Heart").color;
  // Takes the health to be left, not the damage: hurtTo(50) at a health of 80 deals 30. It returns
  // the colour in the same frame, before any blinking changes it.
  const auto hurtTo = [&](float points) {
    health.TakeDamage(health.CurrentHealth() - points);
    return Get<Image>("Heart").color;
  };
  EXPECT_EQ(hurtTo(80), calm);
  const Color hurt = hurtTo(50);
  const Color dying = hurtTo(25.5f);
  EXPECT_TRUE(hurt != calm && dying != calm && dying != hurt);
  // The health is 25.5 here, so the figure drops the fraction instead of rounding up to 26.
  EXPECT_EQ(TextOf("Points"), "25");
  RunFor(0.25);
  EXPECT_NE(Get<Image>("Heart").color, dying);

  // Leaves the health one point below its maximum, which still counts as hurt. The 5 points that
  // follow exceed what is missing, so they also try the upper limit, and the short run gives the
  // colour time to return.
  health.Heal(health.MaxHealth() - health.CurrentHealth() - 1);
  EXPECT_NE(Get<Image>("Heart").color, calm);
  health.Heal(5);
  RunFor(0.3);
  EXPECT_EQ(Get<Image>("Heart").color, calm);
}

TEST_F(HudTest, AReloadFillsAndBlinksUntilItIsCut) {
  // The channel's value is the length of the reload in seconds: 0.5 s of 2 fills a quarter of the
  // ring. The word is on at 0.5 s and off at 0.67 s, which shows the blink.
  Drive("raise onPlayerReloadingStarted 2\nwait 0.5");
  EXPECT_NEAR(Get<Image>("Reloading/Ring").FillAmount(), 0.25, 0.02);
  EXPECT_TRUE(Get<Text>("Reloading/Word").IsEnabled());
  RunFor(0.17);
  EXPECT_FALSE(Get<Text>("Reloading/Word").IsEnabled());
  Drive("raise onPlayerReloadCut");
  EXPECT_FALSE(IsShown("Reloading"));
}

TEST_F(HudTest, TheMagazineShowsOnlyDuringAFight) {
  EXPECT_FALSE(IsShown("Magazine/Reload"));
  Drive("until onPlayerEntersToFight");
  EXPECT_TRUE(IsShown("Magazine/Reload"));
  EXPECT_TRUE(IsShown("Magazine/Ammo"));
  Drive("level 1");
  EXPECT_FALSE(IsShown("Magazine/Ammo"));
}

TEST_F(HudTest, TheReleaseAreaKnowsWhenTheFingerIsOnIt) {
  ASSERT_TRUE(RunUntil([&] { return IsShown("Hud/Fire"); }));
  auto& isOver = GetAsset<BoolReturnEventChannelSO>("isPointerOverAimPointReleaseButton");
  Drive("down Hud/Fire");
  ASSERT_TRUE(RunUntil([&] { return IsShown("Hud/Aiming"); }, 3));
  // The finger went down on the fire button and has not moved, so the release area has to answer
  // no although it is now shown.
  Step();
  EXPECT_FALSE(isOver.RaiseEvent());

  // Moves the finger that is still held down, pointer 0, without lifting it. The steps after it
  // let the game take in the move before the channel is asked again.
  Input::FeedMove(0, RectOf(FindObject("Aiming/Release")).ScreenRect().Center());
  Step(2);
  EXPECT_TRUE(isOver.RaiseEvent());
  Drive("up\nwait 0.1");
  EXPECT_FALSE(IsShown("Hud/Aiming"));
}

TEST_F(HudTest, OffScreenArrowsDrawOverTheScopesDarkSurround) {
  // The rooftops at night, from the perch, with the scope up.
  Drive("level overwatch");
  // Each pass plays on until the next fight begins, so the third pass ends at the start of the
  // third fight.
  for (int fight = 0; fight < 3; ++fight) Drive("play skilled until onPlayerEntersToFight");
  ASSERT_TRUE(RunUntil([&] { return IsShown("Hud/Fire"); }));
  Drive("down Hud/Fire");
  ASSERT_TRUE(RunUntil([&] { return IsShown("scope/Lens"); }, 3));
  RunFor(0.5);

  std::vector<const UIComponent*> drawn;
  // Collects the parts in the order in which the screen is visited, so that a greater index in the
  // list means drawn later, on top of what came before.
  Engine::UI::VisitScreen([&](UIComponent& part, const CanvasState&) { drawn.push_back(&part); });
  const auto turn = [&](const UIComponent* part) {
    return std::find(drawn.begin(), drawn.end(), part) - drawn.begin();
  };
  const Rect lens = RectOf(FindObject("Lens/Rim")).ScreenRect();
  int outsideTheLens = 0;
  for (const Indicator::Indicator* arrow : FindAll<Indicator::Indicator>()) {
    // Adds one for an arrow farther from the lens's centre than its radius. Without at least one
    // such arrow the test would say nothing about the dark surround.
    outsideTheLens += glm::distance(Vec2(arrow->transform().Position()), lens.Center()) > lens.Size().x / 2;
    EXPECT_GT(turn(arrow->GetComponent<Image>()), turn(&Get<Image>("Lens/Tube")));
  }
  EXPECT_GT(outsideTheLens, 0);
  Drive("up");
}

TEST_F(HudTest, OffScreenArrowsKeepClearOfTheControlsWithTheScopeUpOrDown) {
  Drive("level overwatch");
  for (int fight = 0; fight < 3; ++fight) Drive("play skilled until onPlayerEntersToFight");
  ASSERT_TRUE(RunUntil([&] { return IsShown("Hud/Fire"); }));
  RunFor(0.5);

  // Targets all round, and beyond each corner of the edge that the arrows follow, where the controls are.
  const Vec2 centre = ScreenSize() / 2.0f, bounds = centre * 0.55f;
  std::vector<Vec2> directions;
  for (int i = 0; i < 16; ++i) directions.push_back({std::cos(i * kPi / 8), std::sin(i * kPi / 8)});
  // The corners are scaled by the half extents of the arrows' edge, so that these directions point
  // at its real corners and not along 45 degrees. On a screen of 1920 by 1080 the bounds are 528
  // by 297. With the 16 directions at steps of 22.5 degrees this makes 20 targets.
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) directions.push_back(corner * bounds);
  std::string scene;
  // Doubled braces are literal ones in the format, so the first line reads "Beyond0: {Target:
  // {}}".
  for (size_t i = 0; i < directions.size(); ++i) scene += fmt::format("Beyond{}: {{Target: {{}}}}\n", i);
  Load(scene);
  std::vector<Indicator::Target*> targets;
  for (size_t i = 0; i < directions.size(); ++i) {
    targets.push_back(&Get<Indicator::Target>(fmt::format("Beyond{}", i)));
    targets.back()->Setup(&targets.back()->transform());
  }
  const auto expectClear = [&](const char* when) {
    // The camera moves, so the targets are put back where it sees them beyond the edge before each frame.
    for (int frame = 0; frame < 3; ++frame) {
      for (size_t i = 0; i < targets.size(); ++i) {
        // Twice the half diagonal from the centre lies off the screen in whatever direction, even
        // towards a corner.
        const Vec2 beyond = centre + glm::normalize(directions[i]) * 2.0f * glm::length(centre);
        targets[i]->transform().SetPosition(Camera::Main()->ScreenToWorld(Vec3(beyond, 10)));
      }
      Step();
    }
    const std::vector<Driving::Widget> widgets = Driving::VisibleWidgets();
    int shown = 0;
    for (const Indicator::Target* target : targets) {
      if (!target->indicator || !target->indicator->Active()) continue;
      ++shown;
      const RectTransform& arrow = RectOf(target->indicator->object());
      // The size is in the arrow's own units and the controls' rectangles are in screen units,
      // hence the world scale. Its x serves both axes.
      const Vec2 middle = arrow.ScreenRect().Center(), half = arrow.Size() * arrow.transform().WorldScale().x / 2.0f;
      ASSERT_GT(half.x, 0) << when;
      for (const Driving::Widget& control : widgets) {
        if (!control.isControl) continue;
        const Rect& rect = control.rect;
        // The comparisons are strict, so an arrow that just touches a control's edge is still
        // clear of it.
        const bool overlaps = middle.x - half.x < rect.max.x && rect.min.x < middle.x + half.x &&
                              middle.y - half.y < rect.max.y && rect.min.y < middle.y + half.y;
        EXPECT_FALSE(overlaps) << when << ": the arrow at " << middle.x << ", " << middle.y << " is over "
                               << control.object->Path();
      }
    }
    // Hidden arrows overlap nothing, so the loop above would pass without them. This asks for an
    // arrow for each target.
    EXPECT_GE(shown, int(targets.size())) << when;
  };
  expectClear("in cover");

  // The finger stays down through the second check, because lifting it ends the aiming.
  Drive("down Hud/Fire");
  ASSERT_TRUE(RunUntil([&] { return IsShown("scope/Lens"); }, 3));
  RunFor(0.5);
  expectClear("with the scope up");
  Drive("up");
}

TEST_F(HudTest, TheSwitchAsksOnceAndOnlyForAnotherType) {
  auto& button = Get<PlayerWeaponChangeUIController>();
  auto& change = GetAsset<ItemTypeEventChannelSO>("onPlayerWeaponChange");
  std::vector<ItemTypeSO*> asked;
  // Takes the game's own listeners off the channel, so that a request is recorded here and no
  // weapon is really changed.
  change.onRaiseEvent.Clear();
  change.onRaiseEvent.Add(this, [&](ItemTypeSO* type) { asked.push_back(type); });

  ItemTypeSO* other = button.GetUnpickedItemType();
  ASSERT_TRUE(other);
  ItemSO spare;
  spare.itemType = other;
  // With the other type's weapon removed, the first click must ask for nothing. Once it is
  // equipped again, the second click asks and the third is ignored, as the first request has not
  // been answered. Three clicks thus leave one entry.
  GetAsset<ItemEventChannelSO>("onPlayerRemovedWeaponFromSlot").RaiseEvent(&spare);
  button.OnWeaponChangeClicked();
  GetAsset<ItemEventChannelSO>("onPlayerEquippedWeaponOnSlot").RaiseEvent(&spare);
  button.OnWeaponChangeClicked();
  button.OnWeaponChangeClicked();
  EXPECT_THAT(asked, testing::ElementsAre(other));
}

TEST_F(HudTest, CountersAdvanceOnlyForTheLevelsOwnUnitsAndStartAfresh) {
  EXPECT_EQ(TextOf("Hud/Top/Level/Number"), "Level 1");
  EXPECT_THAT(TextOf("Tally"), testing::StartsWith("0 / "));
  auto& kill = GetAsset<KillInfoEventChannelSO>("onPlayerKillUnit");
  // The player as the target is not one of the level's enemies and must not count. The second
  // kill, of a real enemy, brings the tally to 1.
  kill.RaiseEvent({.killer = &Get<PlayerUnit>(), .target = &Get<PlayerUnit>()});
  kill.RaiseEvent({.killer = &Get<PlayerUnit>(), .target = &FirstEnemy()});
  EXPECT_THAT(TextOf("Tally"), testing::StartsWith("1 / "));

  // The count from before the restart is the measure for the one after it: nodes of the earlier
  // run must be reused or removed, not added to.
  const int nodes = Count(FindAll<UnitUINode>());
  Drive("raise onLevelRestart\nuntil onLevelReady\nwait 0.1");
  EXPECT_THAT(TextOf("Tally"), testing::StartsWith("0 / "));
  EXPECT_EQ(Count(FindAll<UnitUINode>(true)), nodes);
}

TEST_F(HudTest, MarkersFollowAUnitsHealthAndLetGoOfItOnDeath) {
  Unit& enemy = FirstEnemy();
  Health& health = *enemy.GetHealth();
  Transform& point = SceneObject::Create("Point").transform();
  // Both markers are hung on the same point, so the number of its children tells how many are
  // still attached to the unit.
  for (const char* request : {"onHealthBarRequestedAndSetup", "onBountyTargetIconRequestedAndSetup"}) {
    GetAsset<UnitTransformEventChannelSO>(request).RaiseEvent(&enemy, &point);
  }
  const Image& fill = *point.Find("Fill")->GetComponent<Image>();
  const Image& trail = *point.Find("Trail")->GetComponent<Image>();
  EXPECT_FALSE(fill.IsEnabled());

  health.TakeDamageByMaxHealthPercentage(30);
  RunFor(0.25);
  EXPECT_TRUE(fill.IsEnabled());
  EXPECT_NEAR(fill.FillAmount(), 0.7, 0.001);
  // The fill drops to 0.7 at once and the trail follows it. After 0.25 s it is halfway from 1 to
  // 0.7, at 0.85.
  EXPECT_NEAR(trail.FillAmount(), 0.85, 0.02);

  health.KillMe();
  // One marker leaves in the same frame as the death, the other within the next 0.4 s.
  EXPECT_EQ(Count(point.Children()), 1);
  RunFor(0.4);
  EXPECT_EQ(Count(point.Children()), 0);

  // The same icon, now on another unit, must not hear of this one's next death.
  GetAsset<UnitTransformEventChannelSO>("onBountyTargetIconRequestedAndSetup").RaiseEvent(&Get<PlayerUnit>(), &point);
  // Raises the death by hand, since this unit is already dead. An icon that still listened to its
  // former unit would leave the point here.
  health.onDead.Raise(&health, nullptr);
  EXPECT_EQ(Count(point.Children()), 1);
  Drive("raise onLevelCanvasRefresh");
  EXPECT_EQ(Count(point.Children()), 0);
}

TEST_F(HudTest, ABurstOfHitsMakesTextsThatAllReturn) {
  Transform& point = SceneObject::Create("Point").transform();
  point.SetPosition({0, 0, 500});
  EXPECT_EQ(Get<HitTextManager>().CalculateScaleByDistance(point), 3);
  for (int i = 0; i < 30; ++i) GetAsset<IntTransformEventChannelSO>("onHitTextNeeded").RaiseEvent(i, &point);
  GetAsset<TransformEventChannelSO>("onHeadshotTextNeeded").RaiseEvent(&point);
  // The 30 numbers and the one headshot text are alive together, so none was taken back early to
  // serve a later hit.
  EXPECT_EQ(Count(FindAll<HitText>()), 31);
  RunFor(1.5);
  EXPECT_EQ(Count(FindAll<HitText>()), 0);
  // Fewer texts stay in the pool than the 30 that the burst needed at once.
  EXPECT_EQ(Get<HitTextPool>("Numbers").Pool().CountInactive(), 20);
}

TEST_F(HudTest, NoticesRecycleTheOldestAndLeaveByThemselves) {
  // There is room for three bonus lines, so the fourth pushes out the oldest, "+1". In the same
  // way six warnings leave five.
  for (int price = 1; price <= 4; ++price) {
    GetAsset<PricingDataStringEventChannelSO>("onIngameBonusEarnUIShow").RaiseEvent({nullptr, price}, "Enemy");
  }
  for (int i = 0; i < 6; ++i) Drive("raise onWarningTextShow No");
  Drive("raise onPlayerPiercingShot\nraise onPlayerOneShotMultipleKill\nwait 0.5");
  const auto shown = [] {
    std::vector<std::string> texts;
    for (const Driving::Widget& widget : Driving::VisibleWidgets()) texts.push_back(widget.text);
    return texts;
  };
  EXPECT_THAT(shown(), testing::IsSupersetOf({"+2", "+3", "+4", "PIERCING SHOT", "MULTI KILL"}));
  EXPECT_FALSE(Contains(shown(), "+1"));
  EXPECT_EQ(Count(FindAll<WarningText>()), 5);

  RunFor(2);
  EXPECT_EQ(
      FindAll<IngameBonusEarnOBJ>().size() + FindAll<ShootNotificationUI>().size() + FindAll<WarningText>().size(), 0u);
}

TEST_F(HudTest, ASecondIntroductionRestartsTheTime) {
  auto& introduce = GetAsset<StringFloatEventChannelSO>("onUnitIntroductionUIShow");
  // Alone, the first introduction would end at 2 s. The second one, raised at 1.5 s, moves the end
  // to 3.5 s: it is still shown at 3 s and gone at 3.6 s.
  introduce.RaiseEvent("One", 2);
  RunFor(1.5);
  introduce.RaiseEvent("Two", 2);
  RunFor(1.5);
  EXPECT_TRUE(IsShown("Hud/Introduction"));
  RunFor(0.6);
  EXPECT_FALSE(IsShown("Hud/Introduction"));
}

}  // namespace
}  // namespace Trevanik::Kestrum::UI
