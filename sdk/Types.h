#pragma once

#include "sdk/Sdk.h"

namespace OrvalleGames {

/// Registers every component and asset type of the publisher's modules.
void RegisterTypes(TypeRegistry& types);
/// The id of every store that a module of a run keeps in the preferences, as it opens it.
std::vector<std::string> PreferenceStores();

// Each of these is in the Types.cpp of its feature's folder.
void RegisterServiceTypes(TypeRegistry& types);
void RegisterSdkCoreTypes(TypeRegistry& types);
void RegisterAdTypes(TypeRegistry& types);

}  // namespace OrvalleGames
