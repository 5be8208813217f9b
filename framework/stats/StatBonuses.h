#pragma once

#include "framework/stats/Stat.h"

namespace Trevanik::StatSystem {

/// An authored modifier of one stat.
template <class T>
struct StatTypeModifierData {
  T* statType = nullptr;
  StatModifier modifier;

  RECORD(FIELDS(statType, modifier))
};

/// What an item does to one stat, for showing and comparing.
template <class T>
struct StatTypeBonusData {
  StatTypeBonusData(T* type, float amount, StatModifierType kind) : statType(type), modifierType(kind), value(amount) {}
  explicit StatTypeBonusData(const StatTypeModifierData<T>& data)
      : StatTypeBonusData(data.statType, data.modifier.value, data.modifier.statModifierType) {}

  bool operator==(const StatTypeBonusData&) const = default;

  T* statType;
  StatModifierType modifierType;
  float value;
};

/// Works out what is gained by trading one list of bonuses for another.
template <class T>
struct StatTypeComparer {
  using Bonuses = std::vector<StatTypeBonusData<T>>;

  /// `second` minus `first` for each stat that either mentions, in order of first mention.
  Bonuses Compare() const {
    Bonuses differences;
    for (const Bonuses* list : {&first, &second}) {
      for (const StatTypeBonusData<T>& bonus : *list) {
        if (GetStatType(differences, bonus.statType)) continue;
        const float gain = ValueIn(second, bonus.statType) - ValueIn(first, bonus.statType);
        differences.emplace_back(bonus.statType, gain, bonus.modifierType);
      }
    }
    return differences;
  }

  static const StatTypeBonusData<T>* GetStatType(const Bonuses& list, const T* type) {
    for (const StatTypeBonusData<T>& bonus : list) {
      if (bonus.statType == type) return &bonus;
    }
    return nullptr;
  }

  Bonuses first;
  Bonuses second;

 private:
  static float ValueIn(const Bonuses& list, const T* type) {
    const StatTypeBonusData<T>* bonus = GetStatType(list, type);
    return bonus ? bonus->value : 0;
  }
};

}  // namespace Trevanik::StatSystem
