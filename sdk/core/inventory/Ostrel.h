#pragma once

#include "sdk/core/Module.h"
#include "sdk/core/Singleton.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames::OstrelModule {

/// Something that the player can own, such as freedom from ads.
class Item : public Asset {
 public:
  static std::unique_ptr<Item> Create(std::string id, std::string title, int maxQuantity);
  std::string ToString() const;

  std::string id;
  std::string title;
  int maxQuantity = 0;  ///< Unbounded when not above 0.

  REFLECT(Item, Asset, FIELDS(id, title, maxQuantity))
};

struct ItemEntry {
  Item* item = nullptr;
  int quantity = 0;

  RECORD(FIELDS(item, quantity))
};

class OstrelConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return false; }

  bool AutoSave = true;  ///< After every change, not only at the global save event.
  OrderedMap<std::string, Item*> itemDatabase;

  REFLECT(OstrelConfig, ModuleConfig, FIELDS(AutoSave, itemDatabase))
};

/// Every item of the configuration.
struct ItemDatabase : Singleton<ItemDatabase> {
  ItemDatabase();

  std::vector<Item*> items;
};

/// Where the inventory is kept.
class IOstrelDataStore {
 public:
  virtual ~IOstrelDataStore() = default;
  virtual std::unique_ptr<Kobbin> GetKobbin(KobbinErrorHandler onError) = 0;
};

class DefaultDataStore : public IOstrelDataStore, public Singleton<DefaultDataStore> {
 public:
  /// The id of the store that it keeps in the preferences.
  static constexpr const char* kStoreId = "ostrel";
  std::unique_ptr<Kobbin> GetKobbin(KobbinErrorHandler onError) override;
  /// The entries that the inventory reads in it.
  static std::vector<KobbinModule::StoredEntry> StoredEntries();
};

/// The inventory module: which of the configured items the player owns. Until it is ready it owns nothing and ignores
/// changes.
class Ostrel : public Module<Ostrel, OstrelConfig> {
 public:
  using InventoryEvent = Event<const std::string& /*itemId*/, int /*quantity*/>;
  using Startable::Initialize;

  static void Inject();

  static bool HasItem(const std::string& itemId) { return GetOwnedQuantity(itemId) > 0; }
  static int GetOwnedQuantity(const std::string& itemId);
  static void AddItem(const std::string& itemId, int quantity);
  static void RemoveItem(const std::string& itemId, int quantity);
  static void Save();

  /// An entry stays when its quantity drops to 0.
  static const OrderedMap<std::string, ItemEntry>& Inventory() { return Instance()._inventory; }
  /// For an item already in the inventory this carries the amount asked for, whatever its maximum let in.
  static InventoryEvent& ItemAdded() { return Instance()._itemAdded; }
  static InventoryEvent& ItemRemoved() { return Instance()._itemRemoved; }

 private:
  void Initialize(ResultCallback setResult) override;
  void LoadInventory();

  OrderedMap<std::string, ItemEntry> _inventory;
  InventoryEvent _itemAdded;
  InventoryEvent _itemRemoved;
  IOstrelDataStore* _dataStore = &DefaultDataStore::Instance();
  std::unique_ptr<Kobbin> _store;

  REFLECT(Ostrel, Startable, PROPERTIES(Inventory, _itemAdded, _itemRemoved))
};

}  // namespace OrvalleGames::OstrelModule
