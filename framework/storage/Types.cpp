/*
 * Adds the static, adaptable and upgradeable storages and the tally component to the given type
 * registry. The abstract Storage and the Upgradeable template serve as bases and are not listed
 * themselves.
 */
#include "framework/Types.h"

#include "engine/content/TypeRegistry.h"
#include "framework/storage/AdaptableStorages.h"
#include "framework/storage/StaticStorages.h"
#include "framework/storage/TotalItemDataHolder.h"

namespace Trevanik {

void RegisterStorageTypes(TypeRegistry& types) {
  using namespace StorageSystem;
  types.Add<StaticStorage, SaveableStaticStorage, UpdateableStaticStorage, UpgradeableStaticStorage>();
  types.Add<AdaptableStorage, FilteredAdaptableStorage, CustomLimitedFilteredAdaptableStorage>();
  types.Add<UpgradeableAdaptableStorage, UpgradeableFilteredAdaptableStorage,
            UpgradeableCustomLimitedFilteredAdaptableStorage>();
  types.Add<TotalItemDataHolder>();
}

}  // namespace Trevanik
