#pragma once

#include "framework/stats/BaseStats.h"
#include "framework/stats/LevelController.h"

namespace Trevanik::StatSystem {

/// Something that has stats.
template <class T>
class IStatContainer {
 public:
  virtual ~IStatContainer() = default;

  /// Null for a stat that it does not have. The stat lasts as long as its container.
  virtual Stat* GetStat(const T* statType) const = 0;
  /// Adds each value as a flat modifier, skipping the stats that it does not have.
  virtual void AddModifierStats(const std::vector<BaseStat<T>>& baseStats, ModifierSource source) = 0;
  virtual void RemoveModifiersFromSource(ModifierSource source) = 0;
};

/// The part of a stat container that is the same for every family of stats.
class StatContainerBase : public Component, public LevelSystem::ILevelListener {
 public:
  /// Replaces the base values that the level's row lists, and keeps every modifier.
  void SetLevel(int newLevel) override;

  void RegisterListener(const StatTypeSO* type, IStatListener* listener);
  void UnregisterListener(const StatTypeSO* type, IStatListener* listener);

 protected:
  void Awake() override;
  void OnDestroy() override;

  Stat* FindStat(const StatTypeSO* type) const;
  void SetBaseValue(StatTypeSO* type, float value);
  void RemoveSourceModifiers(ModifierSource source);

 private:
  virtual void GenerateStats(int forLevel) = 0;
  void Update() override;
  void LogStats() const;

  Handle<LevelSystem::LevelController> levelController;
  int level = 0;
  std::vector<std::unique_ptr<Stat>> stats;

  REFLECT(StatContainerBase, Component, FIELDS(levelController, level))
};

/// Holds the stats that a table lists, from the moment it wakes.
template <class T>
class StatContainerABS : public StatContainerBase, public IStatContainer<T> {
 public:
  Stat* GetStat(const T* statType) const override { return FindStat(statType); }

  void AddModifierStats(const std::vector<BaseStat<T>>& baseStats, ModifierSource source) override {
    for (const auto& [type, value] : baseStats) {
      if (Stat* stat = GetStat(type)) stat->AddModifier({value, StatModifierType::Flat, source});
    }
  }

  void RemoveModifiersFromSource(ModifierSource source) override { RemoveSourceModifiers(source); }

 private:
  void GenerateStats(int forLevel) override {
    const LevelBaseStat<T>* row = baseStatContainer ? baseStatContainer->GetBaseStatsByLevel(forLevel) : nullptr;
    if (!row) return;
    for (const auto& [type, value] : row->baseStats) SetBaseValue(type, value);
  }

  Handle<BaseStatContainerSO<T>> baseStatContainer;

  REFLECT(StatContainerABS, StatContainerBase, FIELDS(baseStatContainer))
};

// A general-purpose family of stats.
class CharacterStatTypeSO : public StatTypeSO {};
class CharacterBaseStatContainerSO : public BaseStatContainerSO<CharacterStatTypeSO> {};
class CharacterStatContainer : public StatContainerABS<CharacterStatTypeSO> {};

}  // namespace Trevanik::StatSystem
