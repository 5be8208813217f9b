/*
 * Runs the start-up commands one after another behind a progress scene, then hands over to the
 * first level. Run loads that scene, sorts the commands and executes the first; a command reports
 * back through OnCommandCompleted, which advances the index and starts the next. Past the last
 * command the finishing events are raised, and a routine fades out, unloads the progress scene and
 * asks for the initial level.
 */
#include "framework/startup/InitialLoadCommandExecuter.h"

namespace Trevanik::CommandSystem {

constexpr float kFadeSeconds = 0.5f;

void InitialLoadCommandExecuter::RegisterCommand(ILoadCommand* command) { AddUnique(_commands, command); }

float InitialLoadCommandExecuter::PercentComplete() const {
  const float ofCurrent = _currentLoadCommand ? _currentLoadCommand->PercentComplete() : 0;
  // If a command's share is 0.25, two finished commands and a third half done give 0.5 + 0.125 =
  // 0.625.
  return PercentageForPerCommand() * static_cast<float>(_commandIndex) + PercentageForPerCommand() * ofCurrent;
}

void InitialLoadCommandExecuter::Start() { StartTask(this, Run()); }

void InitialLoadCommandExecuter::Update() {
  if (_commandsAreExecuting) Show(PercentComplete());
}

Routine InitialLoadCommandExecuter::Run() {
  co_await _initialLoadSceneLoader->LoadScene();
  _loader = _initialLoaderRequested->RaiseEvent();
  Show(0);

  const auto orderOf = [](const ILoadCommand* command) { return command ? command->Order() : 0; };
  // The sort is stable, so commands of equal order keep their places in the list; a null entry
  // counts as order 0.
  std::stable_sort(_commands.begin(), _commands.end(),
                   [&](const ILoadCommand* a, const ILoadCommand* b) { return orderOf(a) < orderOf(b); });
  _commandsAreExecuting = true;
  ExecuteCurrentOrFinish();
}

void InitialLoadCommandExecuter::ExecuteCurrentOrFinish() {
  if (!IsIndexOf(_commands, _commandIndex)) return FinishInitialLoadingPhase();

  _currentLoadCommand = _commands[_commandIndex];
  // A null entry is passed over as if it had completed at once.
  if (!_currentLoadCommand) return OnCommandCompleted(nullptr);
  _currentLoadCommand->Execute(*this);
}

void InitialLoadCommandExecuter::OnCommandCompleted(ILoadCommand* loadCommand) {
  if (loadCommand != _currentLoadCommand) Log::Error("Completed command is not the current one.");
  ++_commandIndex;
  ExecuteCurrentOrFinish();
}

void InitialLoadCommandExecuter::FinishInitialLoadingPhase() {
  _onTriggerFirstGameInitiation->RaiseEvent();
  _commandsAreExecuting = false;
  _onInitialLoadCommandExecuterFinished->RaiseEvent();
  _finishingRoutine.Stop();
  _finishingRoutine = StartRoutine(LeaveProgressScene());
}

Routine InitialLoadCommandExecuter::LeaveProgressScene() {
  _fadeChannelSO->FadeOut(kFadeSeconds);
  Show(1);
  // The wait lasts as long as the fade, so the progress scene is not unloaded before that time has
  // passed.
  co_await Seconds(kFadeSeconds);
  co_await _initialLoadSceneLoader->UnloadScene();
  _levelLoadController->PlayInitialLevel();
}

void InitialLoadCommandExecuter::Show(float progress) const {
  if (_loader) _loader->SetPercentage(progress);
}

}  // namespace Trevanik::CommandSystem
