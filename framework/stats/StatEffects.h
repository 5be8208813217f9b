#pragma once

#include "framework/identity/Identity.h"
#include "framework/stats/StatContainer.h"

namespace Trevanik::StatSystem {

/// What an effect does to one stat.
template <class T>
struct StatEffect {
  std::string description;
  T* statType = nullptr;
  StatModifier statModifier;

  RECORD(FIELDS(description, statType, statModifier))
};

/// A set of modifiers that come and go together.
template <class T>
class StatEffectSO : public Asset {
 public:
  static StatEffectSO* GetFromID(std::string_view effectId) { return IdLookup<StatEffectSO>::Find(effectId); }
  const std::string& ID() const { return id; }

  std::vector<StatEffect<T>> statEffects;

 private:
  void OnLoaded() override { EnsureId(id); }

  std::string id;

  REFLECT(StatEffectSO, Asset, FIELDS(id, statEffects))
};

/// The pictures of one kind of effect.
class StatEffectTypeSO : public Asset {
 public:
  Handle<Sprite> effectTypeImage;
  Handle<Sprite> effectTypeTextImage;

  REFLECT(StatEffectTypeSO, Asset, FIELDS(effectTypeImage, effectTypeTextImage))
};

/// Applies effects to a stat container, and keeps them between runs.
template <class T>
class StatEffectContainer : public Component, public ISaveable {
 public:
  using Effect = StatEffectSO<T>;

  void AddMultipleEffects(const std::vector<Effect*>& effects) {
    for (Effect* effect : effects) {
      if (effect) AddEffect(effect);
    }
  }

  /// An effect that is active already applies once more.
  void AddEffect(Effect* effect) {
    if (!effect->statEffects.empty()) {
      const StatEffect<T>& first = effect->statEffects.front();
      Log::Info("{} type : {}", first.statType->Name(), first.statModifier.value);
    }
    for (const StatEffect<T>& entry : effect->statEffects) {
      if (Stat* stat = statContainer().GetStat(entry.statType)) stat->AddModifier({entry.statModifier, effect});
    }
    activeEffects.push_back(effect);
  }

  void RemoveEffect(Effect* effect) {
    for (const StatEffect<T>& entry : effect->statEffects) {
      if (Stat* stat = statContainer().GetStat(entry.statType)) stat->RemoveSourceModifiers(effect);
    }
    RemoveFirst(activeEffects, effect);
  }

  SavedState CaptureState() override {
    Value::List ids;
    for (const Effect* effect : activeEffects) ids.emplace_back(effect->ID());
    return ids;
  }

  /// Takes effect when the component starts.
  void RestoreState(const Value& state) override {
    if (state.IsNone()) return;
    std::vector<Effect*> effects;
    for (const Value& id : state.AsList()) effects.push_back(Effect::GetFromID(id.AsString()));
    reloadedEffects = std::move(effects);
  }

 protected:
  virtual IStatContainer<T>& statContainer() = 0;
  void Start() override { AddMultipleEffects(reloadedEffects); }

 private:
  std::vector<Effect*> activeEffects;
  std::vector<Effect*> reloadedEffects;
};

/// A stat, and its total when last heard.
template <class T>
struct StatListenData {
  T* statType = nullptr;
  float value = 0;

  RECORD(FIELDS(statType, value))
};

/// Mirrors the totals of the stat container beside it into fields, where they can be inspected.
template <class T>
class StatValueWriter : public Component, public IStatListener {
 public:
  void OnBaseValueChanged(StatTypeSO* /*statType*/, float /*newBaseValue*/) override {}
  void OnTotalValueChanged(StatTypeSO* statType, float newTotalValue) override {
    const auto data = std::ranges::find(statListenDatas, statType, &StatListenData<T>::statType);
    if (data != statListenDatas.end()) data->value = newTotalValue;
  }

  std::vector<StatListenData<T>> statListenDatas;

 protected:
  void Awake() override { statContainer = GetComponent<IStatContainer<T>>(); }
  void Start() override {
    for (const StatListenData<T>& data : statListenDatas) {
      if (Stat* stat = statContainer->GetStat(data.statType)) stat->RegisterValueListener(this);
    }
  }

 private:
  Handle<IStatContainer<T>> statContainer;

  REFLECT(StatValueWriter, Component, FIELDS(statListenDatas))
};

}  // namespace Trevanik::StatSystem
