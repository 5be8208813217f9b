#pragma once

#include "game/level/units/UnitChannels.h"

namespace Trevanik::Kestrum::Units {

struct LevelHealth {
  int maxLevelIndex = 0;
  int health = 0;
  RECORD(FIELDS(maxLevelIndex, health))
};

struct UnitTypeLevelHealth {
  UnitTypeSO* unitType = nullptr;
  int defaultHealth = 400;
  std::vector<LevelHealth> levelHealths;
  RECORD(FIELDS(unitType, defaultHealth, levelHealths))
};

/// How much health each kind of unit has as the levels go by.
class UnitTypeLevelHealthDataSO : public Asset {
 public:
  /// Logs an error, and answers a default, for a kind or a level that the table lacks.
  int GetUnitHealth(const UnitTypeSO* unitType, int levelIndex) const;

 private:
  std::vector<UnitTypeLevelHealth> _unitTypeLevelHealths;
  int defaultHealth = 400;

  REFLECT(UnitTypeLevelHealthDataSO, Asset, FIELDS(_unitTypeLevelHealths, defaultHealth))
};

/// Answers requests for a unit's health from the table.
class UnitTypeLevelHealthDataController : public Component {
  void OnEnable() override;

  UnitTypeLevelHealthDataSO* _unitTypeLevelHealthData = nullptr;
  IntReturnByUnitTypeEventChannelSO* _onUnitTypeLevelHealthRequested = nullptr;

  REFLECT(UnitTypeLevelHealthDataController, Component,
          FIELDS(_unitTypeLevelHealthData, _onUnitTypeLevelHealthRequested))
};

struct ExplosiveData {
  int damage = 0;
  RECORD(FIELDS(damage))
};

struct ExplosiveDataByLevel {
  int level = 0;  ///< The first level index that the entry no longer covers.
  ExplosiveData explosiveData;
  RECORD(FIELDS(level, explosiveData))
};

/// How hard explosives hit as the levels go by.
class ExplosiveDataByLevelContainer : public Asset {
 public:
  /// The last entry serves every later level; null for an empty table.
  const ExplosiveData* GetExplosiveDataByLevel(int level) const;

 private:
  std::vector<ExplosiveDataByLevel> _explosiveDataByLevels;

  REFLECT(ExplosiveDataByLevelContainer, Asset, FIELDS(_explosiveDataByLevels))
};

}  // namespace Trevanik::Kestrum::Units
