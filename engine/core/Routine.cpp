/*
 * Runs coroutines for the scheduler. Start runs one to its first wait, where Wait::Suspend records
 * the innermost coroutine and what it waits for; ResumeDue later continues those that are due, and
 * a finished inner coroutine passes control to its caller. Stopping or losing an owner only makes
 * IsRunning false, and the next ResumeDue sweeps the routine out.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace Detail {

/// A started coroutine, with the chain of coroutines that it is awaiting.
struct RunningRoutine {
  RunningRoutine(const Tracked* startedBy, Routine started)
      : root(std::move(started)), innermost(root._promise), owner(startedBy), ownerWatch(startedBy) {
    innermost->routine = this;
  }

  // Any dead object along the chain of awaiting callers ends the whole routine. A watch that was
  // never set does not count as gone.
  bool IsRunning() const {
    if (isStopped || IsGone(ownerWatch)) return false;
    for (const PromiseBase* promise = innermost; promise; promise = promise->caller) {
      if (IsGone(promise->self)) return false;
    }
    return true;
  }

  bool IsDue(bool atEndOfFrame) const {
    // The sum of many frames falls a hair short of the round figure that was asked for.
    constexpr double kSlack = 1e-5;
    // The end-of-frame pass takes only EndOfFrame waits, and the ordinary pass takes all the
    // others.
    if (atEndOfFrame || kind == Wait::Kind::EndOfFrame) return atEndOfFrame && kind == Wait::Kind::EndOfFrame;
    if (Time::Frame() == waitingSinceFrame) return false;
    if (kind == Wait::Kind::Condition) return condition();
    return (kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + kSlack >= dueTime;
  }

  // Resumes the innermost coroutine after pointing `innermost` back at the root; the next wait
  // sets it again. When the root is done, await_resume rethrows any exception it ended with.
  void Resume() {
    // While it runs, nested coroutines come and go: only the root is sure to exist.
    std::exchange(innermost, root._promise)->frame.resume();
    if (!root._promise->frame.done()) return;
    isStopped = true;
    root.await_resume();
  }

  const Tracked* LiveOwner() const { return ownerWatch.IsInMemory() ? owner : nullptr; }
  static bool IsGone(const Watch& watch) { return watch.IsSet() && !watch.IsAlive(); }

  Routine root;
  PromiseBase* innermost;
  const Tracked* owner;
  Watch ownerWatch;
  bool isStopped = false;

  Wait::Kind kind = Wait::Kind::RealTime;
  int64_t waitingSinceFrame = 0;
  double dueTime = 0;
  std::function<bool()> condition;
};

std::coroutine_handle<> PromiseBase::Return::await_suspend(std::coroutine_handle<>) noexcept {
  // The root has no caller, so the no-op handle returns control to whoever called Resume.
  return promise->caller ? promise->caller->frame : std::noop_coroutine();
}

}  // namespace Detail

void Wait::Suspend(Detail::PromiseBase& promise) {
  Detail::RunningRoutine& routine = *promise.routine;
  routine.innermost = &promise;
  routine.kind = kind;
  routine.waitingSinceFrame = Time::Frame();
  routine.dueTime = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds;
  routine.condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto routine = _routine.lock()) routine->isStopped = true;
}

RoutineHandle RoutineScheduler::Start(const Tracked* owner, Routine routine) {
  // Copies the shared pointer, because the routine may start others while it runs and so
  // reallocate the list.
  const auto running = _routines.emplace_back(std::make_shared<Detail::RunningRoutine>(owner, std::move(routine)));
  if (running->IsRunning()) Guarded(running->LiveOwner(), [&] { running->Resume(); });
  return RoutineHandle(running);
}

void RoutineScheduler::ResumeDue(bool atEndOfFrame) {
  // The count is taken first: routines started during this pass are appended and have already run
  // to their first wait. Indexing survives the list growing.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) {
    Detail::RunningRoutine& routine = *_routines[i];
    try {
      if (routine.IsRunning() && routine.IsDue(atEndOfFrame)) routine.Resume();
    } catch (const std::exception&) {
      routine.isStopped = true;
      LogCurrentException(routine.LiveOwner());
    }
  }
  std::erase_if(_routines, [](const auto& routine) {
    if (routine->IsRunning()) return false;
    // Handles may still lock a retired routine, and this keeps them reporting that it has ended.
    routine->isStopped = true;
    Retire(routine);
    return true;
  });
}

RoutineHandle StartTask(const Tracked* owner, Routine routine) {
  return PerRun<RoutineScheduler>().Start(owner, std::move(routine));
}

// Both arguments are by value, so they live in the coroutine's frame until the wait is over.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace Engine
