/*
 * Checks the main menu and what hangs on it: tabs, Play, the settings, the campaign's map and the
 * rewards. MenuTest runs the whole game and reaches the menu from a level, so a test picks its
 * level first and then opens the menu. MenuBadgeTest loads the menu's scene without the rest of
 * the game and answers its requests itself. The snap and grid tests build small scenes from text
 * and check positions that can be worked out by hand.
 */
#include <fstream>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "framework/chapters/LevelLoadController.h"
#include "framework/currency/Currency.h"
#include "framework/map/MapChapterDrawer.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/settings/GeneralSettings.h"
#include "game/ui/menu/MainMenuController.h"
#include "game/ui/persistent/FlexibleGridLayout.h"
#include "game/ui/persistent/SettingsOverlay.h"
#include "game/ui/tabs/MenuTabs.h"
#include "game/ui/tabs/StoreNotificationController.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using ::testing::ElementsAre;

/// The real game, taken to its main menu.
class MenuTest : public GameTest {
 protected:
  // The wait lets what starts with the menu's opening come to rest. PlayCannotOutrunItsLesson
  // spells out the script without it, because it acts within that time.
  void OpenMenu() { Drive("raise onMainMenuLoad\nuntil onMainMenuReady\nwait 2.5"); }
  void BootToMenu() {
    Drive("level 0");
    OpenMenu();
  }
  bool IsShown(const char* path) { return FindObject(path).IsActiveInHierarchy(); }
  float WidthOf(const char* tab) { return Get<RectTransform>(tab).SizeDelta().x; }
  const std::string& Cash() { return Get<Text>("Currencies/Cash").text; }
};

TEST_F(MenuTest, TabsSwitchCardsAndPlayWorksAgainAfterALevel) {
  BootToMenu();
  // The home tab comes last, which leaves Play on the screen for the tap below and the bounty tab
  // back at its narrow width of 210.
  for (const auto& [tab, page] : {std::pair{"StoreTab", "Store/Page"},
                                  {"SeasonTab", "Season/Page"},
                                  {"BountyTab", "Bounty/Page"},
                                  {"HomeTab", "HomePage"}}) {
    Drive(fmt::format("tap {}\nwait 0.4", tab));
    EXPECT_TRUE(IsShown(page));
    EXPECT_EQ(WidthOf(tab), 240);
    // One side is made a std::string so that the characters are compared and not the pointers.
    EXPECT_EQ(IsShown("HomePage"), page == std::string("HomePage"));
  }
  EXPECT_EQ(WidthOf("BountyTab"), 210);

  Drive("tap \"PLAY\"\nuntil onLevelReady");
  EXPECT_FALSE(IsShown("Currencies"));
  Drive("raise onLevelUp");
  OpenMenu();
  EXPECT_EQ(Get<Text>("HomePage/Mission").text, "MISSION 2");
  EXPECT_EQ(WidthOf("HomeTab"), 240) << "the tab that was selected already stays expanded";
  EXPECT_TRUE(IsShown("HomeTab/Inner/Selected/Label"));
  Drive("tap \"PLAY\"\nuntil onLevelReady");
}

TEST_F(MenuTest, PlayCannotOutrunItsLesson) {
  Drive("level 1\nraise onMainMenuLoad\nuntil onMainMenuReady");
  const Button& play = Get<Button>("HomePage/Play");
  // Play becomes usable while the lesson's dimming is up. A tap at that moment must start the
  // level and take the dimming away with it.
  ASSERT_TRUE(RunUntil([&] { return play.interactable; }));
  EXPECT_TRUE(IsShown("Tutorials/Dim"));
  Drive("wait 0.1\ntap \"PLAY\"\nuntil onLevelReady");
  EXPECT_FALSE(IsShown("Tutorials/Dim"));
}

TEST_F(MenuTest, TheGiftOpensTheSeasonOnItsRewards) {
  BootToMenu();
  Drive("tap PassRewards\nwait 0.4");
  EXPECT_TRUE(IsShown("RewardPage"));
  EXPECT_EQ(WidthOf("SeasonTab"), 240);
}

TEST_F(MenuTest, ACardBroughtBackInMidFadeStaysAndTheIndexIsClamped) {
  BootToMenu();
  // The second tap follows at once, while the home page is still fading out. The end of that first
  // fade must neither hide the page nor leave its alpha below 1.
  Drive("tap SeasonTab\ntap HomeTab\nwait 1");
  EXPECT_TRUE(IsShown("HomePage"));
  EXPECT_EQ(Get<CanvasGroup>("HomePage").alpha, 1);

  Get<MainMenu::MainMenuController>().ShowSeasonReward(3);
  RunFor(0.5);
  EXPECT_TRUE(IsShown("Season/Page"));
  EXPECT_FALSE(IsShown("HomePage"));

  // The index 9 lies past the last card, so the menu must open on the last one, the bounty page.
  // It is raised before the level is loaded and takes effect when the menu opens next.
  Drive("raise onMainMenuTypeIndexUpdated 9\nlevel 0");
  OpenMenu();
  EXPECT_TRUE(IsShown("Bounty/Page"));
  EXPECT_FALSE(IsShown("HomePage"));
}

TEST_F(MenuTest, SettingsAreSavedAtOnceAndShownRightlyInAPausedLevelAfterARelaunch) {
  BootToMenu();
  Drive("tap SettingsButton\nwait 1.2\ntap Sound/Switch\ntap HighFps/Switch");
  int clicks = 0;
  // Added after the sound was switched off, so the count covers the tap on the vibration switch
  // alone.
  Engine::Audio::OnPlayed().Add(this, [&] { ++clicks; });
  Drive("tap Vibration/Switch");
  EXPECT_EQ(clicks, 0) << "buttons obey the sound switch";
  Get<Slider>("PistolAim/Slider").SetValue(1.5f);
  // The kill follows the slider's change without a wait, so what is read after it must have been
  // saved as it was changed. The settings are then opened over a level, which stops the time.
  Drive("kill\nlevel 0\nraise onSettingsOpen\nwait 1.2");

  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Runtime::Current().targetFrameRate, 30);
  EXPECT_TRUE(IsShown("Sound/Switch/Off"));
  EXPECT_TRUE(IsShown("Music/Switch/On"));
  EXPECT_EQ(Get<Text>("PistolAim/Value").text, "1.50");
  // A tap lands on the slider's middle. The range runs from 0.10 to 2.00, so the middle is 1.05.
  Drive("tap SniperAim/Slider");
  EXPECT_NEAR(GeneralSettings::Instance()->SniperAimSpeed(), 1.05, 0.02);

  // Both ways out of the settings are taken from the paused state: a restart must set the time
  // running again, and the menu must not open with the overlay still on it.
  Drive("tap \"RESTART\"\nuntil onLevelReady\nwait 1.2");
  EXPECT_EQ(Time::Scale(), 1);
  Drive("raise onSettingsOpen\nwait 0.5\ntap \"MENU\"\nuntil onMainMenuReady");
  EXPECT_FALSE(IsShown("SettingsOverlay/Overlay"));
}

TEST_F(MenuTest, PlayWorksInARandomizedChapterWithAMissionFewerThanItsMapHasNodes) {
  std::ifstream file(App::DefaultContentFolder() / "campaign.yaml");
  std::string campaign{std::istreambuf_iterator<char>(file), {}};
  const std::string_view outpost = "levelDatas: [mission, mission, mission, mission]";
  // The replacement below needs this exact text in the campaign file, so a changed file stops the
  // test here with a clear reason.
  ASSERT_NE(campaign.find(outpost), std::string::npos);
  AddFile("campaign.yaml", campaign.replace(campaign.find(outpost), outpost.size(), "levelDatas: [mission, mission]"));
  Drive("level 12");
  OpenMenu();
  // Play must start the very level that was loaded, index 12, although its chapter now has two
  // missions and the map has more nodes.
  EXPECT_EQ(Drive("advance")["level"], Value(12));
}

TEST_F(MenuTest, EachNodeOfTheCampaignShowsItsLevelsTypeAndEveryTypeIsShown) {
  BootToMenu();
  const auto& campaign = GetAsset<ChapterOrderContainer>("campaign");
  std::set<std::string> shownTypes;
  // The level index runs on through the whole campaign while the mission starts at 0 in each
  // chapter. If the first chapter has 4 levels, the second pass loads level 4, which is mission 0
  // of chapter 1. The first pass needs no load, as the menu is already open on level 0.
  for (int chapter = 0, levelIndex = 0; levelIndex < campaign.MaxChapterMapLevelCount(); ++chapter) {
    if (levelIndex > 0) {
      Drive(fmt::format("level {}", levelIndex));
      OpenMenu();
    }
    const ChapterDataSO& shown = *campaign.UniqueChapter(chapter);
    for (int mission = 0; mission < shown.LevelCount(); ++mission, ++levelIndex) {
      const LevelTypeSO* type = shown.levelDatas[mission]->levelSO->levelTypeSO;
      // Nodes are numbered from 1, so mission 0 is looked up as Node1.
      const SceneObject& badge = FindObject(fmt::format("Node{}/Badge", mission + 1));
      EXPECT_EQ(badge.IsActiveSelf(), type != nullptr) << shown.Name() << " " << mission;
      if (!type) continue;
      EXPECT_EQ(badge.GetComponent<Image>()->sprite, type->icon.Get()) << shown.Name() << " " << mission;
      shownTypes.insert(type->Name());
    }
  }
  // The set keeps its names sorted and without repeats, so the expected names stand in
  // alphabetical order.
  EXPECT_THAT(shownTypes, ElementsAre("bossLevel", "huntLevel", "sniperLevel", "stealthLevel"));
}

TEST_F(MenuTest, TheAimSpeedsAreWrittenInTheDevicesLocale) {
  // Set before the settings are opened, so that their texts are written with a decimal comma.
  driver.device->info.numericLocale = "de_DE";
  BootToMenu();
  Drive("tap SettingsButton\nwait 1.2");
  Get<Slider>("PistolAim/Slider").SetValue(1.5f);
  EXPECT_EQ(Get<Text>("PistolAim/Value").text, "1,50");
  EXPECT_EQ(Get<Text>("SniperAim/Min").text, "0,10");
  EXPECT_EQ(Get<Text>("SniperAim/Max").text, "2,00");
}

TEST_F(MenuTest, RestartGoesByTheLevelsTypeAndOnlyOnce) {
  Drive("level 0");
  std::vector<std::string> raised;
  for (const char* name : {"onLevelRestart", "onBountyLevelRestart"}) {
    // Without the game's listeners no restart is carried out, and the same controller stays in
    // place to be clicked again. The name is captured by value because it changes with the loop.
    GetAsset<VoidEventChannelSO>(name).onRaiseEvent.Clear();
    GetAsset<VoidEventChannelSO>(name).onRaiseEvent.Add(this, [&, name] { raised.push_back(name); });
  }
  for (const LevelType type : {LevelType::Bounty, LevelType::Simple}) {
    GetAsset<LevelTypeEventChannelSO>("onLevelTypeUpdated").RaiseEvent(type);
    // The refresh makes the button usable again for the second type. Within one type the second
    // click must raise nothing, so four clicks give two entries.
    Drive("raise onSettingsCanvasRefresh");
    Get<UI::SettingsCanvasController>().OnRestartClick();
    Get<UI::SettingsCanvasController>().OnRestartClick();
  }
  EXPECT_THAT(raised, ElementsAre("onBountyLevelRestart", "onLevelRestart"));
}

TEST_F(MenuTest, ACollectedRewardIsPaidOnceWhenItReachesTheBar) {
  BootToMenu();
  CurrencyTypeSO* cash = &GetAsset<CurrencyTypeSO>("cash");
  int paid = 0;
  GetAsset<PricingDataImageActionEventChannelSO>("onCurrencyCollectUIRequest")
      .RaiseEvent({cash, 1250}, cash->icon, [&] {
        ++paid;
        // Stands in for the wallet, reporting three balances in quick succession. The bar may
        // count through them but has to end on the last, 1250.
        for (const int amount : {5, 900, 1250}) {
          GetAsset<CurrencyValueEventChannelSO>("onPlayerCurrencyValueChanged").RaiseEvent(cash, amount);
        }
      });
  Drive("wait 0.5\ntap \"COLLECT\"");
  // The tap alone pays nothing. The callback runs when the flying reward arrives, within the 3 s
  // that follow.
  EXPECT_EQ(paid, 0);
  RunFor(3);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Cash(), "1250");
  EXPECT_TRUE(FindObject("Popups").transform().Children().empty());
}

// An offer that the test opens and closes by hand. It is a component so that a scene's text can
// create it and hand it to the store's badge as its timer.
struct TestOffer : Component, UI::ITimedOffer {
  bool Available() const override { return isAvailable; }
  Event<>& OnTaken() override { return onTaken; }
  bool isAvailable = true;
  Event<> onTaken;
};

/// The menu's scene alone, with the test answering for the other features.
class MenuBadgeTest : public EngineTest {
 protected:
  MenuBadgeTest() {
    // The type must be known before a scene's text names it, as the store's test does.
    types.Add<TestOffer>();
    Load("Cameras: {use: systems/camera}");
    Scenes::Load("scenes/mainMenu");
    Step(3);
  }
  // The tests of the store and the shop call this once their offer or answer is in place, since
  // the badges are expected right afterwards.
  void MakeReady() { Get<MainMenu::MainMenuInitializer>().Initialize(false); }
  bool IsShown(const char* path) { return FindObject(path).IsActiveInHierarchy(); }

  Listener answers;
};

TEST_F(MenuBadgeTest, TheStoreSaysFreeUntilTheOfferIsTaken) {
  Load("Offer: {TestOffer: {}, StoreNotificationController: {rewardedTimer: self}}");
  MakeReady();
  EXPECT_TRUE(IsShown("Free"));
  EXPECT_EQ(Get<Text>("Free/Notice").text, "FREE");
  // The flag changes before the event is raised, so that a listener asking during the event gets
  // the new answer.
  Get<TestOffer>().isAvailable = false;
  Get<TestOffer>().onTaken.Raise();
  EXPECT_FALSE(IsShown("Free"));
}

TEST_F(MenuBadgeTest, TheShopsNoticeIsAskedForAgainWhenItsTabIsLeft) {
  answers.Listen(&GetAsset<Notification::RequestShopNotificationInfo>("shopNotificationRequest"), [] {
    return Notification::ShopNotification{true, "NEW ITEM"};
  });
  MakeReady();
  EXPECT_TRUE(IsShown("NewItem"));
  // The answer above stays the same throughout. The event hides the notice, and only a new request
  // on leaving the tab can bring it back.
  Drive("tap ShopTab\nraise onShopNoNewItem");
  EXPECT_FALSE(IsShown("NewItem"));
  Drive("tap HomeTab");
  EXPECT_TRUE(IsShown("NewItem"));
}

TEST_F(MenuBadgeTest, ACompletedQuestRefreshesOnlyTheMissionDot) {
  MakeReady();
  EXPECT_FALSE(IsShown("MissionDot"));
  // From here on both requests answer yes, so both dots have a reason to show. The finished quest
  // may light the mission's dot alone, and the reward's dot has to wait for its own event.
  answers.Listen(&GetAsset<BoolReturnEventChannelSO>("hasAnyNotTakenRewardedNodeRequest"), [] { return true; });
  answers.Listen(&GetAsset<Quests::AllPeriodsAndQuestsSummaryDataReturnEventChannelSO>(
                     "onBattlePassPeriodsAndQuestsSummaryDataRequested"),
                 [] { return Quests::AllPeriodsAndQuestsSummaryData{.updated = true}; });
  Drive("raise onQuestComplete");
  EXPECT_TRUE(IsShown("MissionDot"));
  EXPECT_FALSE(IsShown("RewardDot"));
  Drive("raise reloadRewardPanel");
  EXPECT_TRUE(IsShown("RewardDot"));
}

class SnapFocusTest : public EngineTest {
 protected:
  /// Ten rows of 100 in a window of 300.
  SnapFocusTest() {
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += fmt::format("Row{}: {{Rect: {{size: [0, 100]}}}}, ", i);
    Load(R"(
Screen:
  Canvas: {}
  SnapFocusController: {scrollRect: List, center: Row2, clickBlockUI: Block}
  children:
    Block: {active: false}
    List:
      Rect: {size: 300}
      ScrollView: {content: Content}
      children:
        Content: {Rect: {anchor: TopStretch}, Column: {}, Fit: {height: true}, children: {)" +
         rows + "}}");
    Step();
  }
  float Position() { return Get<ScrollView>().NormalizedPosition(); }
};

TEST_F(SnapFocusTest, GlidesToCentreAMemberEvenWhilePaused) {
  auto& snap = Get<Snap::SnapFocusController>();
  // Row5 is added twice and must be kept once, so that index 1 below means Row9.
  for (const char* row : {"Row5", "Row5", "Row9"}) snap.AddMember(&FindObject(row));
  Time::SetScale(0);
  snap.AutoSnapInstant(0);
  RunFor(0.25);
  // The content is 1000 high and the window 300, which leaves 700 to scroll. Row5's middle is at
  // 550, and 550 - 150 puts the window's top at 400, or 4/7 of the way down. The position is 1 at
  // the top, so the glide ends at 3/7. After 0.25 s three quarters of it are done, although the
  // game's time stands still.
  EXPECT_NEAR(Position(), 1 - 0.75 * 4 / 7, 0.03);
  RunFor(0.3);
  EXPECT_NEAR(Position(), 3.0 / 7, 1e-4);

  snap.AutoSnapInstant(1);
  RunFor(0.6);
  // Centring Row9 would need 950 - 150 = 800, more than the 700 there are, so the list stops at
  // its bottom.
  EXPECT_NEAR(Position(), 0, 1e-4);
}

TEST_F(SnapFocusTest, TheOpeningGlideStartsAtTheBottomAndBlocksTouches) {
  Get<Snap::SnapFocusController>().AutoMoveZeroToUpper();
  RunFor(0.9);
  EXPECT_NEAR(Position(), 0, 1e-4);
  RunFor(2);
  // Row2, the scene's centre, has its middle at 250, so the window's top goes to 100 and the
  // position to 1 - 100/700 = 6/7. The touches are still blocked at 2.9 s and free by 3.1 s.
  EXPECT_NEAR(Position(), 6.0 / 7, 1e-4);
  EXPECT_TRUE(FindObject("Block").IsActiveSelf());
  RunFor(0.2);
  EXPECT_FALSE(FindObject("Block").IsActiveSelf());
}

class FlexibleGridTest : public EngineTest {};

TEST_F(FlexibleGridTest, TakesItsShapeFromItsChildren) {
  // In the first case 5 children need a square of 3 by 3, with cells of 100 in the grid of 300.
  // The last child has index 4, which is row 1 and column 1, so its corner is at 100, 100. Zero
  // columns and zero children must both give an empty shape without a division by zero.
  const struct {
    const char* settings;
    int children, rows, columns;
    Vec2 lastCorner;  ///< From the grid's top left.
  } cases[] = {
      {"fitType: Uniform", 5, 3, 3, {100, 100}},
      {"fitType: Width", 5, 2, 3, {100, 150}},
      {"fitType: Height", 5, 3, 2, {0, 200}},
      {"fitType: FixedColumn, columns: 3", 7, 3, 3, {0, 200}},
      {"fitType: FixedRow, rows: 1, spacing: [5, 0]", 2, 1, 2, {170, 0}},
      {"fitType: FixedColumn, columns: 0", 2, 0, 0, {0, 0}},
      {"fitType: Uniform", 0, 0, 0, {0, 0}},
  };
  for (const auto& [settings, children, rows, columns, lastCorner] : cases) {
    std::string cells;
    for (int i = 0; i < children; ++i) cells += "{Rect: {}}, ";
    Scene& scene =
        Load(fmt::format("Screen: {{Canvas: {{}}, children: {{Grid: {{Rect: {{size: 300}}, "
                         "FlexibleGridLayout: {{fitX: true, fitY: true, {}}}, children: [{}]}}}}}}",
                         settings, cells));
    Step();
    auto& grid = Get<UI::FlexibleGridLayout>();
    EXPECT_EQ(std::pair(grid.rows, grid.columns), std::pair(rows, columns)) << settings;
    const Rect whole = grid.rect().ScreenRect();
    // An empty grid has no last child, so its own rectangle is used and the corner comes out as 0,
    // 0.
    const Rect last = children ? RectOf(grid.transform().Children().back()->object()).ScreenRect() : whole;
    // Screen y grows upwards, so the distance from the top is taken between the upper edges.
    EXPECT_EQ(Vec2(last.min.x - whole.min.x, whole.max.y - last.max.y), lastCorner) << settings;
    // Removes this case's grid, or the next Get could find it instead of the new one.
    Scenes::Unload(&scene);
  }
}

}  // namespace
}  // namespace Trevanik::Kestrum
