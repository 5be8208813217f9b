/*
 * Works out a stat's total from its base value and modifiers, and tells listeners about changes. A
 * change drops the cached total before it broadcasts, and the next TotalValue() calculates it
 * anew. Modifiers are kept sorted, because the order matters once flat and multiplying ones are
 * mixed.
 */
#include "framework/stats/Stat.h"

namespace Trevanik::StatSystem {

float Stat::TotalValue() const {
  if (!_cachedTotalValue) _cachedTotalValue = CalculateTotal();
  return *_cachedTotalValue;
}

void Stat::UpdateBaseValue(float newBaseValue) {
  _baseValue = newBaseValue;
  _cachedTotalValue.reset();
  // Iterates over a copy, since a listener may register or unregister while it is being called.
  for (const auto& listener : std::vector(_valueChangeListeners)) {
    if (listener) listener->OnBaseValueChanged(statType, _baseValue);
  }
  BroadcastTotal();
}

void Stat::AddModifier(const StatModifier& modifier) {
  // upper_bound places the modifier behind those of equal order, so equals apply in the sequence
  // they were added.
  _modifiers.insert(std::ranges::upper_bound(_modifiers, modifier.order, {}, &StatModifier::order), modifier);
  OnModifiersChanged();
}

void Stat::RemoveModifier(const StatModifier& modifier) {
  if (RemoveFirst(_modifiers, modifier)) OnModifiersChanged();
}

void Stat::RemoveSourceModifiers(ModifierSource source) {
  // A copy, because RemoveModifier changes _modifiers and calls listeners. Each removal broadcasts
  // a total of its own.
  const std::vector<StatModifier> modifiers = _modifiers;
  for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
    if (modifier->source == source) RemoveModifier(*modifier);
  }
}

void Stat::RegisterValueListener(IStatListener* listener) {
  std::erase(_valueChangeListeners, nullptr);
  if (!AddUnique(_valueChangeListeners, listener)) return;
  listener->OnTotalValueChanged(statType, TotalValue());
  listener->OnBaseValueChanged(statType, _baseValue);
}

void Stat::UnregisterValueListener(IStatListener* listener) { RemoveFirst(_valueChangeListeners, listener); }

// Base 10 with Flat 5, PercentageMult 0.1 and PercentageAdd 20, ordered by type, gives 15, then
// 16.5, then 16.5 * 1.2 = 19.8. Were the Flat ordered after the PercentageMult, it would be 10 *
// 1.1 + 5 = 16, then 19.2.
float Stat::CalculateTotal() const {
  float value = _baseValue;
  float addedPercent = 0;
  for (const StatModifier& modifier : _modifiers) {
    switch (modifier.statModifierType) {
      case StatModifierType::Flat:
        value += modifier.value;
        break;
      case StatModifierType::PercentageMult:
        value *= 1 + modifier.value;
        break;
      case StatModifierType::PercentageAdd:
        addedPercent += modifier.value;
        break;
    }
  }
  return value * (1 + addedPercent / 100);
}

void Stat::OnModifiersChanged() {
  _cachedTotalValue.reset();
  BroadcastTotal();
}

void Stat::BroadcastTotal() const {
  for (const auto& listener : std::vector(_valueChangeListeners)) {
    if (listener) listener->OnTotalValueChanged(statType, TotalValue());
  }
}

}  // namespace Trevanik::StatSystem
