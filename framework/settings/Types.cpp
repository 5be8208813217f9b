/*
 * Registers the settings component and the two components that work with it.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "framework/settings/GeneralSettings.h"

namespace Trevanik {

void RegisterSettingsTypes(TypeRegistry& types) { types.Add<GeneralSettings, SettingsTriggerer, FrameRateSetter>(); }

}  // namespace Trevanik
