/*
 * Checks that a phase's guidance, a text and an arrow, appears when the phase starts and leaves
 * with its target or its level. The fixture loads the unit pools, the guidance managers and the
 * level as separate scenes, so a test can unload the level while the rest stays. No stage
 * controller runs here; the fixture sets the unit up and the tests start the phase by hand.
 */
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "game/level/guidance/GuidancePieces.h"
#include "game/level/stages/Stage.h"
#include "tests/game/level/units/UnitDoubles.h"

namespace Trevanik::Kestrum {
namespace {

using namespace Guidance;

class GuidanceTest : public DummyUnitTest {
 protected:
  void SetUp() override {
    LoadPools();
    Load(R"(
      Arrows: {GuidanceArrowPool: {objectRef: guidance/arrow}, GuidanceArrowManager: {guidanceArrowPool: self}}
      Texts: {GuidanceTextPool: {objectRef: guidance/text, parent: self}, GuidanceTextManager: {guidanceTextPool: self}})");
    level = &Load(R"(
      Spot: {use: levels/parts/openGround}
      Foe: {DummyLoader: {unitType: enemy}}
      Phase:
        use: levels/parts/phase
        with: {at: Spot}
        children: [{use: levels/parts/guidance, with: {unit: Foe, text: Get him}}])");
    // The unit must exist before a test starts the phase, since the guidance points at it.
    Step();
    Get<UnitLoader>().SetupUnit();
  }

  void StartPhase() { Get<GFAs::Stages::PhaseOfStage>().StartPhase(); }
  Health& FoeHealth() { return *Get<UnitLoader>().GetUnit()->GetHealth(); }
  static size_t PiecesShown() { return FindAll<GuidanceText>().size() + FindAll<GuidanceArrow>().size(); }

  Scene* level = nullptr;
};

TEST_F(GuidanceTest, ItShowsUntilTheUnitDiesAndNeverForADeadOne) {
  StartPhase();
  EXPECT_EQ(PiecesShown(), 2u);
  EXPECT_EQ(Get<Text>("Message").text, "Get him");
  FoeHealth().KillMe();
  EXPECT_EQ(PiecesShown(), 0u);
  // The phase starts again with its target already dead, so neither piece may come back.
  StartPhase();
  EXPECT_EQ(PiecesShown(), 0u);
}

TEST_F(GuidanceTest, ItLeavesWithItsLevel) {
  StartPhase();
  // Fetched before the unload, because the loader that leads to the unit goes with the level.
  Health& health = FoeHealth();
  Scenes::Unload(level);
  Step();
  EXPECT_EQ(PiecesShown(), 0u);
  // The unit comes from the pool's scene and outlives the level. Its death must not reach guidance
  // that has been unloaded.
  health.KillMe();
}

TEST_F(GuidanceTest, ASixthTextReplacesTheOldest) {
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) Get<GuidanceTextManager>().OnGuidanceTextShow(text);
  std::string shown;
  for (const GuidanceText* text : FindAll<GuidanceText>()) shown += text->GetComponentInChildren<Text>()->text;
  // At most five texts stay up, so the sixth pushes out "1" and the rest keep their order.
  EXPECT_EQ(shown, "23456");
}

TEST_F(GuidanceTest, TheTestersKeyShowsASample) {
  Load(R"(
    Tester:
      GuidanceTextPool: {objectRef: guidance/text, parent: self}
      GuidanceTextManager: {guidanceTextPool: self}
      GuidanceTextTester: {guidanceTextManager: self})");
  Step();
  Input::FeedKey('H');
  Step(3);
  EXPECT_EQ(PiecesShown(), 1u);
}

}  // namespace
}  // namespace Trevanik::Kestrum
