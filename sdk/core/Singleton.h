#pragma once

#include "engine/core/Scene.h"
#include "sdk/core/Initialization.h"

namespace OrvalleGames::Drimble {

/// A plain object of which a run has one.
template <class T>
class Singleton {
 public:
  static T& Instance() { return PerRun<T>(); }
};

/// A component of which a run has one: the first in the loaded scenes, or else one made on a lasting object.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// Empty once it is destroyed, and when it is first asked for during shutdown.
  static const Handle<T>& Instance() {
    Slot& slot = PerRun<Slot>();
    if (!std::exchange(slot.isResolved, true)) slot.instance = Resolve(slot);
    return slot.instance;
  }

 protected:
  // An override calls the one that it replaces.
  void Awake() override { ListenForLife(Runtime::Current().onQuit, &SingletonBehaviour::OnApplicationQuit); }
  virtual void OnApplicationQuit() { PerRun<Slot>().isShuttingDown = true; }
  void OnDestroy() override { PerRun<Slot>().isShuttingDown = true; }

 private:
  struct Slot {
    Handle<T> instance;
    bool isResolved = false;
    bool isShuttingDown = false;
  };

  static T* Resolve(Slot& slot) {
    if (slot.isShuttingDown) {
      Log::Warning("{} has already destroyed, returning null.", ShortName(typeid(T)));
      return nullptr;
    }
    if (T* found = FindFirst<T>()) return found;

    // Asleep until the slot is filled, so that its own Awake can reach Instance().
    SceneObject& host = SceneObject::Create("[" + ShortName(typeid(T)) + "]");
    Scenes::KeepAcrossLoads(host);
    host.SetActive(false);
    slot.instance = &host.AddComponent<T>();
    host.SetActive(true);
    return slot.instance;
  }
};

/// A plain singleton that reports one result; later reports are ignored.
template <class T>
class AsyncSingleton : public Singleton<T>, public Listener, public IAsyncInitialize {
 public:
  void Initialize() {
    Initialize([this](InitializationResult result) {
      if (_state.isCompleted) return;
      _state.Set(result);
      _state.Announce();
    });
  }
  void WhenReady(ResultCallback callback) override { _state.WhenReady(std::move(callback)); }

 protected:
  virtual void Initialize(ResultCallback setResult) = 0;

 private:
  InitializationState _state;
};

/// A component singleton that reports a result; later reports only change State().
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public IAsyncInitialize {
 public:
  void Initialize() { Initialize(Bind(this, &AsyncSingletonBehaviour::Report)); }
  bool IsReady() const { return _state.isCompleted; }
  Subject<InitializationResult>& State() { return _state.result; }

  void WhenReady(ResultCallback callback) override { _state.WhenReady(std::move(callback)); }
  void WhenInitialized(Action callback) { _state.When(InitializationResult::Initialized, std::move(callback)); }
  void WhenFailedToInitialize(Action callback) {
    _state.When(InitializationResult::FailedToInitialize, std::move(callback));
  }

 protected:
  virtual void Initialize(ResultCallback setResult) = 0;

 private:
  void Report(InitializationResult result) {
    const bool isFirst = !_state.isCompleted;
    _state.Set(result);
    if (isFirst) _state.Announce();
  }

  InitializationState _state;
};

}  // namespace OrvalleGames::Drimble
