#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Event.h"

namespace Engine {

namespace Detail {

struct RunningRoutine;

struct PromiseBase {
  /// Hands control back to the awaiting coroutine, if there is one.
  struct Return {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() noexcept {}
    PromiseBase* promise;
  };

  PromiseBase() = default;
  /// A method's coroutine watches its object, so that it is never resumed on a dead one.
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Tracked*>) self = Watch(&first);
  }

  std::suspend_always initial_suspend() noexcept { return {}; }
  Return final_suspend() noexcept { return {this}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> frame;
  PromiseBase* caller = nullptr;
  RunningRoutine* routine = nullptr;
  Watch self;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

}  // namespace Detail

/// A coroutine. It does nothing until it is awaited by another or started (StartTask, Component::StartRoutine), and
/// then runs to its first wait at once. Take arguments by value, and write it as a method, never a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::Promise<T> {
    using Detail::Promise<T>::Promise;
    Task get_return_object() {
      this->frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
  ~Task() {
    if (_promise) _promise->frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <class Caller>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) noexcept {
    _promise->caller = &caller.promise();
    _promise->routine = caller.promise().routine;
    return _promise->frame;
  }
  T await_resume() {
    if (_promise->error) std::rethrow_exception(_promise->error);
    if constexpr (!std::is_void_v<T>) return std::move(*_promise->result);
  }

 private:
  friend struct Detail::RunningRoutine;
  explicit Task(promise_type* promise) : _promise(promise) {}

  promise_type* _promise;
};

using Routine = Task<>;

/// What a coroutine can `co_await`. Every wait but EndOfFrame lasts at least until the next frame.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Wait(Kind waitKind, double duration, std::function<bool()> test = {})
      : kind(waitKind), seconds(duration), condition(std::move(test)) {}

  bool await_ready() const noexcept { return false; }
  template <class Caller>
  void await_suspend(std::coroutine_handle<Caller> caller) {
    Suspend(caller.promise());
  }
  void await_resume() const noexcept {}

  Kind kind;
  double seconds;
  std::function<bool()> condition;

 private:
  void Suspend(Detail::PromiseBase& promise);
};

/// Game time: stands still while the time scale is 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// After this frame's layout.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
/// Capture only `this` and references: g++ 12 destroys other captures twice inside a `co_await` expression.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Refers to a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const;
  /// Safe at any time, also from inside the routine, which then ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// Runs a coroutine until it ends or `owner` is destroyed, whether or not the owner is active. With no owner it can
/// last the whole run. Routines resume in the order in which they were started.
RoutineHandle StartTask(const Tracked* owner, Routine routine);

/// Waits, then calls.
Routine CallAfter(Wait wait, Action action);

/// A delayed call that ends with its owner: `After(Seconds(2), this, &Door::Close)`.
template <class Owner, class Handler>
RoutineHandle After(Wait wait, Owner* owner, Handler handler) {
  return StartTask(owner, CallAfter(std::move(wait), Bind(owner, std::move(handler))));
}

}  // namespace Engine
