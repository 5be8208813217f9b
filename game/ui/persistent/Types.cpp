/*
 * Adds the persistent canvas's components to the type registry, grouped as canvas and grid,
 * currency, and settings.
 */
#include "game/Types.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/persistent/CurrencyBar.h"
#include "game/ui/persistent/FlexibleGridLayout.h"
#include "game/ui/persistent/PersistentCanvas.h"
#include "game/ui/persistent/SettingsOverlay.h"

namespace Trevanik::Kestrum {

// Takes components only: the record CurrencyDataTranformInfo and the enum FitType from the same
// headers are not added.
void RegisterPersistentCanvasTypes(TypeRegistry& types) {
  using namespace UI;
  types.Add<PersistentCanvasUIController, MainMenu::PersistentCanvasCameraController, FlexibleGridLayout>();
  types.Add<IngameCurrencyUIController, CurrencyCollectUIManager, CurrencyCollectUIPanel>();
  types.Add<SettingsCanvasController, SettingsButtonUIController, SettingsSensivityController>();
}

}  // namespace Trevanik::Kestrum
