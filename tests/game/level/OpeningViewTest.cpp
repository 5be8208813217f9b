#include <set>

#include "engine/render/Camera.h"
#include "framework/chapters/Chapters.h"
#include "game/level/guidance/UnitKillGuidance.h"
#include "game/level/stages/Phase.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"
#include "game/level/units/UnitLoader.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using GFAs::Stages::PhaseOfStage;

/// What the player sees as each fight begins, before touching anything, on a screen of the parameter's size.
class OpeningViewTest : public GameTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  /// Pixels around a control within which an objective's middle counts as hidden by it.
  static constexpr float kClearance = 16;

  OpeningViewTest() { driver.options.runtime.screenSize = GetParam(); }

  /// Plays a level through, and checks the view as each of its phases' fights begins.
  void CheckLevel(const std::string& start) {
    Drive(start);
    const auto phases = FindAll<PhaseOfStage>();
    PhaseOfStage* started = nullptr;
    for (PhaseOfStage* phase : phases) phase->onPhaseStarted.Add(this, [&started](PhaseOfStage* it) { started = it; });
    std::set<const PhaseOfStage*> seen;
    // A fight that begins no phase, such as a look round before the first, is passed by.
    while (seen.size() < phases.size()) {
      Drive("play skilled until onPlayerEntersToFight 90");
      if (!started || !seen.insert(started).second) continue;
      ASSERT_TRUE(RunUntil([this] { return FindObject("Hud/Fire").IsActiveInHierarchy(); }, 10)) << start;
      RunFor(0.5);
      ExpectInSight(start, *started, Objectives(*started, seen.size() == 1));
    }
    for (PhaseOfStage* phase : phases) phase->onPhaseStarted.RemoveAll(this);
  }

  /// The units that the phase points at; in the first phase of a level, all of them when it points at none.
  std::vector<Unit*> Objectives(const PhaseOfStage& phase, bool isFirst) {
    std::vector<Unit*> units;
    for (const auto* guidance : phase.object().GetComponentsInChildren<Guidance::UnitKillGuidance>()) {
      std::string loader =
          Drive(fmt::format("get {}@UnitKillGuidance.unitLoader", guidance->object().Path()))["value"].AsString();
      loader.erase(loader.rfind(" ("));  // The path is followed by the component's type.
      if (Unit* unit = FindObject(loader).GetComponent<UnitLoader>()->GetUnit()) units.push_back(unit);
    }
    if (units.empty() && isFirst) {
      for (const auto& unit : phase.GetUnits()) units.push_back(unit);
    }
    return units;
  }

  void ExpectInSight(const std::string& level, const PhaseOfStage& phase, const std::vector<Unit*>& units) {
    const Vec2 screen = ScreenSize();
    const Value widgets = Drive("screen")["widgets"];
    for (const Unit* unit : units) {
      const std::string where =
          fmt::format("{}, {}, {} at {}x{}", level, phase.object().Path(), unit->object().Path(), screen.x, screen.y);
      const std::optional<Vec3> point = Camera::ScreenPoint(unit->Body()->MiddleOfBody()->Position());
      ASSERT_TRUE(point) << where;
      const Rect onScreen{Vec2(0), screen};
      EXPECT_TRUE(point->z > 0 && onScreen.Contains(Vec2(*point)))
          << where << " is off screen at " << point->x << ", " << point->y;
      for (const Value& widget : widgets.AsList()) {
        if (widget["tappable"] != Value(true)) continue;
        const auto& box = widget["rect"].AsList();
        const Vec2 corner{box[0].AsFloat(), box[1].AsFloat()}, size{box[2].AsFloat(), box[3].AsFloat()};
        const Rect control{corner - kClearance, corner + size + kClearance};
        EXPECT_FALSE(control.Contains(Vec2(*point))) << where << " is behind " << widget["path"].AsString();
      }
    }
  }
};

TEST_P(OpeningViewTest, EveryFightOpensWithItsObjectiveInSight) {
  Drive("advance");
  const int levels = GetAsset<SceneLoadSystem::ChapterOrderContainer>("campaign").MaxChapterMapLevelCount();
  for (int level = 0; level < levels; ++level) CheckLevel(fmt::format("level {}", level));
  for (int bounty = 1; bounty <= 3; ++bounty) CheckLevel(fmt::format("bounty {}", bounty));
}

INSTANTIATE_TEST_SUITE_P(FromThreeByFourToNineByTwentyOne, OpeningViewTest,
                         ::testing::Values(Vec2(720, 960), Vec2(540, 960), Vec2(540, 1260)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Trevanik::Kestrum
