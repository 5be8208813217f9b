/*
 * Keeps one Stat for each type and refreshes the base values when the level changes. Both waking
 * and SetLevel go through GenerateStats, which the subclass fills in by calling SetBaseValue for
 * each value of its table row.
 */
#include "framework/stats/StatContainer.h"

#include "engine/input/Input.h"

namespace Trevanik::StatSystem {

void StatContainerBase::Awake() {
  if (levelController) levelController->RegisterListener(this);
  // Does not wait for the controller, which first pushes its level in Start, so stats can be
  // looked up before that.
  GenerateStats(level);
}

void StatContainerBase::OnDestroy() {
  if (levelController) levelController->UnregisterListener(this);
}

void StatContainerBase::Update() {
  if (Input::KeyDown('T')) LogStats();
}

void StatContainerBase::SetLevel(int newLevel) {
  level = newLevel;
  GenerateStats(level);
}

void StatContainerBase::RegisterListener(const StatTypeSO* type, IStatListener* listener) {
  // A listener for a missing stat is dropped silently, and is not remembered should that stat be
  // added later.
  if (Stat* stat = FindStat(type)) stat->RegisterValueListener(listener);
}

void StatContainerBase::UnregisterListener(const StatTypeSO* type, IStatListener* listener) {
  if (Stat* stat = FindStat(type)) stat->UnregisterValueListener(listener);
}

Stat* StatContainerBase::FindStat(const StatTypeSO* type) const {
  for (const auto& stat : stats) {
    if (stat->statType == type) return stat.get();
  }
  return nullptr;
}

void StatContainerBase::SetBaseValue(StatTypeSO* type, float value) {
  // Updates in place: a new Stat would lose the modifiers and listeners, and leave pointers from
  // GetStat dangling.
  if (Stat* stat = FindStat(type)) return stat->UpdateBaseValue(value);
  stats.push_back(std::make_unique<Stat>(value, type));
}

void StatContainerBase::RemoveSourceModifiers(ModifierSource source) {
  // By index: a listener may change the level, which can add stats.
  for (size_t i = 0; i < stats.size(); ++i) stats[i]->RemoveSourceModifiers(source);
}

void StatContainerBase::LogStats() const {
  if (stats.empty()) Log::Info("TÜM STATLAR NULL");
  for (const auto& stat : stats) Log::Info("STAT TYPE : {0}, VALUE : {1}", stat->statType->Name(), stat->TotalValue());
}

}  // namespace Trevanik::StatSystem
