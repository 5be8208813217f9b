#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Platform {
class Device;
}

namespace Engine {

class ContentLibrary;
class ContentSource;
class TypeRegistry;

/// The order of a frame. Everything but Drawing also runs with no window, and gives the same result.
enum class Phase {
  Input,
  Callbacks,
  Starts,
  Physics,
  Updates,
  Routines,
  Tweens,
  Navigation,
  Animation,
  LateUpdates,
  Cameras,
  AfterCameras,
  Effects,
  Layout,
  EndOfFrame,
  Drawing,
  Frees,
};

struct RuntimeOptions {
  uint64_t seed = 1;
  Vec2 screenSize{540, 960};
  /// For a check of the content: faulty assets are kept for ContentLibrary::CheckAll to report, and do not stop the
  /// run.
  bool keepsContentFaults = false;
};

/// One run of the program, from launch to quit: it owns the content, the scenes and all PerRun state. There is one at
/// a time, and nothing of it reaches the next.
class Runtime {
 public:
  /// Loads every asset; throws ContentError when some are faulty, unless the options keep the faults.
  Runtime(Platform::Device& device, const TypeRegistry& types, ContentSource& source, RuntimeOptions options = {});
  /// Destroys every object but announces no quit: call Quit() first for a clean exit.
  ~Runtime();

  static Runtime& Current();
  static bool Exists();

  /// Runs one frame.
  void Step(float realSeconds);
  /// What the device does when the game leaves the foreground, and when it returns.
  void SetPaused(bool paused);
  void Quit();

  /// Raised once a frame, after the engine's own work of that phase, each subscriber guarded on its own. Systems
  /// subscribe when they are made.
  Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

  Platform::Device& device;
  const TypeRegistry& types;
  const uint64_t seed;
  Vec2 screenSize;  ///< Pixels.
  int targetFrameRate = 60;
  Event<bool> onFocus;
  Event<bool> onPause;
  Event<> onQuit;

 private:
  template <class T>
  friend T& PerRun();
  static size_t NextStateIndex();
  void* FindState(size_t index) const { return index < _stateByIndex.size() ? _stateByIndex[index] : nullptr; }
  void* AddState(size_t index, void* state, void (*destroy)(void*));
  void RunPhase(Phase phase);
  void TearDown();

  struct OwnedState {
    size_t index;
    std::unique_ptr<void, void (*)(void*)> state;
  };

  std::array<Event<>, static_cast<size_t>(Phase::Frees) + 1> _phases;
  std::vector<void*> _stateByIndex;
  std::vector<OwnedState> _states;
  double _polledUntil = 0;
};

/// The run's one T, made on first use and destroyed after every scene object, latest first. This is where a system, or
/// anything that would otherwise be a static, lives.
template <class T>
T& PerRun() {
  static const size_t index = Runtime::NextStateIndex();
  Runtime& runtime = Runtime::Current();
  void* state = runtime.FindState(index);
  if (!state) state = runtime.AddState(index, new T(), [](void* made) { delete static_cast<T*>(made); });
  return *static_cast<T*>(state);
}

inline Platform::Device& TheDevice() { return Runtime::Current().device; }
inline Vec2 ScreenSize() { return Runtime::Current().screenSize; }

/// Frees something at the end of the frame, so that it can be replaced from inside its own call:
/// `Retire(std::exchange(_state, std::move(next)));`
void Retire(std::shared_ptr<void> retired);

/// Runs a callback whose failure is reported rather than thrown: what it throws is logged, naming `where` when it is
/// an object, and the caller goes on. False when it threw.
template <class Callback>
bool Guarded(const Tracked* where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception&) {
    LogCurrentException(where);
    return false;
  }
}

}  // namespace Engine
