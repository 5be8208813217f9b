/*
 * Loads the economy systems without the rest of the game and checks how kills, wins, spending and
 * items become earnings, statistics, mission progress, pass levels and unlocks. Tests raise the
 * named event channels or call a component directly, then read the result from a component or from
 * a channel that returns a value. The small tables in the fixture supply many of the numbers
 * expected below. Restarting in the middle of a test shows which of the results are restored from
 * the save.
 */
#include "engine/content/Reader.h"
#include "framework/chapters/LevelLoadController.h"
#include "framework/inventory/InventoryManager.h"
#include "framework/save/SavingSystem.h"
#include "game/economy/battlepass/BattlePassManager.h"
#include "game/economy/earnings/InLevelEarnings.h"
#include "game/economy/missions/QuestController.h"
#include "game/economy/player/PlayerWallet.h"
#include "game/economy/statistics/PlayerStatistics.h"
#include "game/economy/unlocks/ItemProgressController.h"
#include "game/level/units/Unit.h"
#include "tests/game/level/units/UnitDoubles.h"

namespace Trevanik::Kestrum {
namespace {

using namespace BattlePass;
using namespace Prices;
using namespace Quests;
using namespace Statistics;
using testing::ElementsAre;

/// The game's missions and lifetime statistics, with small tables for the pass and the earnings.
class ProgressionTest : public EngineTest {
 protected:
  ProgressionTest() { Boot(); }

  // Pass rows hold the total experience needed, the free reward and the paid reward. The totals
  // are cumulative, so the second level takes 250 in all, not 250 on top of 100. In the earnings
  // table a row starts with the last level index it covers, followed by the price for completing a
  // level; its later lists price kills by unit type and by limb.
  void Boot() {
    Load(R"(
Saving: {use: systems/saving}
Player:
  SaveableEntity: {uniqueIdentifier: player}
  InventoryManager: {currentInventory: playerInventory}
  PlayerWallet: {availableCurrencies: cash}
Lifetime: {use: systems/statistics}
Missions: {use: systems/missions}
Pass:
  use: systems/battlePass
  BattlePassManager:
    battlePassLevels:
      - [100, {pricingData: [cash, 10]}, {pricingData: [cash, 20], itemStack: [reviveKit, 2]}]
      - [250, {itemStack: [merlin, 1]}, {}]
      - [450, {}, {itemStack: [condor, 1]}]
Level:
  use: levels/parts/statistics
  InLevelEarnedCollector:
    earnInLevelContainer:
      earnInLevelByLevels:
        - [5, [[cash, 100], [cash, 999], [[enemy, [cash, 10]], [boss, [cash, 5]]], [[Head, [cash, 20]]]]]
        - [10, [[cash, 200]]]
)");
    // As the start-up does: the saves asked for while it runs wait for its end.
    Get<SavingWrapper>().Load();
    Drive("raise onInitialLoadCommandExecuterFinished");
  }

  // Boot builds the objects anew, so components and pass levels obtained before this must be
  // fetched again afterwards.
  void Restart() {
    Relaunch();
    Boot();
  }

  // The plain auto return drops references, so the caller gets its own copy, and channels that
  // return nothing work through the same line.
  template <class Channel, class... Args>
  auto Raise(std::string_view name, Args&&... args) {
    return GetAsset<Channel>(name).RaiseEvent(args...);
  }

  // A null item marks the kill as a blast. The victim lives on this stack frame, so listeners must
  // be done with its pointers before the call returns.
  void Kill(std::string_view unitType, LimbType limb, ItemSO* item) {
    Victim victim;
    victim.type = &GetAsset<UnitTypeSO>(unitType);
    victim.limb = limb;
    Raise<KillInfoEventChannelSO>("onPlayerKillUnit", KillInfo{nullptr, &victim, &victim, !item, item});
  }

  /// Four kills: two headshots with a pistol, a boss with a rifle, and one by a blast.
  void Fight() {
    Kill("enemy", LimbType::Head, Item("wren"));
    Kill("enemy", LimbType::Head, Item("wren"));
    Kill("boss", LimbType::Chest, Item("petrel"));
    Kill("enemy", LimbType::Chest, nullptr);
    // Each hit loses its fraction before it is added: two fights total 14, whereas cutting the sum
    // of 15.8 would give 15.
    Raise<UnitDamageTakeEventChannelSO>("onPlayerTakeDamage", 7.9f, Vec3(), nullptr, nullptr, Vec3());
    Drive("raise onPlayerDealDamage 2500\nraise onPlayerPiercingShot\nraise onPlayerOneShotMultipleKill");
  }

  // The save comes last so that it can include both the statistics just banked and the level
  // gained.
  void LeaveWonLevel() { Drive("raise onSavePlayerInLevelStatistics\nraise onLevelUp\nraise onSave"); }
  void Give(std::string_view item, int amount) { Get<InventoryManager>().AddItemStack({Item(item), amount}); }
  ItemSO* Item(std::string_view name) { return &GetAsset<ItemSO>(name); }
  CurrencyTypeSO* Cash() { return &GetAsset<CurrencyTypeSO>("cash"); }
  int Money() { return Raise<CurrencyValueReturnEventChannelSO>("onPlayerCurrencyValueRequested", Cash()); }
  int Held(std::string_view item) { return Get<InventoryManager>().Inventory().Count(Item(item)); }

  PeriodTypeQuestSummaryData Missions(QuestPeriodType period) {
    return Raise<AllPeriodsAndQuestsSummaryDataReturnEventChannelSO>("onBattlePassPeriodsAndQuestsSummaryDataRequested")
        ->allPeriodsAndQuestsSummary.GetOr(period);
  }

  // Plain strings can be compared across a restart or a renewal, when the quest objects themselves
  // may have been replaced.
  std::vector<std::string> Describe(QuestPeriodType period) {
    std::vector<std::string> lines;
    for (const QuestSummaryData& mission : Missions(period).questSummaryDatas) {
      lines.push_back(fmt::format("{} {} {}", mission.quest->header, mission.progress, mission.rewardTaken));
    }
    return lines;
  }

  // A view and not a copy, so it is asked for again at each use instead of being kept over a
  // restart.
  std::span<BattlePassLevel> PassLevels() {
    return Raise<BattlePassSummaryDataReturnEventChannelSO>("onBattlePassSummaryDataRequested")->battlePassLevels;
  }
};

TEST_F(ProgressionTest, TheTimerRunsInGameTimeFromReadyToComplete) {
  RunFor(1);
  Drive("raise onLevelReady\nwait 2");
  // Frames still run at scale zero but game time stands still, so a timer on real time would read
  // 3 here. The second before ready and the one after complete must not count either.
  Time::SetScale(0);
  RunFor(1);
  Time::SetScale(1);
  Drive("raise onLevelComplete\nwait 1");
  EXPECT_NEAR(Raise<FloatReturnEventChannelSO>("onInLevelTimerRequested"), 2, 0.05);
}

// Raising false counts as a hit and true as a miss. With 12 hits, 15 shots are 80% and pay 50, 16
// are 75% and pay 40, 20 are 60% and still pay 40, 30 are 40% and pay 30, and 31 fall just below
// that and pay 20.
TEST_F(ProgressionTest, AccuracyPaysByBands) {
  const auto& earnings = Get<InLevelEarnedCollector>();
  // With no shots fired there is no ratio to take, and the lowest band is paid.
  EXPECT_EQ(earnings.OnInLevelBonusEarnRequested().GetOr(Cash()), 20);
  for (int i = 0; i < 12; ++i) Drive("raise onPlayerShootComplete false");

  // Misses are only ever added, so the totals in the list must rise.
  int shots = 12;
  for (const auto& [total, bonus] : {std::pair{12, 100}, {15, 50}, {16, 40}, {20, 40}, {30, 30}, {31, 20}}) {
    for (; shots < total; ++shots) Drive("raise onPlayerShootComplete true");
    EXPECT_EQ(earnings.OnInLevelBonusEarnRequested().GetOr(Cash()), bonus) << total;
  }
}

TEST_F(ProgressionTest, KillsArePricedByTheLevelsRow) {
  std::vector<int> popups;
  GetAsset<PricingDataStringEventChannelSO>("onIngameBonusEarnUIShow")
      .onRaiseEvent.Add(this, [&](PricingData price, const std::string&) { popups.push_back(price.price); });
  Fight();
  // The row has no price for a drone, so this kill adds neither a popup nor money.
  Kill("drone", LimbType::None, Item("wren"));

  const auto& earnings = Get<InLevelEarnedCollector>();
  EXPECT_THAT(popups, ElementsAre(10, 10, 5, 10));
  EXPECT_THAT(earnings.GetEnemyKillPrice(), ElementsAre(PricingData{Cash(), 35}));
  // Kills bring 3 x 10 + 5 = 35, and the accuracy band without shots adds 20. The 40 for headshots
  // is reported separately and is not part of this sum.
  EXPECT_EQ(earnings.OnInLevelBonusEarnRequested().GetOr(Cash()), 55);
  EXPECT_THAT(earnings.GetLimbKillPrice({LimbType::Head}), ElementsAre(PricingData{Cash(), 40}));
  EXPECT_TRUE(earnings.GetLimbKillPrice({LimbType::Chest}).empty());
  // Earnings are only calculated here; none of these calls puts them into the wallet.
  EXPECT_EQ(Money(), 0);

  int index = 0;
  GetAsset<IntReturnEventChannelSO>("onLevelIndexRequested").onRaiseEvent.Add(this, [&] { return index; });
  // Index 5 is still covered by the first row, 6 moves on to the row for 10, and 25 lies past the
  // table and keeps the last row.
  for (const auto& [level, price] : {std::pair{5, 100}, {6, 200}, {25, 200}}) {
    index = level;
    EXPECT_EQ(earnings.OnLevelCompletePriceRequested().price, price);
  }
}

TEST_F(ProgressionTest, LifetimeTotalsAddUpAcrossRuns) {
  for (int run = 0; run < 2; ++run) {
    Fight();
    Get<PlayerWallet>().OnAddToPlayerCurrency(Cash(), 60);
    Get<PlayerWallet>().OnRemoveFromPlayerCurrency(Cash(), 50);
    // Only 10 is left in the first run and 20 in the second, so this removal is refused. It must
    // change neither the balance nor the total spent, which stays at 2 x 50.
    Get<PlayerWallet>().OnRemoveFromPlayerCurrency(Cash(), 50);
    LeaveWonLevel();
    // Expected to be 2 in both runs, so this count does not add up over a restart as the totals
    // below do.
    EXPECT_EQ(Get<PlayerStatistics>().data.piercingShotCount.value, 2);
    Restart();
  }
  const PlayerStatisticsData& totals = Get<PlayerStatistics>().data;
  EXPECT_EQ(totals.totalUnitKill.value, (CountsByGuid{{"enemy", 6}, {"boss", 2}}));
  // Counted by the weapon's type and not by the item: two wren kills a run make 4 under pistol.
  // Blast kills have no item and are absent.
  EXPECT_EQ(totals.totalKillWithItemType.value, (CountsByGuid{{"pistol", 4}, {"rifle", 2}}));
  EXPECT_EQ(totals.totalLimbKill.value.GetOr(LimbType::Head), 4);
  EXPECT_EQ(totals.explosionKill.value, 2);
  EXPECT_EQ(totals.damageTaken.value, 14);
  EXPECT_EQ(totals.totalLevelComplete.value, 2);
  EXPECT_EQ(totals.totalMoneySpend.value.GetOr(Cash()), 100);
  EXPECT_EQ(Money(), 20);

  int heard = 0;
  Get<PlayerStatistics>().ListenToPlayerTotalLevelComplete(this, [&](int total, int) { heard = total; });
  LeaveWonLevel();
  EXPECT_EQ(heard, 3);
}

// The single fight is banked twice because the level is left twice, so 4 kills show as 8 and 7
// damage as 14. Damage dealt and multi-kills keep the amount of their one event.
TEST_F(ProgressionTest, EveryKindOfMissionCountsItsOwnThing) {
  const std::pair<std::string, std::string> cases[] = {
      {"kills", "8 / 15"},     {"levels", "2 / 3"},         {"headshots", "4 / 5"},         {"weapon", "4 / 5"},
      {"units", "6 / 12"},     {"damageTaken", "14 / 100"}, {"damageDealt", "2500 / 2000"}, {"piercing", "2 / 2"},
      {"multiKills", "1 / 1"}, {"earn", "600 / 600"},       {"spend", "150 / 400"},
  };
  std::vector<QuestABS*> missions;
  for (const auto& [kind, progress] : cases) {
    missions.push_back(&AssetReference{"missions/daily/" + kind}.Instantiate<QuestABS>());
  }
  Fight();
  LeaveWonLevel();
  LeaveWonLevel();
  // The empty price in the middle must not stop the rest of the list: 550 alone would leave the
  // mission short, while 650 passes its target and is shown as 600.
  Get<PlayerWallet>().OnAddPricingDataListToPlayerWallet({{Cash(), 550}, PricingData::Empty(), {Cash(), 100}});
  Get<PlayerWallet>().OnRemoveFromPlayerCurrency(Cash(), 150);

  for (size_t i = 0; i < missions.size(); ++i) {
    EXPECT_EQ(missions[i]->Progress(), cases[i].second) << cases[i].first;
    missions[i]->TakeReward();
    // The second call must pay nothing, as the reward has been taken.
    missions[i]->TakeReward();
  }
  // Four missions reached their target: damageDealt, piercing, multiKills and earn. The other
  // seven are asked for their reward too and give none.
  EXPECT_EQ(Held("experience"), 50 + 75 + 75 + 50);
}

TEST_F(ProgressionTest, MissionsSurviveARestartAndRenewWhenTheirTimeIsUp) {
  Drive("raise onOpenGameFirstTime");
  Fight();
  // Each round banks the same fight again, which carries missions to their targets so that there
  // are rewards to take.
  for (int i = 0; i < 20; ++i) LeaveWonLevel();
  for (const auto& mission : Missions(QuestPeriodType::Daily).questSummaryDatas) mission.quest->TakeReward();
  const auto daily = Describe(QuestPeriodType::Daily);
  const auto weekly = Describe(QuestPeriodType::Weekly);
  EXPECT_EQ(std::set(daily.begin(), daily.end()).size(), 4u);
  EXPECT_EQ(Missions(QuestPeriodType::Monthly).remainTimeToNextRefresh.Days(), 28);
  EXPECT_GT(Held("experience"), 0);

  Restart();
  // This leaves 400 seconds of the day; the 500 added later go past its end.
  TheDevice().calendar.Advance(TimeSpan::FromSeconds(86000));
  EXPECT_EQ(Describe(QuestPeriodType::Daily), daily);

  TheDevice().calendar.Advance(TimeSpan::FromSeconds(500));
  const auto renewed = Describe(QuestPeriodType::Daily);
  // The space before the zero matters, since without it a progress such as 10 / 15 would match
  // too.
  EXPECT_THAT(renewed, testing::Each(testing::HasSubstr(" 0 / ")));
  // Restarting once more shows that the renewed missions were saved and are not drawn again at
  // start-up.
  Restart();
  EXPECT_EQ(Describe(QuestPeriodType::Daily), renewed);
  EXPECT_EQ(Describe(QuestPeriodType::Weekly), weekly);
}

TEST_F(ProgressionTest, ThePassAnnouncesEachLevelOnce) {
  std::vector<int> levelUps;
  auto& pass = Get<BattlePassManager>();
  pass.onBattlePassLevelUp.Add(this, [&](int level) { levelUps.push_back(level); });
  Drive("raise onOpenGameFirstTime");

  // The last three numbers are the total experience, the part of it beyond the level reached, and
  // the distance to the next level. A total of 260 is 10 past 250, with 200 between 250 and 450.
  // At the final level the last two are zero.
  const std::pair<int, LevelData> steps[] = {
      {99, {0, 1, 99, 99, 100}}, {161, {2, -1, 260, 10, 200}}, {190, {3, -1, 450, 0, 0}}};
  for (const auto& [gain, expected] : steps) {
    // Other items pass through the same inventory and must not count as experience.
    Give("reviveKit", 500);
    Give("experience", gain);
    EXPECT_EQ(ToValue(pass.GetCurrentLevelData()), ToValue(expected));
  }
  // The second gain jumps from level 0 to 2, and still both levels are announced, in order.
  EXPECT_THAT(levelUps, ElementsAre(1, 2, 3));
}

TEST_F(ProgressionTest, ThePassPaysOneThingAndLocksWhatIsAhead) {
  const auto lockOf = [&](std::string_view item) {
    // The text given here survives when the item is not locked, because the call then leaves the
    // lock alone.
    LockData lock{"untouched"};
    Get<BattlePassManager>().GetItemLockStatus(Item(item), lock);
    return lock.description;
  };
  Drive("raise onOpenGameFirstTime");
  // Rows count from zero against the current level, so at level 0 merlin in row 1 is one away and
  // condor in row 2 is two away.
  EXPECT_EQ(lockOf("merlin"), "1 Battlepass Level Left");
  EXPECT_EQ(lockOf("condor"), "2 Battlepass Level Left(Premium)");

  Give("experience", 100);
  Raise<BattlePassRewardEventChannelSO>("onBattlePassRewardTaken", PassLevels()[0].paidReward);
  Raise<BattlePassRewardEventChannelSO>("onBattlePassRewardTaken", PassLevels()[0].freeReward);
  Restart();
  // The paid reward lists both 20 cash and two kits, but only the kits are given. The 10 comes
  // from the free reward; paying both parts would make it 30.
  EXPECT_EQ(Money(), 10);
  EXPECT_EQ(Held("reviveKit"), 2);
  EXPECT_TRUE(PassLevels()[0].freeReward.taken);
  EXPECT_FALSE(PassLevels()[1].freeReward.taken);
  // At level 1 merlin's row is no longer ahead, even though its reward has not been taken.
  EXPECT_EQ(lockOf("merlin"), "untouched");
}

TEST_F(ProgressionTest, ItemsUnlockAsTheLevelIndexRises) {
  Load(R"(
Unlocks:
  LevelLoadController: {enabled: false, onMainMenuLoaded: none}
  ItemProgressController: {levelLoadController: self, itemProgressDatas: [[merlin, 3], [harrier, 7]]}
)");
  const auto active = [&] {
    return Raise<Items::ActiveItemProgressDataReturnEventChannelSO>("onActiveItemProgressDataRequested").value();
  };
  Step();
  EXPECT_EQ(active().item, Item("merlin"));

  Get<LevelLoadController>().UpdateIndex(5);
  // Progress runs from the previous item's level to the active one's: for harrier, level 6 gives
  // (6 - 3) / (7 - 3) = 0.75. It stays at 1 beyond level 7.
  for (const auto& [level, progress] : {std::pair{3, 0.0f}, {6, 0.75f}, {9, 1.0f}}) {
    EXPECT_EQ(active().GetProgress(level), progress);
  }
  LockData lock;
  Get<Items::ItemProgressController>().GetItemLockStatus(Item("harrier"), lock);
  EXPECT_EQ(lock.description, "2 Missions Left");
  Get<LevelLoadController>().UpdateIndex(7);
  Get<Items::ItemProgressController>().GetItemLockStatus(Item("harrier"), lock);
  EXPECT_FALSE(lock.locked);
  // With no further item in the list, the last one stays active after it unlocks.
  EXPECT_EQ(active().item, Item("harrier"));
}

}  // namespace
}  // namespace Trevanik::Kestrum
