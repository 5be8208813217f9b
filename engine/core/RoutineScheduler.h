#pragma once

#include "engine/core/Routine.h"

namespace Engine {

/// Resumes the started coroutines whose waits are over. Internal to the engine's core.
class RoutineScheduler {
 public:
  RoutineHandle Start(const Tracked* owner, Routine routine);
  void ResumeDue(bool atEndOfFrame);
  void Clear() { std::exchange(_routines, {}).clear(); }

 private:
  std::vector<std::shared_ptr<Detail::RunningRoutine>> _routines;
};

}  // namespace Engine
