#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// Sets a scene going once its loader has everything in place.
class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual void Initialize(bool firstTime) = 0;
};

}  // namespace Trevanik::TKUtility

namespace Trevanik::SceneLoadSystem {

/// Sits on or below a LevelStarter. `firstTime` is true for the first level of the run.
class ILevelInitializer : public IInitializer {};

/// Sits below the main menu's root, and runs at every opening.
class IMainMenuInitializer : public IInitializer {};

}  // namespace Trevanik::SceneLoadSystem
