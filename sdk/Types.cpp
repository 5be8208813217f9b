/*
 * Passes type registration on to the feature folders and gathers the stores that modules keep in
 * the preferences, with the entries that they declare themselves. Both are lists in code, so a new
 * feature or store is found only once it has a line here.
 */
#include "sdk/Types.h"

#include "sdk/ads/Zorrin.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/startup/PlayerData.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterServiceTypes(types);
  RegisterSdkCoreTypes(types);
  RegisterAdTypes(types);
}

std::vector<PreferenceStore> PreferenceStores() {
  using namespace GameUtilities;
  // A line for each module that keeps one.
  std::vector<PreferenceStore> stores{
      {OstrelModule::DefaultDataStore::kStoreId, OstrelModule::DefaultDataStore::StoredEntries()},
      {ZorrinModule::Zorrin::kStoreId, ZorrinModule::Zorrin::StoredEntries()},
      {GalvoyModule::Galvoy::kStoreId, GalvoyModule::Galvoy::StoredEntries()},
      {NuvveyModule::Nuvvey::kStoreId, NuvveyModule::Nuvvey::StoredEntries()},
      {ThessikModule::AdjustAnalyticsService::kStoreId, ThessikModule::AdjustAnalyticsService::StoredEntries()}};
  // Player data joins the list only when the loaded configuration keeps it in the preferences; the
  // flag stands in for entries that cannot be named beforehand.
  if (GameConfig::Load().dataType == DataType::Preferences) {
    stores.push_back({.id = PlayerDataManager::StoreId(), .hasFreeKeys = true});
  }
  return stores;
}

}  // namespace OrvalleGames
