/*
 * Checks what the player owns, at which level, and how equipped weapons and outfits behave. The
 * first fixture runs the whole game: its tests raise item events, usually kill the process without
 * a save request, and then ask the controllers what came back, so what survives must have been
 * saved as it happened. The second fixture loads a small scene with a weapon pool, a pistol slot
 * and an outfit slot. There the number of child objects shows whether a weapon is in the slot or
 * idle in the pool.
 */
#include "engine/serialization/Binary.h"
#include "game/combat/player/PlayerUnit.h"
#include "game/combat/player/PlayerWeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/ItemSlots.h"
#include "game/economy/equipment/WeaponPools.h"
#include "game/economy/player/PlayerItems.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

using namespace Inventory;
using namespace ItemSlot;
using testing::ElementsAre;

/// The real game, from a fresh installation to its first level.
class PlayerItemsTest : public GameTest {
 protected:
  void SetUp() override { Drive("advance"); }
  /// Leaves without the chance to save.
  void Crash() { Drive("kill\nadvance"); }

  ItemSO* Item(std::string_view name) { return &GetAsset<ItemSO>(name); }
  void Raise(std::string_view channel, std::string_view item) {
    GetAsset<ItemEventChannelSO>(channel).RaiseEvent(Item(item));
  }
  int LevelOf(std::string_view item) { return Get<PlayerItemTypeLevelController>().OnItemLevelRequested(Item(item)); }
  std::string MainOf(std::string_view type) {
    return Get<PlayerMainItemController>().OnPlayerMainItemRequested(&GetAsset<ItemTypeSO>(type))->Name();
  }
};

TEST_F(PlayerItemsTest, TheStartingKitIsGivenOnce) {
  // Taking away one item of the kit tells the two cases apart after the kill: a kit that was given
  // again would bring reviveKit back.
  Raise("removeItemEvent", "reviveKit");
  Crash();
  // The first pair fixes the element type of the list, which lets the later ones be bare braces.
  for (const auto& [type, item] :
       {std::pair{"pistol", "wren"}, {"rifle", "petrel"}, {"sniper", "heron"}, {"outfit", "operativeOutfit"}}) {
    EXPECT_EQ(MainOf(type), item);
    EXPECT_EQ(LevelOf(item), 1);
  }
  EXPECT_FALSE(Get<InventoryManager>().HasItem(Item("reviveKit")));
}

TEST_F(PlayerItemsTest, PurchasesUpgradesAndRewardsAreSavedAtOnce) {
  Raise("onItemBought", "merlin");
  Crash();
  EXPECT_EQ(MainOf("pistol"), "merlin");

  // Buying an item that is already owned must leave its level alone: the upgrade takes merlin from
  // 1 to 2, and the second purchase neither resets nor raises it.
  Raise("onItemLevelUpgraded", "merlin");
  Raise("onItemBought", "merlin");
  Crash();
  EXPECT_EQ(LevelOf("merlin"), 2);

  // Level 0 stands for an item the player doesn't own. A reward brings condor to 1 but, unlike the
  // purchase of merlin above, doesn't make it the main weapon, so heron stays.
  EXPECT_EQ(LevelOf("condor"), 0);
  GetAsset<ItemStackEventChannelSO>("rewardItemEvent").RaiseEvent({Item("condor"), 1});
  Crash();
  EXPECT_EQ(LevelOf("condor"), 1);
  EXPECT_EQ(MainOf("sniper"), "heron");
}

TEST_F(PlayerItemsTest, OnlyAnUpgradeOfTheHeldWeaponChangesItsDamage) {
  // Time has to pass until the player holds a weapon, because CurrentWeapon is dereferenced next.
  RunFor(2);
  const Weapon& weapon = *Get<PlayerWeaponController>().CurrentWeapon();
  // Rows count from 0 and levels from 1, so a weapon at level 1 has the damage of row 0, and at
  // level 2 that of row 1.
  const auto damageInRow = [&](int row) {
    return weapon.Item()->baseStats->GetBaseStat(row, &GetAsset<UnitStatTypeSO>("damage"))->value;
  };
  Raise("onItemLevelUpgraded", "condor");
  EXPECT_EQ(weapon.Damage(), damageInRow(0));
  // The same Weapon object is read again, so the upgrade must reach the weapon in hand without its
  // being equipped anew.
  Raise("onItemLevelUpgraded", weapon.Item()->Name());
  EXPECT_EQ(weapon.Damage(), damageInRow(1));
}

TEST_F(PlayerItemsTest, ASavedLevelBeyondItsTableGivesTheLastRow) {
  RunFor(2);
  const EquipItemSO* held = Get<PlayerWeaponController>().CurrentWeapon()->Item();
  // The name and row count are copied out here, so nothing after the relaunch depends on the old
  // weapon or its item.
  const std::string name = held->Name();
  const int rows = held->baseStats->BaseStatCount();
  Value save = Drive("raise onSave\nsave")["save"];
  // The save maps an entity's id to its components, and each component's type name to its state.
  // The type is matched by its ending, whatever its namespace, and this controller's state is in
  // turn a map from item GUID to level.
  for (auto& [id, entity] : *save.If<Value::Map>()) {
    for (auto& [type, state] : *entity.If<Value::Map>()) {
      if (type.ends_with(".PlayerItemTypeLevelController")) (*state.If<Value::Map>())[held->Guid()] = rows + 3;
    }
  }
  // The file is written before the kill, which doesn't save, so the next launch reads the altered
  // level. With a table of 5 rows, the file says 8, the level reads as 5 and the damage comes from
  // row 4.
  TheDevice().files.Write(TheDevice().DataFolder() / "Xsave", ToBinary(save));
  Crash();
  RunFor(2);

  EXPECT_EQ(LevelOf(name), rows);
  EXPECT_EQ(LogCount(fmt::format("The saved level {} of {} is beyond its highest, {}", rows + 3, name, rows)), 1);
  const Weapon& weapon = *Get<PlayerWeaponController>().CurrentWeapon();
  ASSERT_EQ(weapon.Item()->Name(), name);
  EXPECT_EQ(weapon.Damage(),
            weapon.Item()->baseStats->GetBaseStat(rows - 1, &GetAsset<UnitStatTypeSO>("damage"))->value);
  EXPECT_GT(weapon.CurrentAmmo(), 0);
}

class EquipmentTest : public EngineTest {
 protected:
  EquipmentTest() {
    Load(R"(
Effects: {use: systems/effects}
Pools: {ItemSOReferenceCacher: {}, ItemWeaponPoolContainer: {itemSOReferenceCacher: self, parent: self}}
Body:
  MeshRenderer: {model: person}
  ItemSlotController: {itemSlots: [Holster, Clothes]}
  children:
    Holster: {WeaponItemSlot: {itemType: pistol, itemParent: self}}
    Clothes:
      WearableItemSlot: {itemType: outfit, itemActivityHandlers: self}
      ItemActivityHandler: {itemActivityType: Hat, meshRenderer: Body, groups: [cap, helmet]}
)");
  }

  ItemSO* Item(std::string_view name) { return &GetAsset<ItemSO>(name); }
  // The container is its own parent for pooled weapons, so the children of Pools are the idle
  // ones, and a weapon on loan isn't counted.
  size_t IdleWeapons() { return FindObject("Pools").transform().Children().size(); }
};

TEST_F(EquipmentTest, ASlotBorrowsWeaponsAndGivesThemBack) {
  auto& slots = Get<ItemSlotController>();
  std::vector<std::string> reports;
  slots.onItemEquipped.Add(this, [&](auto*, ItemSO* item, bool) { reports.push_back("+" + item->Name()); });
  slots.onItemRemoved.Add(this, [&](auto*, ItemSO* item, bool) { reports.push_back("-" + item->Name()); });

  // Petrel is a rifle and the scene's one weapon slot takes pistols, so nothing is equipped and no
  // report is made.
  EXPECT_EQ(slots.EquipFromPool(Item("petrel")), nullptr);
  slots.EquipFromPool(Item("wren"));
  const Handle<Weapon> first = Get<WeaponItemSlot>().EquippedWeapon();
  slots.EquipItem(Item("merlin"));
  EXPECT_FALSE(first->object().IsActiveSelf());
  slots.EquipFromPool(Item("wren"));

  // Getting the same object back shows that wren was lent from the pool again and not built a
  // second time. In the reports, the old item's removal comes before the new item's arrival.
  EXPECT_EQ(Get<WeaponItemSlot>().EquippedWeapon(), first);
  EXPECT_EQ(FindObject("Holster").transform().Children().size(), 1u);
  EXPECT_THAT(reports, ElementsAre("+wren", "-wren", "+merlin", "-merlin", "+wren"));
  slots.RemoveAllItems();
  EXPECT_EQ(IdleWeapons(), 1u);
}

TEST_F(EquipmentTest, APoolKeepsAtMostTwentyIdle) {
  auto& pools = Get<ItemWeaponPoolContainer>();
  std::vector<Weapon*> lent;
  // The 21 weapons must be out at the same time. Releasing each before asking for the next would
  // let one weapon serve every request, and the limit would not be reached.
  for (int i = 0; i < 21; ++i) lent.push_back(pools.OnWeaponRequestedByItemRef({"wren"}));
  for (Weapon* weapon : lent) weapon->Release();
  EXPECT_EQ(IdleWeapons(), 20u);
  EXPECT_EQ(pools.OnWeaponRequestedByItem(Item("reviveKit")), nullptr);
}

TEST_F(EquipmentTest, AnOutfitShowsItsOwnPiecesOnly) {
  auto& slots = Get<ItemSlotController>();
  // This is a reference to the renderer's own list of hidden groups, so each check below sees its
  // current content. With no outfit on, both groups of the handler are hidden.
  const auto& hidden = Get<MeshRenderer>("Body").hidden;
  slots.EquipFromPool(Item("rangerOutfit"));
  EXPECT_THAT(hidden, ElementsAre("helmet"));
  slots.EquipFromPool(Item("arcticOutfit"));
  EXPECT_THAT(hidden, ElementsAre("cap"));
  slots.RemoveAllItems();
  EXPECT_THAT(hidden, testing::UnorderedElementsAre("cap", "helmet"));
}

}  // namespace
}  // namespace Trevanik::Kestrum
