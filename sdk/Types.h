#pragma once

#include "sdk/Sdk.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames {

/// Registers every component and asset type of the publisher's modules.
void RegisterTypes(TypeRegistry& types);
/// A store that a module of a run keeps in the preferences, by the id that it opens it with, and the entries that the
/// module reads there. One whose keys are another's, as the player's data keeps the save's entries by their ids, lists
/// none.
struct PreferenceStore {
  std::string id;
  std::vector<KobbinModule::StoredEntry> entries;
  bool hasFreeKeys = false;
};
/// Every store that a module of a run keeps in the preferences.
std::vector<PreferenceStore> PreferenceStores();

// Each of these is in the Types.cpp of its feature's folder.
void RegisterServiceTypes(TypeRegistry& types);
void RegisterSdkCoreTypes(TypeRegistry& types);
void RegisterAdTypes(TypeRegistry& types);

}  // namespace OrvalleGames
