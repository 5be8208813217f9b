#pragma once

#include "sdk/Sdk.h"

/// A small level model for games that have none of their own.
namespace OrvalleGames::GameUtilities {

/// The component that runs a level. It attaches itself to the current level while it exists.
class LevelBehaviourBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Dispose() {}

 private:
  void Awake() override;
  void OnDestroy() override;
};

class LevelBase : public Tracked {
 public:
  Event<> Loaded;
  Event<> UnLoaded;
};

/// A level that is a template.
class PrefabLevelBase : public LevelBase {
 public:
  LevelBehaviourBase* BehaviourBase() const { return _behaviour; }
  void SetBehaviourBase(LevelBehaviourBase* behaviour);

 private:
  Handle<LevelBehaviourBase> _behaviour;
};

/// A level that is a scene.
class SceneLevelBase : public LevelBase {};

/// Describes a level of kind T.
template <std::derived_from<LevelBase> T>
class LevelBaseSO : public Asset {};
class PrefabLevelBaseSO : public LevelBaseSO<PrefabLevelBase> {};
class SceneLevelBaseSO : public LevelBaseSO<SceneLevelBase> {};

/// A PerRun state.
struct LevelUtility {
  Handle<LevelBase> CurrentLevel;
};

}  // namespace OrvalleGames::GameUtilities
