#pragma once

#include "framework/save/SavingSystem.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/startup/LoadCommand.h"

namespace Trevanik::CommandSystem {

/// Restores the saved game. Every command that reads restored state must be ordered after it.
class InitialSaveLoadCommand : public LoadCommandABS {
 public:
  InitialSaveLoadCommand() : LoadCommandABS(0) {}
  void Execute(ILoadCommandExecuter& commandExecuter) override;

 private:
  Handle<SavingWrapper> _savingWrapper;

  REFLECT(InitialSaveLoadCommand, LoadCommandABS, FIELDS(_savingWrapper))
};

/// Loads the scene of a scene loader.
class SimpleSceneLoadCommand : public LoadCommandABS {
 public:
  SimpleSceneLoadCommand() : LoadCommandABS(1) {}
  void Execute(ILoadCommandExecuter& commandExecuter) override;

 private:
  Routine Load();

  bool _worksOnDevelopment = false;  ///< The scene is expected to be open already.
  Handle<TrevSceneLoaderABS> _sceneLoader;

  REFLECT(SimpleSceneLoadCommand, LoadCommandABS, FIELDS(_worksOnDevelopment, _sceneLoader))
};

/// Only waits, in game time: a way to look at the progress display.
class TestingLoadCommand : public LoadCommandABS {
 public:
  TestingLoadCommand() : LoadCommandABS(1) {}
  void Execute(ILoadCommandExecuter& commandExecuter) override;

 private:
  Routine CountUp();

  float _timeToWaitInSec = 2;

  REFLECT(TestingLoadCommand, LoadCommandABS, FIELDS(_timeToWaitInSec))
};

}  // namespace Trevanik::CommandSystem
