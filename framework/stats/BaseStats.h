#pragma once

#include "framework/stats/Stat.h"

// Throughout the stat library, T is the StatTypeSO subclass of one family of stats.
namespace Trevanik::StatSystem {

/// The value of one stat in a table.
template <class T>
struct BaseStat {
  T* type = nullptr;
  float value = 0;

  RECORD(FIELDS(type, value))
};

/// One row of a table.
template <class T>
struct LevelBaseStat {
  const BaseStat<T>* GetBaseStat(const T* type) const {
    for (const BaseStat<T>& baseStat : baseStats) {
      if (baseStat.type == type) return &baseStat;
    }
    return nullptr;
  }

  int level = 0;
  std::vector<BaseStat<T>> baseStats;

  RECORD(FIELDS(level, baseStats))
};

/// A table of base values by level.
template <class T>
class BaseStatContainerSO : public Asset {
 public:
  int BaseStatCount() const { return Count(levelBaseStats); }

  /// The first row for a negative level, the last for any other that has no row; null when the table is empty.
  const LevelBaseStat<T>* GetBaseStatsByLevel(int level) const {
    if (levelBaseStats.empty()) return nullptr;
    if (level < 0) return &levelBaseStats.front();
    for (const LevelBaseStat<T>& row : levelBaseStats) {
      if (row.level == level) return &row;
    }
    return &levelBaseStats.back();
  }

  const BaseStat<T>* GetBaseStat(int level, const T* type) const {
    const LevelBaseStat<T>* row = GetBaseStatsByLevel(level);
    return row ? row->GetBaseStat(type) : nullptr;
  }

  std::vector<LevelBaseStat<T>> levelBaseStats;

  REFLECT(BaseStatContainerSO, Asset, FIELDS(levelBaseStats))
};

}  // namespace Trevanik::StatSystem
