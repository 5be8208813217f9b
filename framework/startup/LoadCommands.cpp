/*
 * Does the work of the concrete load commands: one finishes within Execute, the others can finish
 * later from a routine, and each path ends in a single Complete().
 */
#include "framework/startup/LoadCommands.h"

namespace Trevanik::CommandSystem {

void InitialSaveLoadCommand::Execute(ILoadCommandExecuter&) {
  _savingWrapper->Load();
  Complete();
}

void SimpleSceneLoadCommand::Execute(ILoadCommandExecuter&) {
  if (_worksOnDevelopment) return Complete();
  StartTask(this, Load());
}

Routine SimpleSceneLoadCommand::Load() {
  co_await _sceneLoader->LoadScene();
  Complete();
}

void TestingLoadCommand::Execute(ILoadCommandExecuter&) { StartRoutine(CountUp()); }

Routine TestingLoadCommand::CountUp() {
  // With a wait of 0 or less the loop is skipped, so the division never meets a zero.
  for (float timer = 0; timer < _timeToWaitInSec; timer += Time::Delta()) {
    _percentage = timer / _timeToWaitInSec;
    co_await NextFrame();
  }
  Complete();
}

}  // namespace Trevanik::CommandSystem
