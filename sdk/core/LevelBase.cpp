/*
 * Ties a behaviour to the current level, if that is a PrefabLevelBase: waking attaches it and
 * raises Loaded, destruction detaches it and raises UnLoaded.
 */
#include "sdk/core/LevelBase.h"

namespace OrvalleGames::GameUtilities {
namespace {

void AttachToCurrentLevel(LevelBehaviourBase* behaviour) {
  auto* level = dynamic_cast<PrefabLevelBase*>(PerRun<LevelUtility>().CurrentLevel.Get());
  if (level) level->SetBehaviourBase(behaviour);
}

}  // namespace

void LevelBehaviourBase::Awake() {
  AttachToCurrentLevel(this);
  Initialize();
}

void LevelBehaviourBase::OnDestroy() {
  // Comes first, so that Dispose runs before UnLoaded is raised.
  Dispose();
  AttachToCurrentLevel(nullptr);
}

void PrefabLevelBase::SetBehaviourBase(LevelBehaviourBase* behaviour) {
  _behaviour = behaviour;
  (_behaviour ? Loaded : UnLoaded).Raise();
}

}  // namespace OrvalleGames::GameUtilities
