#pragma once

#include "framework/Framework.h"

namespace Trevanik::StateMachineSystem {

/// What states and sub-states have in common. Whatever one subscribes to with Listen() ends when it exits.
class StateBase : public Listener {
 public:
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Tick() {}
};

/// One mode of a StateMachine.
class State : public StateBase {};

/// One step within a State, which drives it through a StateSlot of its own.
class SubState : public StateBase {};

/// Owns the current state or sub-state. A state may replace itself from any of its own calls: the switches nest, and
/// it stays in memory until the frame ends.
template <class T>
class StateSlot {
 public:
  /// Exits the current state, then enters `next`, which may be null or the current state again.
  void Switch(std::shared_ptr<T> next) {
    if (const std::shared_ptr<T> leaving = _current) leaving->Exit();
    // Not always the state that was exited: its Exit may have switched to another.
    if (_current) {
      _current->StopListening();
      Retire(_current);
    }
    _current = std::move(next);
    if (_current) _current->Enter();
  }

  template <class Next, class... Args>
  void SwitchTo(Args&&... args) {
    Switch(std::make_shared<Next>(std::forward<Args>(args)...));
  }

  /// For the owning state's Exit.
  void Clear() { Switch(nullptr); }

  void Tick() const {
    if (_current) _current->Tick();
  }

  const std::shared_ptr<T>& Current() const { return _current; }
  /// The current state when it is a `Kind`, otherwise null.
  template <class Kind>
  Kind* As() const {
    return dynamic_cast<Kind*>(_current.get());
  }

 private:
  std::shared_ptr<T> _current;
};

/// A component that is in one state at a time, and ticks it every frame. It starts in none.
class StateMachine : public Component {
 public:
  void SwitchState(std::shared_ptr<State> newState) { _currentState.Switch(std::move(newState)); }

  /// `SwitchTo<PatrolState>(*this, route);` builds the new state before the old one exits.
  template <class Next, class... Args>
  void SwitchTo(Args&&... args) {
    _currentState.SwitchTo<Next>(std::forward<Args>(args)...);
  }

  State* CurrentState() const { return _currentState.Current().get(); }
  template <class Kind>
  bool IsIn() const {
    return _currentState.As<Kind>() != nullptr;
  }

 protected:
  void Update() override { _currentState.Tick(); }

 private:
  StateSlot<State> _currentState;
};

}  // namespace Trevanik::StateMachineSystem
