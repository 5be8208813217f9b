/*
 * Declares the single entry point for type registration and the functions that it calls, one for
 * each feature. They share only the registry, so this header needs none of the features' own
 * headers.
 */
#pragma once

#include "framework/Framework.h"

namespace Trevanik {

/// Registers every component and asset type of the framework.
void RegisterTypes(TypeRegistry& types);

// Each of these is in the Types.cpp of its feature's folder.
void RegisterBuyableTypes(TypeRegistry& types);
// A declaration registers nothing by itself: the function also needs a definition in namespace
// Trevanik and a call in RegisterTypes. With the call but no definition, the program does not
// link.
void RegisterStorageTypes(TypeRegistry& types);
void RegisterGenericItemTypes(TypeRegistry& types);
void RegisterCurrencyTypes(TypeRegistry& types);
void RegisterInventoryTypes(TypeRegistry& types);
void RegisterItemTypes(TypeRegistry& types);
void RegisterStatTypes(TypeRegistry& types);
void RegisterEventTypes(TypeRegistry& types);
void RegisterIdentityTypes(TypeRegistry& types);
void RegisterFlowTypes(TypeRegistry& types);
void RegisterHealthTypes(TypeRegistry& types);
void RegisterSettingsTypes(TypeRegistry& types);
void RegisterSaveTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterSceneTypes(TypeRegistry& types);
void RegisterStartupTypes(TypeRegistry& types);
void RegisterChapterTypes(TypeRegistry& types);
void RegisterCameraSwitchingTypes(TypeRegistry& types);
void RegisterIndicatorTypes(TypeRegistry& types);
void RegisterMapTypes(TypeRegistry& types);
void RegisterUtilityTypes(TypeRegistry& types);

}  // namespace Trevanik
