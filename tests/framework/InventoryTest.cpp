/*
 * Checks that items and money are added, paid, equipped, saved and restored without loss or
 * surplus. One owner object carries the inventory, picker, tracer, slot and purse, and small
 * subclasses expose what those components report. Changes made through the manager raise events
 * and may save, while changes made directly on the inventory asset bypass the save; the tests use
 * both routes on purpose.
 */
#include "engine/ui/Text.h"
#include "framework/currency/CurrencyComponents.h"
#include "framework/currency/WalletController.h"
#include "framework/inventory/InventoryManager.h"
#include "framework/items/ItemComponents.h"
#include "framework/slots/EquippableItemSlot.h"
#include "tests/support/EngineTest.h"

namespace Trevanik {
namespace {

using testing::ElementsAre;

// Serves a request for a pooled item with a plain Equip, so the slot works here without a pool.
struct Hook : NewItemSlotSystem::EquippableItemSlot {
  ItemSO* EquipFromPool(ItemSO* item) override { return Equip(item); }
};

struct Counter : InventoryItemStackTracer {
  void OnItemStackChanged(ItemStack stack) override { amounts.push_back(stack.amount); }
  // Replaces the list instead of adding to it, so the first entry is the starting amount and the
  // later ones are reported changes.
  void SetInitialStack(ItemStack stack) override { amounts = {stack.amount}; }
  std::vector<int> amounts;
};

struct Purse : Wallet::WalletController {
  using WalletController::GetCurrencyValue;
  void OnCurrencyUpdated(CurrencyTypeSO*, int value) override { updates.push_back(value); }
  std::vector<int> updates;
};

class InventoryTest : public EngineTest {
 protected:
  InventoryTest() {
    // The scene below names these types, so they are registered first.
    types.Add<Hook, Counter, Purse>();
    // A position other than zero lets the slot test see that equipping resets it.
    AddFile("hat.template.yaml", "position: [1, 2, 3]");
    AddFile("test.yaml", R"(
food: !ItemTypeSO {}
hats: !ItemTypeSO {actionType: Equip}
apple: !ItemSO {itemType: food, guid: fruit-1}
bowler: !ItemSO {itemType: hats, templateRef: hat}
boater: !ItemSO {itemType: hats, templateRef: hat}
bag: !InventorySO {}
coins: !CurrencyTypeSO {}
gems: !CurrencyTypeSO {}
shells: !CurrencyTypeSO {}
)");
    Load(R"(
Owner:
  InventoryManager: {currentInventory: bag}
  ItemPicker: {}
  Counter: {item: apple}
  Hook: {itemType: hats, itemParent: self, main: false}
  Purse: {availableCurrencies: [coins, gems]}
)");
    // Added after loading, so saves counted here come from the test itself.
    GetAsset<VoidEventChannelSO>("onSave").onRaiseEvent.Add(this, [this] { ++saves; });
  }

  ItemSO* Item(std::string_view name) { return &GetAsset<ItemSO>(name); }
  CurrencyTypeSO* Money(std::string_view name) { return &GetAsset<CurrencyTypeSO>(name); }
  // A reference to the live list: it shows later changes without being fetched again.
  const std::vector<ItemStack>& Held() { return GetAsset<InventorySO>("bag").Items(); }

  int saves = 0;
};

TEST_F(InventoryTest, OnlyUsableItemsAddUpAndEveryAddSaves) {
  auto& inventory = Get<InventoryManager>();
  // Apples go 3, then 5; the negative amount adds nothing, yet is reported and saved like the
  // others. The second bowler is not stacked, because hats are equipped and not used up. Five
  // calls make five saves.
  inventory.AddItemStack({Item("apple"), 3});
  Get<ItemPicker>().PickItem(Item("bowler"));
  inventory.AddItemStack({Item("apple"), 2});
  inventory.AddItemStack({Item("apple"), -4});
  inventory.AddItem(Item("bowler"));
  EXPECT_THAT(Held(), ElementsAre(ItemStack{Item("apple"), 5}, ItemStack{Item("bowler"), 1}));
  EXPECT_THAT(Get<Counter>().amounts, ElementsAre(3, 5, 5));
  EXPECT_EQ(saves, 5);
  EXPECT_THAT(inventory.Inventory().IngredientsAvailability({{Item("apple"), 5}, {Item("bowler"), 2}}),
              ElementsAre(true, false));
}

TEST_F(InventoryTest, AStackIsPaidWholeOrNotAtAllAndWithoutASave) {
  auto& inventory = Get<InventoryManager>();
  // Added behind the manager's back, so the tracer learns the amount from the level event raised
  // next.
  inventory.Inventory().Add(Item("apple"), 2);
  Drive("raise onLevelReady");
  // Two apples cannot pay for three: nothing is taken, and the tracer hears nothing.
  EXPECT_FALSE(inventory.RemoveItemStack({Item("apple"), 3}));
  EXPECT_TRUE(inventory.RemoveItemStack({Item("apple"), 2}));
  EXPECT_TRUE(Held().empty());
  EXPECT_THAT(Get<Counter>().amounts, ElementsAre(2, 0));
  EXPECT_EQ(saves, 0);
}

TEST_F(InventoryTest, RestoringAddsToTheHoldingsAndSkipsUnknownItems) {
  auto& inventory = Get<InventoryManager>();
  inventory.Inventory().Add(Item("apple"), 2);
  Value::List saved = inventory.CaptureState().AsList();
  EXPECT_EQ(saved[0]["itemGuid"], Value("fruit-1"));
  // The unknown item goes in front, so the apples after it show that it is skipped and does not
  // stop the restore. The saved 2 are added to the 2 still held.
  saved.insert(saved.begin(), Value::Map{{"itemGuid", "pear"}, {"amount", 1}});

  ExpectError("ITEM IS NULL : pear");
  inventory.RestoreState(saved);
  EXPECT_THAT(Held(), ElementsAre(ItemStack{Item("apple"), 4}));
}

TEST_F(InventoryTest, ASlotReplacesItsItemAndRefusesOtherTypes) {
  Hook& hook = Get<Hook>();
  std::vector<std::string> reports;
  const auto reporter = [&](const char* sign) {
    // The sign is copied because the returned lambda outlives the call; the list is shared by
    // reference. An item in a main slot would get an exclamation mark, and this slot is not one.
    return [&, sign](auto*, ItemSO* item, bool main) { reports.push_back(sign + item->Name() + (main ? "!" : "")); };
  };
  hook.onItemEquipped.Add(this, reporter("+"));
  hook.onItemRemoved.Add(this, reporter("-"));

  // Equip returns the item it replaced. The empty slot has none, and the apple is refused without
  // a report because its type does not match; the boater then gives back the bowler.
  EXPECT_EQ(hook.Equip(Item("bowler")), nullptr);
  EXPECT_EQ(hook.Equip(Item("apple")), nullptr);
  EXPECT_EQ(hook.Equip(Item("boater")), Item("bowler"));
  // A single child shows that the object of the replaced hat is gone.
  ASSERT_EQ(hook.transform().Children().size(), 1u);
  EXPECT_EQ(hook.equippedGO->transform().LocalPosition(), Vec3(0));
  hook.RemoveCurrentItem();
  hook.RemoveCurrentItem();
  EXPECT_TRUE(hook.IsEmpty());
  EXPECT_THAT(reports, ElementsAre("+bowler", "-bowler", "+boater", "-boater"));
}

TEST_F(InventoryTest, AWalletNeitherOverdrawsNorOverflows) {
  Purse& purse = Get<Purse>();
  purse.Add(Money("coins"), 100);
  // The purse does not carry shells: adding them is ignored, and even an amount of 0 is not
  // affordable.
  purse.Add(Money("shells"), 5);
  EXPECT_FALSE(purse.HaveEnough(Money("shells"), 0));
  EXPECT_FALSE(purse.Remove(Money("coins"), 101));
  EXPECT_TRUE(purse.Remove(Money("coins"), 100));
  purse.Add(Money("gems"), INT_MAX);
  // The sum stays at INT_MAX instead of wrapping to a negative number, and is still reported. The
  // refused payment of 101 leaves no update.
  purse.Add(Money("gems"), 1);
  EXPECT_THAT(purse.updates, ElementsAre(100, 0, INT_MAX, INT_MAX));
}

TEST_F(InventoryTest, AWalletIsSavedByPosition) {
  Purse& purse = Get<Purse>();
  // Keys are positions in availableCurrencies: 1 is gems, and 9 lies past the end and is dropped.
  // Changing the order of that list would therefore give saved amounts to other currencies.
  // Restoring reports no updates.
  purse.RestoreState(Value::Map{{"1", 7}, {"9", 3}});
  EXPECT_EQ(purse.GetCurrencyValue(Money("gems")), 7);
  EXPECT_EQ(purse.CaptureState(), Value(Value::Map{{"0", 0}, {"1", 7}}));
  EXPECT_TRUE(purse.updates.empty());
  EXPECT_EQ((PricingData{Money("gems"), 4}.GetSaveData().GetPricingData()), (PricingData{Money("gems"), 4}));
}

TEST_F(InventoryTest, ALabelFollowsItsOwnCurrency) {
  Load(R"(
Label:
  Text: {}
  CurrencyUIController:
    currencyText: self
    currencyType: coins
    onCurrencyChanged: onPlayerCurrencyValueChanged
    onCurrencyValueRequested: onPlayerCurrencyValueRequested
)");
  Step();
  // The purse of the first scene is still loaded and holds no coins, so the label starts at 0
  // before a change is announced.
  EXPECT_EQ(Get<Text>().text, "0");
  auto& changed = GetAsset<CurrencyValueEventChannelSO>("onPlayerCurrencyValueChanged");
  changed.RaiseEvent(Money("coins"), 1234567);
  // Another currency on the same channel must leave the label as it is.
  changed.RaiseEvent(Money("gems"), 5);
  EXPECT_EQ(Get<Text>().text, "1,234,567");
}

}  // namespace
}  // namespace Trevanik
