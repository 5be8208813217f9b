/*
 * Hands one registry to the registration function of each feature in turn, so that a single call
 * makes the framework's types known.
 */
#include "framework/Types.h"

namespace Trevanik {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterBuyableTypes(types);
  // A feature whose function is not called here compiles all the same, but its types stay out of
  // the registry.
  RegisterStorageTypes(types);
  RegisterGenericItemTypes(types);
  RegisterCurrencyTypes(types);
  RegisterInventoryTypes(types);
  RegisterItemTypes(types);
  RegisterStatTypes(types);
  RegisterEventTypes(types);
  RegisterIdentityTypes(types);
  RegisterFlowTypes(types);
  RegisterHealthTypes(types);
  RegisterSettingsTypes(types);
  RegisterSaveTypes(types);
  RegisterAudioTypes(types);
  RegisterSceneTypes(types);
  RegisterStartupTypes(types);
  RegisterChapterTypes(types);
  RegisterCameraSwitchingTypes(types);
  RegisterIndicatorTypes(types);
  RegisterMapTypes(types);
  RegisterUtilityTypes(types);
}

}  // namespace Trevanik
