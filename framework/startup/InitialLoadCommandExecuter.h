/*
 * Tracks the load commands of start-up and which of them is running, so that their progress can be
 * shown as one number. Commands hand themselves in through RegisterCommand, are started one at a
 * time, and answer through OnCommandCompleted.
 */
#pragma once

#include "framework/camera/Fade.h"
#include "framework/chapters/LevelLoadController.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/startup/LoadCommand.h"

namespace Trevanik::CommandSystem {

/// Runs the registered load commands one after another behind the progress scene, then plays the first level.
class InitialLoadCommandExecuter : public Component, public ILoadCommandExecuter {
 public:
  // LoadCommandABS calls this from Awake, so the sequence of calls says nothing about the Order()
  // of the commands.
  virtual void RegisterCommand(ILoadCommand* command);
  /// A registered command always runs.
  virtual void UnregisterCommand(ILoadCommand*) {}
  // May arrive while the command's Execute is still on the stack, as with InitialSaveLoadCommand,
  // so the executer's state must already be consistent when it calls Execute.
  void OnCommandCompleted(ILoadCommand* loadCommand) override;

  int CommandCount() const { return Count(_commands); }
  // Every command has an equal share: four commands give 0.25 each. Without commands the share is
  // 1, which also avoids a division by zero.
  float PercentageForPerCommand() const { return _commands.empty() ? 1 : 1.0f / CommandCount(); }
  virtual float PercentComplete() const;

 private:
  void Start() override;
  void Update() override;

  Routine Run();
  void ExecuteCurrentOrFinish();
  void FinishInitialLoadingPhase();
  Routine LeaveProgressScene();
  void Show(float progress) const;

  Handle<SimpleSceneLoader> _initialLoadSceneLoader;
  Handle<LevelLoadController> _levelLoadController;
  ILoaderReturnEventChannelSO* _initialLoaderRequested = nullptr;
  FadeChannelSO* _fadeChannelSO = nullptr;
  VoidEventChannelSO* _onTriggerFirstGameInitiation = nullptr;
  VoidEventChannelSO* _onInitialLoadCommandExecuterFinished = nullptr;

  std::vector<Handle<ILoadCommand>> _commands;
  int _commandIndex = 0;
  Handle<ILoadCommand> _currentLoadCommand;
  Handle<ILoader> _loader;
  bool _commandsAreExecuting = false;
  RoutineHandle _finishingRoutine;

  REFLECT(InitialLoadCommandExecuter, Component,
          FIELDS(_initialLoadSceneLoader, _levelLoadController, _initialLoaderRequested, _fadeChannelSO,
                 _onTriggerFirstGameInitiation, _onInitialLoadCommandExecuterFinished))
};

}  // namespace Trevanik::CommandSystem
