#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "platform/Calendar.h"

namespace Engine {

/// The end of a wait that outlasts the run (an ad's cap, an offer's wait, a mission period), on the device's calendar,
/// which the player can set back. Where it is loaded it is brought to no more than one wait from now, and while it
/// follows the clock a set-back seen in a run moves it back as far. Each time either moves it, it asks its holder to
/// save it at once: the next run would move it again from the old end.
class SavedWait : public Listener {
 public:
  enum class Clock { Local, Utc };

  /// `save` keeps End() where it lasts between runs.
  SavedWait(Clock clock, std::function<void()> save) : _clock(clock), _save(std::move(save)) {}

  Platform::DateTime End() const { return _end; }
  Platform::DateTime Now() const;
  /// Negative once the wait is over.
  Platform::TimeSpan Left() const { return _end - Now(); }

  /// A new end, which its holder saves as it sees fit.
  void Set(Platform::DateTime end) { _end = end; }
  /// The end as it was saved, brought to no more than `wait` from now (Platform::WithinWait). True when that moved it,
  /// and asked for a save.
  bool Load(Platform::DateTime saved, Platform::TimeSpan wait);
  /// From now on, for as long as this lives, a clock set back moves the end back as far (Platform::AcrossSetBack).
  void FollowClock();

 private:
  void OnClockSetBack(const Platform::ClockJump& jump);
  bool MoveTo(Platform::DateTime end);

  Clock _clock;
  std::function<void()> _save;
  Platform::DateTime _end;
  bool _isFollowing = false;
};

}  // namespace Engine
