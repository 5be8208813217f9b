#pragma once

#include "framework/statemachine/StateMachine.h"
#include "game/level/units/Movers.h"

// The two steps that every route is made of, whoever follows it.
namespace Trevanik::Kestrum::Units {

/// Runs one Movement, built from the arguments given.
template <class Kind>
class MovementSubState : public SubState {
 public:
  template <class... Args>
  explicit MovementSubState(Args&&... args) : _movement(std::forward<Args>(args)...) {}

  void Enter() override { _movement.Enter(); }
  void Tick() override { _movement.Tick(); }
  void Exit() override { _movement.Exit(); }

 private:
  Kind _movement;
};

/// Reports once, after some game time.
class WaitingSubState : public SubState {
 public:
  WaitingSubState(float timeToWaitInSec, Action onWaitingComplete)
      : _timeToWaitInSec(timeToWaitInSec), _onWaitingComplete(std::move(onWaitingComplete)) {}

  void Tick() override {
    _timer += Time::Delta();
    if (_timer >= _timeToWaitInSec && _onWaitingComplete) std::exchange(_onWaitingComplete, nullptr)();
  }

 private:
  float _timeToWaitInSec;
  Action _onWaitingComplete;
  float _timer = 0;
};

}  // namespace Trevanik::Kestrum::Units
