/*
 * Fills one registry with the game's types by passing it to each feature's own registration
 * function in turn. The features add to the same object, as it goes by reference, and no result
 * comes back. A new feature needs its call here as well as its declaration in the header: a
 * function that is declared but not called compiles without complaint, and its types stay
 * unregistered.
 */
#include "game/Types.h"

namespace Trevanik::Kestrum {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterAdHookTypes(types);
  RegisterSeasonTypes(types);
  RegisterShopTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterBattlePassTypes(types);
  RegisterMissionTypes(types);
  RegisterEarningTypes(types);
  RegisterStatisticsTypes(types);
  RegisterUnlockTypes(types);
  RegisterPlayerItemTypes(types);
  RegisterEquipmentTypes(types);
  RegisterPlayerTypes(types);
  RegisterCameraEffectTypes(types);
  RegisterAimTypes(types);
  RegisterBountyTypes(types);
  RegisterPanelTypes(types);
  RegisterPopupTypes(types);
  RegisterHudTypes(types);
  RegisterTabTypes(types);
  RegisterUnitTypes(types);
  RegisterHumanTypes(types);
  RegisterCombatDataTypes(types);
  RegisterLevelUtilityTypes(types);
  RegisterLevelFlowTypes(types);
  RegisterStageTypes(types);
  RegisterLoaderTypes(types);
  RegisterGuidanceTypes(types);
  RegisterTutorialTypes(types);
  RegisterCinematicTypes(types);
  RegisterInteractibleTypes(types);
  RegisterTargetTypes(types);
  RegisterEnemyTypes(types);
  RegisterWeaponTypes(types);
  RegisterScrollTypes(types);
  RegisterMenuTypes(types);
  RegisterPersistentCanvasTypes(types);
}

}  // namespace Trevanik::Kestrum
