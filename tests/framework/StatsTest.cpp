/*
 * Checks how a stat's total is built from its base value and modifiers, and how levels, effects
 * and listeners act on it. The first tests use a bare Stat; the others load a hero whose base
 * values come from a table by level, whose potions add modifiers and whose Mirror copies totals
 * out. Level and effects may be restored before the hero's first frame, and they take hold in that
 * frame.
 */
#include "framework/stats/StatBonuses.h"
#include "framework/stats/StatEffects.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

using enum StatModifierType;
using testing::ElementsAre;
using Type = CharacterStatTypeSO;

struct Potion : StatEffectSO<Type> {};
struct Mirror : StatValueWriter<Type> {};
// Supplies the one thing the base leaves open: the effects act on the stat container of the same
// object, which must therefore be there.
struct Potions : StatEffectContainer<Type> {
  IStatContainer<Type>& statContainer() override { return *GetComponent<CharacterStatContainer>(); }
};

struct StatLog : Tracked, IStatListener {
  void OnBaseValueChanged(StatTypeSO*, float value) override { heard.push_back(fmt::format("base {}", value)); }
  void OnTotalValueChanged(StatTypeSO*, float value) override { heard.push_back(fmt::format("total {}", value)); }
  std::vector<std::string> heard;
};

class StatsTest : public EngineTest {
 protected:
  // The rows leave gaps on purpose: there is none for levels 2 to 4, and luck appears in the first
  // one only. `rage` also touches wit, a stat the hero does not have.
  StatsTest() {
    types.Add<Potion, Potions, Mirror>();
    AddFile("test.yaml", R"(
might: !CharacterStatTypeSO {}
luck: !CharacterStatTypeSO {}
wit: !CharacterStatTypeSO {}
growth: !CharacterBaseStatContainerSO
  levelBaseStats: [[0, [[might, 10], [luck, 1]]], [1, [[might, 20]]], [5, [[might, 50]]]]
rage: !Potion {id: rage, statEffects: [[Angry, might, [50, PercentageAdd]], [Dim, wit, [-1]]]}
nameless: !Potion {}
)");
  }

  CharacterStatContainer& LoadHero() {
    Load(R"(
Hero:
  LevelController: {}
  CharacterStatContainer: {baseStatContainer: growth, levelController: self}
  Potions: {}
  Mirror: {statListenDatas: [[might], [wit]]}
)");
    return Get<CharacterStatContainer>();
  }

  Type* Named(std::string_view name) { return &GetAsset<Type>(name); }
  float Total(std::string_view name) { return Get<CharacterStatContainer>().GetStat(Named(name))->TotalValue(); }
};

TEST(Stat, AppliesModifiersByOrderAndAddedPercentagesLast) {
  // Flat and PercentageMult follow their order, and the PercentageAdd values are summed and
  // applied last, even with order -5. First case: 10 + 5 = 15, times 1.5 is 22.5, times 1.2 is 27.
  // Last case: the multiplier has the lower order, so 10 * 2 + 5 = 25. PercentageMult is a
  // fraction, PercentageAdd counts in hundredths.
  const std::pair<std::vector<StatModifier>, float> cases[] = {
      {{{20, PercentageAdd, {}}, {0.5f, PercentageMult, {}}, {5, Flat, {}}}, 27},
      {{{10, PercentageMult, {}}}, 110},
      {{{30, PercentageAdd, -5, {}}, {20, PercentageAdd, {}}, {10, Flat, {}}}, 30},
      {{{5, Flat, 2, {}}, {1, PercentageMult, 1, {}}}, 25},
  };
  for (const auto& [modifiers, total] : cases) {
    Stat stat(10, nullptr);
    // Reads the total before the modifiers come, so a remembered total that is not renewed would
    // show.
    EXPECT_EQ(stat.TotalValue(), 10);
    for (const StatModifier& modifier : modifiers) stat.AddModifier(modifier);
    EXPECT_FLOAT_EQ(stat.TotalValue(), total);
  }
}

TEST(Stat, TellsEachListenerOnceOfEachChange) {
  Stat stat(10, nullptr);
  StatLog log;
  stat.AddModifier({1, Flat, static_cast<Tracked*>(&log)});
  stat.RegisterValueListener(&log);
  // Registering reports the current total and base at once; the second call must add neither a
  // report nor a second entry.
  stat.RegisterValueListener(&log);
  // No modifier has this source, so nothing is reported.
  stat.RemoveSourceModifiers(&stat);
  stat.UpdateBaseValue(20);
  // The modifier was added through another base of the same object. The two pointers may hold
  // different addresses, yet must count as one source.
  stat.RemoveSourceModifiers(static_cast<IStatListener*>(&log));
  stat.UnregisterValueListener(&log);
  stat.UpdateBaseValue(30);
  EXPECT_THAT(log.heard, ElementsAre("total 11", "base 10", "base 20", "total 21", "total 20"));
}

TEST_F(StatsTest, ALevelReplacesItsRowsBaseValuesAndKeepsModifiers) {
  CharacterStatContainer& stats = LoadHero();
  stats.AddModifierStats({{Named("might"), 3}, {Named("wit"), 3}}, this);
  // A modifier for a stat the hero lacks does not create that stat.
  EXPECT_EQ(stats.GetStat(Named("wit")), nullptr);

  Get<LevelSystem::LevelController>().LevelUp();
  // The new base of 20 plus the kept 3. The row for level 1 does not mention luck, which keeps its
  // 1.
  EXPECT_EQ(Total("might"), 23);
  EXPECT_EQ(Total("luck"), 1);

  stats.RemoveModifiersFromSource(this);
  // Level 3 has no row and gets the 50 of row 5; -1 gets the first row and 99 the last.
  for (const auto& [level, might] : {std::pair{-1, 10}, {3, 50}, {1, 20}, {99, 50}}) {
    stats.SetLevel(level);
    EXPECT_EQ(Total("might"), might) << level;
  }
}

TEST_F(StatsTest, RestoredEffectsAndLevelsApplyAtTheStart) {
  LoadHero();
  Get<LevelSystem::LevelController>().RestoreState(1);
  Get<Potions>().RestoreState(Value::List{"forgotten", "rage"});
  // Nothing is applied until the first frame. Then level 1 gives 20, and rage's 50 percent makes
  // it 30.
  EXPECT_EQ(Total("might"), 10);
  Step();
  EXPECT_EQ(Get<Mirror>().statListenDatas[0].value, 30);
  // An id that no potion has is dropped, so it is not saved again.
  EXPECT_EQ(Get<Potions>().CaptureState(), Value(Value::List{"rage"}));

  Get<Potions>().RemoveEffect(&GetAsset<Potion>("rage"));
  EXPECT_EQ(Total("might"), 20);
  EXPECT_EQ(Get<Potions>().CaptureState(), Value(Value::List{}));
  EXPECT_EQ(GetAsset<Potion>("nameless").ID().size(), 36u);
}

TEST_F(StatsTest, TheFirstOfTwoEffectsWithOneIdIsKept) {
  AddFile("twin.yaml", "twin: !Potion {id: rage}");
  // The clash shows up while the assets load, so the error has to be expected before the launch.
  ExpectError("ID for objects: rage and twin");
  Launch();
  EXPECT_EQ(Potion::GetFromID("rage")->Name(), "rage");
}

TEST_F(StatsTest, ComparingGivesSecondMinusFirst) {
  using Bonus = StatTypeBonusData<Type>;
  const StatTypeComparer<Type> comparer{{{Named("luck"), 3, Flat}, {Named("might"), 10, Flat}},
                                        {{Named("wit"), 4, PercentageAdd}, {Named("might"), 12, PercentageMult}}};
  // A stat missing on one side counts as 0: luck gives 0 - 3. For might, found on both, the
  // modifier type of the first side is kept. Stats found on the second side alone come last.
  EXPECT_THAT(comparer.Compare(), ElementsAre(Bonus(Named("luck"), -3, Flat), Bonus(Named("might"), 2, Flat),
                                              Bonus(Named("wit"), 4, PercentageAdd)));
}

}  // namespace
}  // namespace Trevanik
