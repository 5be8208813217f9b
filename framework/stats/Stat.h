#pragma once

#include "framework/Framework.h"

namespace Trevanik::StatSystem {

/// The identity of one kind of stat. Each family of stats (units', weapons') has a subclass of its own.
class StatTypeSO : public Asset {};

enum class StatModifierType {
  Flat,            ///< Adds its value.
  PercentageMult,  ///< A fraction: 0.1 multiplies by 1.1.
  PercentageAdd,   ///< In percent: all of these are summed and applied once, after the rest.
};
ENUM_NAMES(StatModifierType, Flat, PercentageMult, PercentageAdd);

/// Who contributed a modifier. Only ever compared, and equal for one object whichever of its bases is given.
class ModifierSource {
 public:
  ModifierSource() = default;
  template <class T>
  ModifierSource(const T* source) {
    if constexpr (std::is_polymorphic_v<T>) {
      _identity = dynamic_cast<const void*>(source);
    } else {
      _identity = source;
    }
  }

  bool operator==(const ModifierSource&) const = default;

 private:
  const void* _identity = nullptr;
};

/// One contribution to a stat.
struct StatModifier {
  StatModifier() = default;
  StatModifier(float amount, StatModifierType type, int applicationOrder, ModifierSource contributor)
      : value(amount), statModifierType(type), order(applicationOrder), source(contributor) {}
  /// Ordered by its type.
  StatModifier(float amount, StatModifierType type, ModifierSource contributor)
      : StatModifier(amount, type, static_cast<int>(type), contributor) {}
  StatModifier(const StatModifier& authored, ModifierSource contributor)
      : StatModifier(authored.value, authored.statModifierType, authored.order, contributor) {}

  bool operator==(const StatModifier&) const = default;

  float value = 0;
  StatModifierType statModifierType = StatModifierType::Flat;
  int order = 0;  ///< Smaller ones apply first.
  ModifierSource source;

  RECORD(FIELDS(value, statModifierType, order))
};

/// Follows stats. Implemented by a component or another Tracked object, which need not unregister before it goes.
class IStatListener {
 public:
  virtual ~IStatListener() = default;
  virtual void OnBaseValueChanged(StatTypeSO* statType, float newBaseValue) = 0;
  virtual void OnTotalValueChanged(StatTypeSO* statType, float newTotalValue) = 0;
};

/// A base value with modifiers on top.
class Stat {
 public:
  Stat(float baseValue, StatTypeSO* type) : statType(type), _baseValue(baseValue) {}

  float TotalValue() const;
  void UpdateBaseValue(float newBaseValue);

  void AddModifier(const StatModifier& modifier);
  void RemoveModifier(const StatModifier& modifier);
  void RemoveSourceModifiers(ModifierSource source);

  /// A new listener hears the total and the base value at once.
  void RegisterValueListener(IStatListener* listener);
  void UnregisterValueListener(IStatListener* listener);

  StatTypeSO* const statType;

 private:
  float CalculateTotal() const;
  void OnModifiersChanged();
  void BroadcastTotal() const;

  float _baseValue;
  mutable std::optional<float> _cachedTotalValue;
  std::vector<StatModifier> _modifiers;  ///< Sorted by order.
  std::vector<Handle<IStatListener>> _valueChangeListeners;
};

}  // namespace Trevanik::StatSystem
