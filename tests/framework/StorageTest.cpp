/*
 * Follows items through slots, storages and purchases, and checks that none is made or lost on the
 * way. Storing and removing answer with the amount that could not be handled, so 0 means complete
 * success, while moving reserved items answers with the amount moved. Several tests pass the saved
 * state of one storage to a second one to show that it carries the contents. Stack sizes come from
 * the items, room from the storage and its level.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Sprite.h"
#include "framework/buyables/Buyables.h"
#include "framework/genericitems/ItemSlotController.h"
#include "framework/storage/AdaptableStorages.h"
#include "framework/storage/StaticStorages.h"
#include "framework/storage/TotalItemDataHolder.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::StorageSystem {
namespace {

using namespace BuyableSystem;
using namespace ItemSlotSystem;
using testing::ElementsAre;

struct Gear : ItemSystem::EquippableItemSO<CharacterStatTypeSO> {
  bool AmIBetter(const IItem& other) const override { return Level() > other.Level(); }
};
struct GearSlot : ItemSlotSystem::EquippableItemSlot<CharacterStatTypeSO> {};
struct GearSlots : ItemSlotController<CharacterStatTypeSO> {};

// Names rail as its slot type, so it is not told about the bow, which goes into a hand slot.
struct SlotLog : Tracked, IItemSlotListener {
  ItemSlotTypeSO* ItemSlotType() const override { return Assets::Find<ItemSlotTypeSO>("rail"); }
  void OnItemEquipped(ItemSlotABS*, IItem* item, SceneObject*) override { heard.push_back("+" + item->ID()); }
  void OnItemPutted(ItemSlotABS*, IItem* item) override { heard.push_back("put " + item->ID()); }
  void OnItemRemoved(ItemSlotABS*, IItem* item) override { heard.push_back("-" + item->ID()); }
  std::vector<std::string> heard;
};

class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    types.Add<Gear, GearSlot, GearSlots>();
    AddFile("lump.template.yaml", "tag: lump");
    AddFile("heap.template.yaml", "tag: heap");
    // The bow brings its own stat container and a rail slot, so equipping it adds a nested set of
    // slots.
    AddFile("bow.template.yaml", R"(
CharacterStatContainer: {}
GearSlots: {statContainer: self, initialSlots: Rail}
children: {Rail: {GearSlot: {slotType: rail, location: self}}}
)");
    // `tin` is made like iron but gives its own info, which has no item type; it therefore does
    // not count as ore.
    AddFile("test.yaml", R"(
ore: !ResourceItemTypeSO {}
iron: !SimpleResourceItemSO
  info: {id: iron, itemType: ore}
  convenienceInfo: {stackable: true, maxStack: 10}
  dropObjectDatas: [[1, lump], [10, heap]]
tin: !SimpleResourceItemSO {like: iron, info: {id: tin}}
might: !CharacterStatTypeSO {}
hand: !EquippableItemSlotTypeSO {}
rail: !EquippableItemSlotTypeSO {}
bow: !Gear {info: {id: bow, itemSlotType: hand}, equippedObjectGO: bow, maxDurability: 6, statModifiers: [[might, [5]]]}
sight: !Gear {info: {id: sight, itemSlotType: rail}, equippedObjectGO: lump}
ironOffer: !ItemBuyableSO
  itemCount: {item: iron, count: 8}
  levelCondition: {notification: Level 1, level: 1}
  resourceCondition: {resourcesToCheck: [[tin, 3 tin, 3], [iron, No iron, 0]]}
bowOffer: !ItemBuyableSO {itemCount: {item: bow, count: 1}}
)");
  }

  // Builds one object under a new name at each call. The text lands right after the component's
  // name, so it may close its own braces and go on with further components, as the tally test
  // does.
  template <class T>
  T& Make(std::string_view fields) {
    const std::string name = fmt::format("Store{}", ++_made);
    Load(fmt::format("{}: {{LevelController: {{}}, {}: {}}}", name, ShortName(typeid(T)), fields));
    return Get<T>(name);
  }

  ItemSO* Item(std::string_view name) { return &GetAsset<ItemSO>(name); }
  ItemSO* Iron() { return Item("iron"); }

 private:
  int _made = 0;
};

TEST_F(StorageTest, ItemsAreFoundAndDroppedBySize) {
  // The numbers in the drop list are upper bounds: 7 is above 1 and within 10, which gives the
  // heap; 60 is above them all and gives nothing.
  EXPECT_EQ(Iron()->GetDropObject(7).address, "heap");
  EXPECT_FALSE(Iron()->GetDropObject(60).IsSet());
  EXPECT_THAT(ItemSO::GetFromType(&GetAsset<ItemSystem::ItemTypeSO>("ore")), ElementsAre(Iron()));

  Gear& bow = GetAsset<Gear>("bow");
  // A cut that would use up the durability is refused whole, not shortened: 6 - 6 leaves 6, while
  // 6 - 5 leaves 1.
  bow.ReduceFromDurability(6);
  EXPECT_EQ(bow.Durability(), 6);
  bow.ReduceFromDurability(5);
  EXPECT_EQ(bow.Durability(), 1);
  // The comparison is the other item minus this one: 0 - 5.
  EXPECT_EQ(bow.CompareMe(&GetAsset<Gear>("sight")).at(0).value, -5);
}

TEST_F(StorageTest, SlotsNestAndAreSavedByPosition) {
  Load(R"(
Hero:
  CharacterStatContainer: {baseStatContainer: !CharacterBaseStatContainerSO {levelBaseStats: [[0, [[might, 1]]]]}}
  GearSlots: {statContainer: self, initialSlots: [Left, Right], initialItems: bow}
  children: {Left: {GearSlot: {slotType: hand, location: self}}, Right: {GearSlot: {slotType: hand, location: self}}}
)");
  GearSlots& slots = Get<GearSlots>("Hero");
  const Stat& might = *Get<CharacterStatContainer>("Hero").GetStat(&GetAsset<CharacterStatTypeSO>("might"));
  SlotLog log;
  slots.RegisterListener(&log);
  // The saved list replaces the initial items and goes by position. The unknown id leaves the left
  // slot empty and does not shift the bow into it.
  slots.RestoreState(Value::List{"forgotten", "bow"});
  Step();
  EXPECT_EQ(slots.CaptureState(), Value(Value::List{"", "bow"}));
  EXPECT_EQ(might.TotalValue(), 6);
  // Left, Right and the rail on the equipped bow.
  EXPECT_EQ(slots.GetAllSlots().size(), 3u);

  // The hero's own slots take hand items, and PutItem does not search the nested ones. The sight
  // has to be put into the bow's slots directly, and the listener registered with the hero hears
  // of it even so.
  EXPECT_FALSE(slots.PutItem(Item("sight")));
  EXPECT_TRUE(slots.Slots()[1]->EquippedObject()->GetComponent<GearSlots>()->PutItem(Item("sight")));
  EXPECT_THAT(log.heard, ElementsAre("+sight"));

  std::vector<IItem*> removed;
  slots.RemoveAllItemsFromSlots(removed);
  // Nested items come out before the item that carries them.
  EXPECT_THAT(removed, ElementsAre(Item("sight"), Item("bow")));
  EXPECT_EQ(might.TotalValue(), 1);
}

TEST_F(StorageTest, AnAdaptableStorageGrowsShrinksAndIsTallied) {
  auto& store = Make<AdaptableStorage>("{maxSlotCount: 2}, TotalItemDataHolder: {storage: self, itemsToListen: iron}");
  Step();
  // Two slots of 10 take 20 of the 25, so 5 are left over.
  EXPECT_EQ(store.StoreStackableItem(Iron(), 25, false, nullptr), 5);
  EXPECT_TRUE(store.IsFullFilled());
  // The answer is again what found no room: the one bow.
  EXPECT_EQ(store.StoreUnstackableItem(Item("bow"), nullptr), 1);
  EXPECT_EQ(store.RemoveFromItemStack(Iron(), 12, nullptr), 0);
  // The 8 that remain fit into one slot, so the second is given up.
  EXPECT_EQ(store.ItemCount(), 1);

  auto& tally = Get<TotalItemDataHolder>();
  // Restoring adds to what is already counted: 8 in the storage and 8 from the saved state make
  // 16.
  tally.RestoreState(tally.CaptureState());
  EXPECT_EQ(tally.GetItemsTotalCount(Iron()), 16);

  auto& twin = Make<AdaptableStorage>("{}");
  twin.RestoreState(store.CaptureState());
  EXPECT_EQ(twin.GetItemsTotalCount(Iron()), 8);
}

TEST_F(StorageTest, TransfersNeitherCreateNorLoseItems) {
  // The numbers after the item are its count, its reserved amount and its limit. Asking for 9
  // moves the 2 + 1 reserved ones into the stacks, which then hold 8.
  auto& from = Make<SaveableStaticStorage>("{items: [[iron, 5, 2, 20], [iron, 0, 1, 20]]}");
  auto& to = Make<StaticStorage>("{items: [[iron, 0, 0, 5]]}");
  EXPECT_EQ(from.TransferReservedToStack(Iron(), 9, nullptr), 3);
  // The target has room for 5, so 5 of the 8 leave the source and 3 stay, whatever amount was
  // asked for.
  to.TransferItemToMe(from, Iron(), 50, nullptr);
  EXPECT_EQ(to.GetItemsTotalCount(Iron()), 5);
  EXPECT_EQ(from.GetItemsTotalCount(Iron()), 3);

  const Value saved = from.CaptureState();
  from.RemoveFromItemStack(Iron(), 3, nullptr);
  from.RestoreState(saved);
  EXPECT_EQ(from.GetItemsTotalCount(Iron()), 3);
}

TEST_F(StorageTest, AnUpgradeCarriesTheLiveContents) {
  // The second level spreads iron over two entries with limits 4 and 9, so the 6 pieces no longer
  // fit into the first alone.
  auto& store = Make<UpgradeableStaticStorage>(
      "{levelController: self, itemsByLevel: [[1, [[iron, 1, 0, 10]]], [2, [[iron, 0, 0, 4], [iron, 0, 0, 9]]]]}");
  store.StoreStackableItem(Iron(), 5, false, nullptr);
  // Goes into the reserve, which the total does not include: 1 + 5 stays 6 through both upgrades,
  // and the reserved 2 are still there at the end.
  store.StoreStackableItem(Iron(), 2, true, nullptr);
  for (int i = 0; i < 2; ++i) {
    Get<LevelSystem::LevelController>().LevelUp();
    EXPECT_EQ(store.GetItemsTotalCount(Iron()), 6);
  }
  EXPECT_EQ(store.ItemCount(), 2);
  EXPECT_EQ(store.TransferReservedToStack(Iron(), 9, nullptr), 2);
}

TEST_F(StorageTest, FiltersAndLimitsFollowTheLevel) {
  auto& counted = Make<UpgradeableAdaptableStorage>("{slotCounts: [1, 3]}");
  // A level beyond the list uses its last entry: 3 slots of 10 take 30 of 35.
  counted.SetLevel(7);
  EXPECT_EQ(counted.AddToItemStack(Iron(), 35, nullptr), 5);

  auto& filtered = Make<UpgradeableFilteredAdaptableStorage>("{storableItemsByLevel: [[0, iron], [1, tin]]}");
  // Before a level is set the filter lets nothing in, so all 4 come back.
  EXPECT_EQ(filtered.AddToItemStack(Iron(), 4, nullptr), 4);
  filtered.SetLevel(0);
  EXPECT_EQ(filtered.AddToItemStack(Iron(), 4, nullptr), 0);
  // At level 1 iron is no longer allowed, and what was stored of it is removed.
  filtered.SetLevel(1);
  EXPECT_FALSE(filtered.HaveItem());

  constexpr auto kLimits =
      "{storableItems: iron, customLevelItemDetails: [[0, [[iron, 0, 0, 3]]], [1, [[iron, 0, 0, 30]]]]}";
  auto& limited = Make<UpgradeableCustomLimitedFilteredAdaptableStorage>(kLimits);
  limited.SetLevel(0);
  // Level 0 allows 3 of the 20. The 17 left over fit once level 1 raises the limit to 30.
  EXPECT_EQ(limited.AddToItemStack(Iron(), 20, nullptr), 17);
  limited.SetLevel(1);
  EXPECT_EQ(limited.AddToItemStack(Iron(), 17, nullptr), 0);
  auto& twin = Make<UpgradeableCustomLimitedFilteredAdaptableStorage>(kLimits);
  // The test gives the twin no level, yet the restored 20 must not be cut to the 3 of level 0.
  twin.RestoreState(limited.CaptureState());
  EXPECT_EQ(twin.GetItemsTotalCount(Iron()), 20);
}

TEST_F(StorageTest, ABuyableReportsEveryConditionAndFailsWithoutRoom) {
  auto& store = Make<StaticStorage>("{items: [[iron, 0, 0, 10], [tin, 0, 0, 10]]}");
  const auto& offer = GetAsset<BuyableSO>("ironOffer");
  Notifications lines;
  EXPECT_FALSE(offer.Buy(store.object(), lines));
  // The first unmet condition does not end the check, so the buyer sees a line for each. Iron with
  // a needed amount of 0 counts as met.
  EXPECT_EQ(lines, (Notifications{{"Level 1", false}, {"3 tin", false}, {"No iron", true}}));

  Get<LevelSystem::LevelController>().LevelUp();
  store.AddToItemStack(Item("tin"), 3, nullptr);
  // The first purchase stores 8 and the second the 2 that still fit, which is enough to succeed;
  // the third finds no room at all.
  for (const bool isBought : {true, true, false}) EXPECT_EQ(offer.Buy(store.object(), lines), isBought);
  // The resource condition checks the tin but does not spend it.
  EXPECT_EQ(store.GetItemsTotalCount(Item("tin")), 3);

  const auto& bow = GetAsset<BuyableSO>("bowOffer");
  // Three targets: a storage without an entry for the bow, an object without any storage, and one
  // that makes room as needed.
  EXPECT_FALSE(bow.Buy(store.object(), lines));
  EXPECT_FALSE(bow.Buy(SceneObject::Create("Empty"), lines));
  EXPECT_TRUE(bow.Buy(Make<AdaptableStorage>("{}").object(), lines));
}

}  // namespace
}  // namespace Trevanik::StorageSystem
