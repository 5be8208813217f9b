/*
 * Looks up unit health and explosive damage by level index, walking each table in order and taking
 * the first step that covers the level. Both lookups therefore need their steps sorted by rising
 * level.
 */
#include "game/level/loaders/LevelTables.h"

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::Units {

int UnitTypeLevelHealthDataSO::GetUnitHealth(const UnitTypeSO* unitType, int levelIndex) const {
  for (const UnitTypeLevelHealth& row : _unitTypeLevelHealths) {
    if (!SameGuid(row.unitType, unitType)) continue;
    for (const LevelHealth& step : row.levelHealths) {
      // The bound is inclusive: with steps up to 3 and 7, level 3 takes the first, 4 the second,
      // and 8 falls to the row's default.
      if (step.maxLevelIndex >= levelIndex) return step.health;
    }
    Log::Error("{}, LEVEL INDEX : {}, HEALTH NOT FOUND", unitType->Name(), levelIndex);
    return row.defaultHealth;
  }
  Log::Error("{}, UNIT TYPE LEVEL HEALTH NOT FOUND : ", unitType->Name());
  return defaultHealth;
}

void UnitTypeLevelHealthDataController::OnEnable() {
  Listen(_onUnitTypeLevelHealthRequested, [this](UnitTypeSO* unitType, int levelIndex) {
    return _unitTypeLevelHealthData->GetUnitHealth(unitType, levelIndex);
  });
}

const ExplosiveData* ExplosiveDataByLevelContainer::GetExplosiveDataByLevel(int level) const {
  for (const ExplosiveDataByLevel& entry : _explosiveDataByLevels) {
    // The bound is exclusive: with entries at 5 and 10, level 4 takes the first and 5 the second,
    // while 12 passes both and gets the last entry below.
    if (entry.level > level) return &entry.explosiveData;
  }
  return _explosiveDataByLevels.empty() ? nullptr : &_explosiveDataByLevels.back().explosiveData;
}

}  // namespace Trevanik::Kestrum::Units
