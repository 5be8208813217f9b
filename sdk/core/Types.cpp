#include "sdk/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "sdk/core/LevelBase.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/localization/LocalizedView.h"
#include "sdk/core/startup/Bridges.h"
#include "sdk/core/startup/GameInitializeManager.h"
#include "sdk/core/startup/PlayerData.h"

namespace OrvalleGames {

void RegisterSdkCoreTypes(TypeRegistry& types) {
  using namespace GameUtilities;
  using namespace Localization;
  types.Add<KobbinConfig, GameConfig, GameInitializeManager, AdmostBridge::AdmostConfig>();
  types.Add<LevelBehaviourBase, PrefabLevelBaseSO, SceneLevelBaseSO>();
  types.Add<OstrelModule::OstrelConfig, OstrelModule::Item>();
  types.Add<LanguageConfig, RawDataStore, LocalizedView>();
  types.AddSingleton<OstrelModule::Ostrel>();
}

}  // namespace OrvalleGames
