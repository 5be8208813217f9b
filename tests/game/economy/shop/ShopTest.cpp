/*
 * Plays through the shop and the currency store by tapping their widgets, then checks cash, item
 * levels and equipment. In most tests the fixture answers for the video ads: each request lands in
 * the videos list, and the test finishes or abandons it by hand. Kills and relaunches between
 * steps show what was saved, and clock changes show how the timed offer counts its wait.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/Binary.h"
#include "engine/ui/Widgets.h"
#include "framework/save/SaveSum.h"
#include "game/combat/humans/HumanBody.h"
#include "game/combat/humans/HumanWeaponController.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/economy/shop/CurrencyOffers.h"
#include "game/economy/shop/ShopCatalogue.h"
#include "platform/Files.h"
#include "tests/game/economy/EconomyTest.h"

namespace Trevanik::Kestrum::Shop {
namespace {

class ShopTest : public EconomyTest {
 protected:
  // The cash is saved before the menu opens, so a later kill can't take it back, and what is
  // missing afterwards was spent in the shop.
  void Open(int levelIndex, int cash, std::string_view tab = "ShopTab") {
    StartLevel(levelIndex);
    Give(cash);
    Drive("raise onSave");
    OpenMenu(tab);
  }
  HumanBody& PlayerBody() { return *Get<PlayerUnit>().GetHumanBody(); }
  ItemSO* MainItem(const char* type) {
    return GetAsset<ItemReturnByItemTypeEventChannelSO>("onMainItemRequested").RaiseEvent(&GetAsset<ItemTypeSO>(type));
  }
};

// The cash runs 1500 - 1200 = 300 for the purchase, then 300 - 260 = 40 for the first upgrade. The
// levels run from 1 to 2 by cash, 3 by the finished video and 4 by the token, while the abandoned
// video adds none.
TEST_F(ShopTest, AWeaponIsBoughtUpgradedByEachMeansAndFightsWithItsStats) {
  Open(7, 1500);
  Tap("Cards/Harrier/Select");
  Tap("BuyForCash");
  EXPECT_EQ(Cash(), 300);
  Tap("UpgradeForCash");
  EXPECT_EQ(Cash(), 40);

  Tap("UpgradeForVideo");
  videos.at(0).abandon();
  EXPECT_EQ(LevelOf("harrier"), 2);
  Tap("UpgradeForVideo");
  videos.at(1).finish();

  // One token is given, so the button has to disappear once it is spent.
  GetAsset<ItemStackEventChannelSO>("rewardItemEvent").RaiseEvent({&GetAsset<ItemSO>("upgradeToken"), 1});
  Drive("raise onShopReload");
  Tap("UpgradeForToken");
  EXPECT_FALSE(IsShown("UpgradeForToken"));

  Drive("kill\nadvance");
  EXPECT_EQ(Cash(), 40);
  EXPECT_EQ(LevelOf("harrier"), 4);
  HumanWeaponController& weapons = *PlayerBody().humanWeaponController;
  // Damage is read from the weapon in hand, so the rifle must be drawn first. Harrier at level 4
  // uses row 3, as rows count from 0.
  weapons.ChangeWeaponDirectly(&GetAsset<ItemTypeSO>("rifle"));
  const auto& harrier = GetAsset<Inventory::EquipItemSO>("harrier");
  EXPECT_EQ(weapons.CurrentWeapon()->Damage(),
            harrier.baseStats->GetBaseStat(3, &GetAsset<UnitStatTypeSO>("damage"))->value);
}

TEST_F(ShopTest, LocksPricesAndVideosEachStandInTheWayUntilMet) {
  Open(11, 100);
  // A tap on a locked card must leave the selection where it was, on Petrel.
  Tap("Cards/Goshawk/Refuse");
  EXPECT_EQ(Get<Text>("ItemName").text, "Petrel");
  Tap("Cards/Harrier/Select");
  // TryTap reports whether the button could be tapped, where Tap would not do: 100 cash is short
  // of the price, so a refusal is what is wanted here.
  EXPECT_FALSE(Driving::TryTap(driver, "BuyForCash"));
  EXPECT_EQ(LevelOf("harrier"), 0);
  EXPECT_EQ(Cash(), 100);

  Tap("Types/Sniper");
  Tap("Cards/Osprey/Select");
  Tap("BuyForVideo");
  EXPECT_EQ(videos.at(0).placement, "BuyWeapon");
  // The selection moves while the video is still running, so a purchase that looked at the
  // selected card when the video ended would pick Heron.
  Tap("Cards/Heron/Select");
  videos[0].finish();
  EXPECT_EQ(MainItem("sniper"), &GetAsset<ItemSO>("osprey")) << "what was asked for, not what is selected now";
}

// What a video buys or upgrades is saved in the frame that its video ends, so a kill in that frame keeps it, once.
TEST_F(ShopTest, WhatAVideoBuysOrUpgradesOutlastsAKillInTheFrameItsVideoEnds) {
  Open(11, 100);
  Tap("Types/Sniper");
  Tap("Cards/Osprey/Select");
  Tap("BuyForVideo");
  videos.at(0).finish();
  Drive("kill\nadvance\nwait 1");
  EXPECT_EQ(MainItem("sniper"), &GetAsset<ItemSO>("osprey"));
  EXPECT_EQ(LevelOf("osprey"), 1);

  // The relaunched game needs its videos taken over anew. The list still holds the first one, so
  // the upgrade's video is at index 1.
  TakeOverVideos();
  OpenMenu("ShopTab");
  Tap("Types/Sniper");
  Tap("UpgradeForVideo");
  ASSERT_EQ(videos.at(1).placement, "WeaponUpgrade");
  videos[1].finish();
  Drive("kill\nadvance\nwait 1");
  EXPECT_EQ(LevelOf("osprey"), 2);
  EXPECT_EQ(Cash(), 100);
}

TEST_F(ShopTest, AnOutfitIsPaidForOnceAndWorn) {
  Open(4, 2000);
  Tap("Types/Outfit");
  Tap("Cards/Arctic/Select");
  Tap("BuyForCash");
  // Operative is put on first, so that Arctic ends up worn because of Equip and not merely because
  // it was bought. Changing clothes is free: 2000 - 900 = 1100 is left after both.
  for (const char* outfit : {"Operative", "Arctic"}) {
    Tap(fmt::format("Cards/{}/Select", outfit));
    Tap("Controls/Equip");
  }
  Drive("kill\nadvance");
  EXPECT_EQ(Cash(), 1100);
  EXPECT_EQ(PlayerBody().GetComponentInChildren<ItemSlot::WearableItemSlot>()->Item(),
            &GetAsset<ItemSO>("arcticOutfit"));
}

TEST_F(ShopTest, ThePreviewTurnsUnderTheFingerAndANoticeLastsUntilItsCardIsSeen) {
  StartLevel(7);
  GetAsset<ItemEventChannelSO>("onItemUnlocked").RaiseEvent(&GetAsset<ItemSO>("harrier"));
  OpenMenu("ShopTab");
  EXPECT_TRUE(IsShown("Cards/Harrier/New"));
  Tap("Cards/Harrier/Select");
  EXPECT_FALSE(Get<ShopNotificationController>().HasAnyNotificationOnShop());

  const Transform& turntable = FindObject("Turntable").transform();
  // The drag starts from the preview's centre as laid out on the current screen, so it doesn't
  // depend on fixed coordinates.
  const Vec2 middle = Get<RectTransform>("Details/Preview").ScreenRect().Center();
  Drive(fmt::format("down {} {}", middle.x, middle.y));
  const float before = turntable.LocalEuler().y;
  Drive(fmt::format("move {} {}\nwait 1", middle.x + 50, middle.y));
  // DeltaAngle takes the short way round the circle, so a turn that passes 0 still compares: from
  // 10 to 335.1 degrees counts as -34.9.
  EXPECT_NEAR(DeltaAngle(before, turntable.LocalEuler().y), -34.9f, 0.1f);
}

TEST_F(ShopTest, EachGunRestsOnThePedestalOnScreensFromSquarishToTall) {
  StartLevel(4);
  OpenMenu("ShopTab");
  const Transform& pedestal = FindObject("Plinth").transform();
  for (const Vec2& screen : {Vec2(720, 960), Vec2(540, 960), Vec2(540, 1260)}) {
    Runtime::Current().screenSize = screen;
    for (const char* type : {"Types/Pistol", "Types/Sniper", "Types/Rifle"}) {
      Tap(type);
      RunFor(1);
      const Transform& shown = *FindObject("Holder").transform().Children().front();
      const Bounds gun = shown.object().GetComponent<MeshRenderer>()->WorldBounds();
      // The gun's lowest point may miss the pedestal by 3% of the gun's own height, so a gun 0.2
      // high has 0.006 to spare, and a flat gun is held to a tighter limit than a tall one.
      EXPECT_NEAR(gun.min.y, pedestal.Position().y, 0.03f * (gun.max.y - gun.min.y)) << type << " at " << screen.y;
    }
  }
}

TEST_F(ShopTest, ATabWithNothingEquippedSelectsItsFirstOpenCard) {
  StartLevel(4);
  // The reference matters, since the entry must go from the asset itself and not from a copy, and
  // before the menu is opened.
  auto& tab = GetAsset<ShopItemTypeDataSO>("outfitPrices").shopItemDatas;
  tab.erase(tab.begin());
  OpenMenu("ShopTab");
  Tap("Types/Outfit");
  EXPECT_EQ(Get<Text>("ItemName").text, "Arctic");
  EXPECT_TRUE(IsShown("BuyForCash"));
}

TEST_F(ShopTest, AnOfferStandsByUntilAVideoIsLoadedAndPaysOnlyForAWholeOne) {
  // The ad SDK is scripted here instead of being taken over, so the test goes through the ad's own
  // Skip and Close buttons. The 20 second delay holds back loading long enough to see the offer
  // waiting.
  Drive("sdk-script max.loadRewarded delay 20\nlevel 4");
  OpenMenu("StoreTab");
  EXPECT_TRUE(IsShown("Bundle/Loading"));
  Drive("sdk-script clear\nwait 20");
  Tap("Bundle/Watch");
  Tap("SkipAd");
  EXPECT_EQ(Cash(), 0);
  for (const char* widget : {"Bundle/Watch", "CloseAd", "Collect"}) Tap(widget);
  RunFor(2);
  EXPECT_EQ(Cash(), 150);
}

TEST_F(ShopTest, TheTimedOffersWaitOutlastsALevelUpAndARelaunch) {
  Open(4, 0, "StoreTab");
  // The offer is looked up at each use, because a relaunch replaces the object and a kept
  // reference would dangle.
  const auto offer = [this]() -> auto& { return Get<InGameCurrencySellerWithRewardedTimer>(); };
  offer().TriggerCurrencyBuyRewarded();
  EXPECT_EQ(videos.at(0).placement, "cashCrate");
  videos[0].finish();
  Tap("Collect");
  RunFor(2);
  EXPECT_EQ(Cash(), 500);
  // A request made during the wait must not start another video, so the list stays at one.
  offer().TriggerCurrencyBuyRewarded();
  EXPECT_EQ(videos.size(), 1u);

  Drive("advance\nraise onLevelUp");
  RelaunchInto("StoreTab");
  EXPECT_TRUE(IsShown("Crate/Wait"));
  Drive("wait 1800");
  EXPECT_TRUE(offer().Available());
  EXPECT_EQ(Cash(), 500);
}

// If the offer's end were simply compared with the clock, setting the clock back a day would
// stretch a wait of 1800 seconds to about 86400 + 1800 = 88200. The wait must still end after 1800
// seconds of play, and moving the clock forward by that much must not end it early.
TEST_F(ShopTest, AClockSetBackLeavesTheTimedOffersWaitNoLongerThanItself) {
  Open(4, 0, "StoreTab");
  const auto offer = [this]() -> auto& { return Get<InGameCurrencySellerWithRewardedTimer>(); };
  const auto take = [&] {
    offer().TriggerCurrencyBuyRewarded();
    videos.back().finish();
    Tap("Collect");
    RunFor(2);
  };
  take();
  Drive("clock -86400\nwait 0.1\nclock +1800\nwait 0.1");
  EXPECT_FALSE(offer().Available()) << "set back and forward again while the game runs";
  Drive("wait 1800");
  EXPECT_TRUE(offer().Available()) << "set back while the game runs";

  take();
  // Nothing is waited for between the clock change and the relaunch, unlike in the first half, so
  // that it is the relaunched game that meets the earlier clock.
  Drive("clock -86400");
  RelaunchInto("StoreTab");
  EXPECT_TRUE(IsShown("Crate/Wait"));
  Drive("wait 1800");
  EXPECT_TRUE(offer().Available()) << "set back while the game was closed";
}

TEST_F(ShopTest, ASaveThatHoldsTheTimedOffersEndAloneKeepsItsWaitAndOwesNothing) {
  Open(4, 0, "StoreTab");
  Get<InGameCurrencySellerWithRewardedTimer>().TriggerCurrencyBuyRewarded();
  videos.at(0).finish();
  Tap("Collect");
  RunFor(2);

  // As a version of the game that kept no debt beside it wrote the entry.
  Drive("save set wallet/Trevanik.Kestrum.Humans.PlayerWallet/0 500");
  const std::filesystem::path file = driver.options.dataFolder / "Xsave";
  // The file carries a sum beside its content. ContentOf takes the content out for editing, and
  // WithSum has to add a new sum when the altered save is written back.
  Value save = FromBinary(SaveSystem::ContentOf(Platform::ReadFile(file).value()));
  Value& entry = (*save.If<Value::Map>())["cashCrateOffer"];
  const Value offer = entry["Trevanik.SaveSystem.SaveAndLoadBridge"];
  // Both fields are checked first, to be sure that the current form was found before it is cut
  // down to the bare end time.
  ASSERT_EQ(offer["hasUnpaidReward"], Value(false));
  ASSERT_TRUE(offer["nextAvailableToWatch"].If<DateTime>());
  entry = Value::Map{{"Trevanik.SaveSystem.SaveAndLoadBridge", offer["nextAvailableToWatch"]}};
  driver.device->files.Write(file, SaveSystem::WithSum(ToBinary(save)));

  Drive("advance\nwait 1");
  TakeOverVideos();
  OpenMenu("StoreTab");
  // The wait must be read from the bare time, and the absent debt must count as none: a second
  // payment would lift the cash above 500.
  EXPECT_TRUE(IsShown("Crate/Wait"));
  EXPECT_FALSE(Get<InGameCurrencySellerWithRewardedTimer>().Available());
  EXPECT_EQ(Cash(), 500);
}

}  // namespace
}  // namespace Trevanik::Kestrum::Shop
