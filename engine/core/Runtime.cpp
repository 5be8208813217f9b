/*
 * Steps one run of the engine frame by frame and owns the state that lasts as long as the run.
 * Step() advances the clock, then takes the phases in order, the engine's own work before the
 * phase's subscribers. PerRun state is reached through `current`, so that is set before the first
 * PerRun call and cleared after the last state is destroyed.
 */
#include "engine/core/Runtime.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

struct Clock {
  void Advance(float realSeconds) {
    // After a hitch or a spell in the background, the game takes one ordinary long step.
    constexpr float kLongestStep = 0.1f;
    // A 2.5 second hitch at scale 2 gives an unscaledDelta of 0.1 and a delta of 0.2, while
    // realNow still moves by the full 2.5.
    unscaledDelta = std::min(realSeconds, kLongestStep);
    delta = isHeld ? 0 : unscaledDelta * scale;
    now += delta;
    realNow += realSeconds;
    ++frame;
  }

  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
  float scale = 1;
  bool isHeld = false;
};

}  // namespace

float Time::Delta() { return PerRun<Clock>().delta; }
float Time::UnscaledDelta() { return PerRun<Clock>().unscaledDelta; }
double Time::Now() { return PerRun<Clock>().now; }
double Time::RealNow() { return PerRun<Clock>().realNow; }
int64_t Time::Frame() { return PerRun<Clock>().frame; }
float Time::Scale() { return PerRun<Clock>().scale; }
void Time::SetScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0f); }
void Time::SetHeld(bool held) { PerRun<Clock>().isHeld = held; }

Runtime::Runtime(Platform::Device& runDevice, const TypeRegistry& runTypes, ContentSource& source,
                 RuntimeOptions options)
    : device(runDevice), types(runTypes), seed(options.seed), screenSize(options.screenSize) {
  if (current) throw std::logic_error("another run has not ended");
  current = this;
  // Made first, these outlive every system.
  PerRun<Clock>();
  PerRun<Lifecycle>();
  PerRun<RoutineScheduler>();
  try {
    PerRun<ContentLibrary>().Open(types, source, options.keepsContentFaults);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the run is taken down here.
    TearDown();
    throw;
  }
}

Runtime::~Runtime() { TearDown(); }

void Runtime::TearDown() {
  PerRun<Lifecycle>().UnloadAll();
  PerRun<RoutineScheduler>().Clear();
  PerRun<Lifecycle>().FreeRetired();
  while (!_states.empty()) {
    // The state leaves the list before its destructor runs, and its index is cleared only after.
    // The destructor can still reach its own state and older ones, and a state it makes anew is
    // destroyed by the next turn of the loop.
    OwnedState last = std::move(_states.back());
    _states.pop_back();
    last.state.reset();
    _stateByIndex[last.index] = nullptr;
  }
  device.EndRun();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Step(float realSeconds) {
  PerRun<Clock>().Advance(realSeconds);
  for (size_t phase = 0; phase < _phases.size(); ++phase) {
    // A failure in the engine's work is logged, and the phase's subscribers are still raised.
    // Phases without a case in RunPhase() have subscribers only.
    Guarded(nullptr, [&] { RunPhase(static_cast<Phase>(phase)); });
    _phases[phase].RaiseGuarded();
  }
}

void Runtime::RunPhase(Phase phase) {
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  switch (phase) {
    case Phase::Input:
      return Input::BeginFrame();
    case Phase::Callbacks:
      // The device gets the real time since the last poll, not cut to the longest step: 3.0 and
      // then 3.5 gives 0.5.
      return device.Poll(Time::RealNow() - std::exchange(_polledUntil, Time::RealNow()));
    case Phase::Starts:
      return lifecycle.RunStarts();
    case Phase::Updates:
      return lifecycle.RunTick(Lifecycle::kUpdate);
    case Phase::Routines:
      return PerRun<RoutineScheduler>().ResumeDue(false);
    case Phase::LateUpdates:
      // What this frame has enabled starts before it is first drawn.
      lifecycle.RunStarts();
      return lifecycle.RunTick(Lifecycle::kLateUpdate);
    case Phase::AfterCameras:
      return lifecycle.RunTick(Lifecycle::kAfterCameras);
    case Phase::EndOfFrame:
      return PerRun<RoutineScheduler>().ResumeDue(true);
    case Phase::Frees:
      return lifecycle.FreeRetired();
    default:
      return;
  }
}

void Runtime::SetPaused(bool paused) {
  device.SetInBackground(paused);
  onFocus.RaiseGuarded(!paused);
  onPause.RaiseGuarded(paused);
  // Flushed after the handlers, so that preferences they change are included.
  if (paused) device.preferences.Flush();
}

void Runtime::Quit() {
  onQuit.RaiseGuarded();
  device.preferences.Flush();
}

size_t Runtime::NextStateIndex() {
  // Counts on across runs, because each PerRun<T> keeps its index in a static.
  static size_t count = 0;
  return count++;
}

void* Runtime::AddState(size_t index, void* state, void (*destroy)(void*)) {
  // PerRun() builds T before this call, so a state first made by T's constructor is already listed
  // and is destroyed after T.
  _states.push_back({index, {state, destroy}});
  if (index >= _stateByIndex.size()) _stateByIndex.resize(index + 1);
  return _stateByIndex[index] = state;
}

void Retire(std::shared_ptr<void> retired) {
  if (retired) PerRun<Lifecycle>().Retire(std::move(retired));
}

void LogCurrentException(const Tracked* where) {
  try {
    // Rethrows the exception being handled, so this must be called from inside a catch block.
    throw;
  } catch (const std::exception& error) {
    const auto* object = dynamic_cast<const Object*>(where);
    Platform::Log::Error("{}{}", object ? object->Describe() + ": " : "", error.what());
  }
}

}  // namespace Engine
