/*
 * Lets a single call register the types of the whole game while each feature keeps its own list
 * beside its code. RegisterTypes passes the registry it is given to the feature functions declared
 * after it. Gathering those declarations here spares each feature a header of its own for one
 * function.
 */
#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum {

/// Registers every component and asset type of the game.
void RegisterTypes(TypeRegistry& types);

// Each of these is in the Types.cpp of its feature's folder.
void RegisterAdHookTypes(TypeRegistry& types);
// The definitions must be in this namespace and take the same parameter. One that differs in
// either is a separate function, so the call in RegisterTypes still compiles and then fails to
// link. The order of these declarations has no effect; the order of registration is that of the
// calls.
void RegisterSeasonTypes(TypeRegistry& types);
void RegisterShopTypes(TypeRegistry& types);
void RegisterAnalyticsTypes(TypeRegistry& types);
void RegisterBattlePassTypes(TypeRegistry& types);
void RegisterMissionTypes(TypeRegistry& types);
void RegisterEarningTypes(TypeRegistry& types);
void RegisterStatisticsTypes(TypeRegistry& types);
void RegisterUnlockTypes(TypeRegistry& types);
void RegisterPlayerItemTypes(TypeRegistry& types);
void RegisterEquipmentTypes(TypeRegistry& types);
void RegisterPlayerTypes(TypeRegistry& types);
void RegisterCameraEffectTypes(TypeRegistry& types);
void RegisterAimTypes(TypeRegistry& types);
void RegisterBountyTypes(TypeRegistry& types);
void RegisterPanelTypes(TypeRegistry& types);
void RegisterPopupTypes(TypeRegistry& types);
void RegisterHudTypes(TypeRegistry& types);
void RegisterCinematicTypes(TypeRegistry& types);
void RegisterInteractibleTypes(TypeRegistry& types);
void RegisterTargetTypes(TypeRegistry& types);
void RegisterEnemyTypes(TypeRegistry& types);
void RegisterWeaponTypes(TypeRegistry& types);
void RegisterHumanTypes(TypeRegistry& types);
void RegisterTabTypes(TypeRegistry& types);
void RegisterUnitTypes(TypeRegistry& types);
void RegisterCombatDataTypes(TypeRegistry& types);
void RegisterLevelUtilityTypes(TypeRegistry& types);
void RegisterLevelFlowTypes(TypeRegistry& types);
void RegisterStageTypes(TypeRegistry& types);
void RegisterLoaderTypes(TypeRegistry& types);
void RegisterGuidanceTypes(TypeRegistry& types);
void RegisterTutorialTypes(TypeRegistry& types);
void RegisterScrollTypes(TypeRegistry& types);
void RegisterMenuTypes(TypeRegistry& types);
void RegisterPersistentCanvasTypes(TypeRegistry& types);

}  // namespace Trevanik::Kestrum
