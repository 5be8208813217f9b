/*
 * Raises or restores the level, and pushes it to the listeners with the newest registration first.
 */
#include "framework/stats/LevelController.h"

namespace Trevanik::LevelSystem {

void LevelController::LevelUp() {
  _level = SaturatingAdd(_level, 1);
  Broadcast();
}

void LevelController::RestoreState(const Value& state) {
  if (!state.IsNone()) _level = state.AsInt();
}

void LevelController::Broadcast() {
  std::erase(_listeners, nullptr);
  // A copy, so that a listener may register or unregister others during the calls.
  const std::vector newestFirst(_listeners.rbegin(), _listeners.rend());
  for (const auto& listener : newestFirst) {
    if (listener) listener->SetLevel(_level);
  }
}

}  // namespace Trevanik::LevelSystem
