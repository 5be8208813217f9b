/*
 * Keeps the quantity owned of each configured item in memory and stores them all as one payload
 * under a single key. Initialize opens the store and fills the map from it; from then on AddItem
 * and RemoveItem change an entry within its bounds, raise an event and, with AutoSave on, call
 * Save. With AutoSave off, Save runs at the global save event or when a caller asks.
 */
#include "sdk/core/inventory/Ostrel.h"

#include "engine/content/Reader.h"
#include "sdk/core/Managers.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/core/store/StoredEntry.h"

namespace OrvalleGames::OstrelModule {
namespace {

constexpr const char* kInventoryKey = "inventory";

struct InventoryEntry {
  std::string itemId;
  int quantity = 0;

  RECORD(FIELDS(itemId, quantity))
};

struct InventoryPayload {
  std::vector<InventoryEntry> items;

  RECORD(FIELDS(items))
};

// Callers add in 64 bits, so a sum cannot overflow before it is cut: 2147483647 + 1 becomes
// 2147483647.
int Clamped(int64_t quantity, int min, int max) { return static_cast<int>(std::clamp<int64_t>(quantity, min, max)); }

class OstrelDebugger : public ModuleDebugger {
  void InitializeOptionalParameters() override {
    Ostrel::Instance().WhenReady([this](InitializationResult) {
      for (const auto& entry : Ostrel::Inventory()) {
        // The id is captured by value, since the view outlives the loop.
        AddOptionalView(entry.first, [id = entry.first] { return Ostrel::GetOwnedQuantity(id); });
      }
      AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); });
    });
  }
};

}  // namespace

std::unique_ptr<Item> Item::Create(std::string id, std::string title, int maxQuantity) {
  auto item = std::make_unique<Item>();
  item->id = std::move(id);
  item->title = std::move(title);
  item->maxQuantity = maxQuantity;
  return item;
}

std::string Item::ToString() const {
  return fmt::format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}", id, title, maxQuantity);
}

ItemDatabase::ItemDatabase() {
  if (!Ostrel::Config()) return;
  for (const auto& [id, item] : Ostrel::Config()->itemDatabase) items.push_back(item);
}

// Key and payload type must stay those that Save writes and LoadInventory reads.
std::vector<KobbinModule::StoredEntry> DefaultDataStore::StoredEntries() {
  return {KobbinModule::Stored<InventoryPayload>(kInventoryKey)};
}

std::unique_ptr<Kobbin> DefaultDataStore::GetKobbin(KobbinErrorHandler onError) {
  return Kobbin::Preferences(kStoreId, std::move(onError), Ostrel::Config()->AutoSave);
}

void Ostrel::Inject() {
  ItemDatabase::Instance();
  Instance().InitializeDebugger<OstrelDebugger>();
  Instance().AutoInitialize();
}

int Ostrel::GetOwnedQuantity(const std::string& itemId) {
  return Instance().Ready() ? Inventory().GetOr(itemId).quantity : 0;
}

void Ostrel::AddItem(const std::string& itemId, int quantity) {
  Ostrel& self = Instance();
  Item* item = self.Ready() ? Config()->itemDatabase.GetOr(itemId) : nullptr;
  if (!item) return;

  const bool isBounded = item->maxQuantity > 0;
  const int max = isBounded ? item->maxQuantity : std::numeric_limits<int>::max();
  if (ItemEntry* owned = self._inventory.Find(itemId)) {
    // With a maximum of 5 and 3 owned, adding 4 gives 5 and adding -10 gives 0. An unbounded item
    // may go below 0.
    const int min = isBounded ? 0 : std::numeric_limits<int>::min();
    owned->quantity = Clamped(int64_t{owned->quantity} + quantity, min, max);
  } else {
    // Reassigned so that the event carries what was stored: a first add of 8 with a maximum of 5
    // stores and raises 5.
    quantity = std::min(quantity, max);
    self._inventory[itemId] = {item, quantity};
  }
  ItemAdded().Raise(itemId, quantity);
  if (Config()->AutoSave) Save();
}

void Ostrel::RemoveItem(const std::string& itemId, int quantity) {
  ItemEntry* owned = Instance().Ready() ? Instance()._inventory.Find(itemId) : nullptr;
  if (!owned) return;

  constexpr int kMost = std::numeric_limits<int>::max();
  const int64_t before = owned->quantity;
  // The sign of the quantity is ignored. It is widened before std::abs because the lowest int has
  // no positive int counterpart. Removing 5 of 3 leaves 0, and the event carries 3.
  owned->quantity = Clamped(before - std::abs(int64_t{quantity}), 0, kMost);
  ItemRemoved().Raise(itemId, static_cast<int>(before - owned->quantity));
  if (Config()->AutoSave) Save();
}

void Ostrel::Save() {
  if (!Instance().Ready()) return;
  InventoryPayload payload;
  for (const auto& [id, owned] : Inventory()) payload.items.push_back({id, owned.quantity});
  Instance()._store->Set(kInventoryKey, ToValue(payload));
  if (!Config()->AutoSave) Instance()._store->Save();
}

void Ostrel::Initialize(ResultCallback setResult) {
  _store = _dataStore->GetKobbin(
      [this](KobbinError error) { logger().Error(fmt::format("Error loading ostrel kobbin: {}", NameOf(error))); });
  LoadInventory();
  if (!Config()->AutoSave) Listen(GlobalEventsManager::Save(), [] { Save(); });
  // Comes last, so that WhenReady callbacks find the inventory loaded.
  setResult(InitializationResult::Initialized);
}

void Ostrel::LoadInventory() {
  const auto payload = FromValue<InventoryPayload>(_store->Get<Value::Map>(kInventoryKey));
  for (const InventoryEntry& saved : payload.items) {
    Item* item = Config()->itemDatabase.GetOr(saved.itemId);
    // An id that the configuration lacks is left out of the map, and so out of the next payload
    // saved.
    if (!item) continue;
    logger().Debug("Load inventory entry: {0} - {1}", saved.itemId, saved.quantity);
    _inventory[saved.itemId] = {item, saved.quantity};
  }
}

}  // namespace OrvalleGames::OstrelModule
