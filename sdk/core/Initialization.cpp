/*
 * Keeps the latest result of a start-up and calls back once those who wait for it. Set must come
 * before Announce, which passes on the stored result; whoever asks in between is answered at once.
 */
#include "sdk/core/Initialization.h"

namespace OrvalleGames::Drimble {

void InitializationState::WhenReady(ResultCallback callback) {
  if (isCompleted) return callback(result);
  _waiters.push_back({std::nullopt, std::move(callback)});
}

void InitializationState::When(InitializationResult wanted, Action callback) {
  if (Is(wanted)) return callback();
  _waiters.push_back({wanted, [callback = std::move(callback)](InitializationResult) { callback(); }});
}

void InitializationState::Set(InitializationResult outcome) {
  isCompleted = true;
  result.Set(outcome);
}

void InitializationState::Announce() {
  const InitializationResult outcome = result;
  std::vector<ResultCallback> due;
  // Callbacks run only after the list is rebuilt, so one that starts waiting again can add to
  // _waiters without upsetting this loop.
  for (Waiter& waiter : std::exchange(_waiters, {})) {
    if (waiter.wanted.value_or(outcome) == outcome) {
      due.push_back(std::move(waiter.callback));
    } else {
      _waiters.push_back(std::move(waiter));
    }
  }
  // One waiter's fault must not strand the others: the game's start hangs on them.
  for (const ResultCallback& callback : due) Guarded(nullptr, [&] { callback(outcome); });
}

}  // namespace OrvalleGames::Drimble
