#pragma once

#include "sdk/core/Subject.h"

namespace OrvalleGames::Drimble {

enum class InitializationResult { Initialized, FailedToInitialize };
ENUM_NAMES(InitializationResult, Initialized, FailedToInitialize);

using ResultCallback = std::function<void(InitializationResult)>;

/// Something that starts in the background and reports how that went.
class IAsyncInitialize {
 public:
  virtual ~IAsyncInitialize() = default;
  /// Calls back once, whatever the result: at once when there is one.
  virtual void WhenReady(ResultCallback callback) = 0;
};

/// The result of a start-up, and those who wait for it.
class InitializationState {
 public:
  bool Is(InitializationResult wanted) const { return isCompleted && result.Get() == wanted; }

  void WhenReady(ResultCallback callback);
  /// Calls back once, waiting through reports of the other result.
  void When(InitializationResult wanted, Action callback);

  /// Completes the start-up without yet telling those who wait.
  void Set(InitializationResult outcome);
  /// Tells them, in the order in which they came.
  void Announce();

  bool isCompleted = false;
  Subject<InitializationResult> result{InitializationResult::FailedToInitialize};

 private:
  struct Waiter {
    std::optional<InitializationResult> wanted;
    ResultCallback callback;
  };

  std::vector<Waiter> _waiters;
};

}  // namespace OrvalleGames::Drimble
