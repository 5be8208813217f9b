#pragma once

#include <map>
#include <optional>

#include "sdk/core/Singleton.h"

namespace Platform {
enum class Reachability;
}

namespace OrvalleGames::Drimble::Utilities {

using GameEvent = Event<>;

/// Brings work from other threads to the main one, in order, once a frame.
class MainThreadDispatcher : public SingletonBehaviour<MainThreadDispatcher> {
 public:
  /// How an action given to EnqueueAsync ended.
  struct Completion {
    bool isDone = false;
    std::exception_ptr error;
  };

  // These may be called on any thread, once Instance() has been on the main one.
  static void Enqueue(Action action);
  static void Enqueue(Routine routine);
  static std::shared_ptr<const Completion> EnqueueAsync(Action action);

 private:
  void Awake() override;
  void Update() override;
};

namespace AdIdUtility {

/// The callback receives the device's advertising id on a thread of the attribution SDK's choosing.
void FetchAndDo(std::function<void(const std::string&)> callback);

}  // namespace AdIdUtility
}  // namespace OrvalleGames::Drimble::Utilities

namespace OrvalleGames::Drimble::Managers {

/// Whether the internet can be reached, polled every two seconds.
class InternetConnectionManager : public SingletonBehaviour<InternetConnectionManager> {
 public:
  static Platform::Reachability NetworkReachability();
  /// What the game last found, without looking again: none before its first look on this run.
  static std::optional<Platform::Reachability> KnownReachability();
  static bool IsOnline();
  static Event<Platform::Reachability>& NetworkReachabilityChanged();

 private:
  void Awake() override;
  Routine Poll();
};

/// Named time-outs in real time, which any number of listeners share.
class TimeoutManager : public SingletonBehaviour<TimeoutManager> {
 public:
  static constexpr float DefaultTimeout = 10;
  /// Bounds the start of the back ends, counted from its first listener.
  static constexpr const char* InitializationContext = "InitializationContext";

  /// Arms a context. Timers that it already has keep running.
  void CreateContext(const std::string& context, float timeoutIn);

  /// Calls the method once: at once when the context has timed out. An unknown context starts with DefaultTimeout.
  template <class Owner, class Method>
  void StartListeningForTimeout(const std::string& context, Owner* owner, Method method) {
    if (!_contexts.contains(context)) CreateContext(context, DefaultTimeout);
    StopListeningForTimeout(context, owner, method);
    if (_contexts[context].timedOut) return (owner->*method)();
    _contexts[context].timeout->Add(owner, method);
  }

  template <class Owner, class Method>
  void StopListeningForTimeout(const std::string& context, Owner* owner, Method method) {
    if (_contexts.contains(context)) _contexts[context].timeout->Remove(owner, method);
  }

 private:
  struct TimeoutContext {
    void Raise();

    std::unique_ptr<Event<>> timeout = std::make_unique<Event<>>();
    bool timedOut = false;
  };

  std::map<std::string, TimeoutContext> _contexts;
};

/// Whether the application is paused or has lost the focus.
class PauseStateManager : public SingletonBehaviour<PauseStateManager> {
 public:
  static Subject<bool>& Paused();

  /// While the getter answers false, leaving the foreground does not count as a pause. Throws for an empty one.
  void SetExternalPauseStateGetter(std::function<bool()> getter);

 private:
  void Awake() override;

  std::function<bool()> _externalPauseStateGetter = [] { return true; };
};

/// Asks every module to save its state: on pause, on resume and on quit.
class GlobalEventsManager : public SingletonBehaviour<GlobalEventsManager> {
 public:
  static void Inject();
  static GameEvent& Save();

 private:
  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

/// The lasting host of the modules' routines.
class RoutineManager : public SingletonBehaviour<RoutineManager> {
 public:
  static RoutineHandle Run(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
};

}  // namespace OrvalleGames::Drimble::Managers
