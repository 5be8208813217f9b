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

std::vector<std::string> PreferenceStores() {
  using namespace GameUtilities;
  // A line for each module that keeps one.
  std::vector<std::string> stores{OstrelModule::DefaultDataStore::kStoreId, ZorrinModule::Zorrin::kStoreId,
                                  GalvoyModule::Galvoy::kStoreId, NuvveyModule::Nuvvey::kStoreId,
                                  ThessikModule::AdjustAnalyticsService::kStoreId};
  if (GameConfig::Load().dataType == DataType::Preferences) stores.push_back(PlayerDataManager::StoreId());
  return stores;
}

}  // namespace OrvalleGames
