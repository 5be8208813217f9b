#pragma once

#include <functional>

#include "platform/Calendar.h"

namespace Engine {

/// The end of a wait that outlasts the run (an ad's cap, an offer's wait, a mission period), on the calendar as waits
/// read it (Platform::Calendar::WaitNow): a clock that the player moves while the game runs, either way, leaves what is
/// left of the wait, and a wait that is over over, without moving the end. A clock set back while the game was closed
/// shows only where the wait is loaded, which brings it to no more than one wait from now. Whatever sets or so moves
/// the end asks its holder to save it at once, so that a kill loses nothing.
class SavedWait {
 public:
  using Zone = Platform::Zone;

  /// `save` keeps End() where it lasts between runs.
  SavedWait(Zone zone, std::function<void()> save) : _zone(zone), _save(std::move(save)) {}

  Platform::DateTime End() const { return _end; }
  /// Where the end falls on the device's calendar as it reads now, which a jump of the clock moves: for showing.
  Platform::DateTime EndOnCalendar() const;
  Platform::DateTime Now() const;
  /// Negative once the wait is over.
  Platform::TimeSpan Left() const { return _end - Now(); }

  /// A new end, saved at once.
  void Set(Platform::DateTime end);
  /// Ends `length` from now.
  void Start(Platform::TimeSpan length) { Set(Now() + length); }
  /// The end as it was saved, brought to no more than `wait` from now (Platform::WithinWait). True when that moved it,
  /// and saved it.
  bool Load(Platform::DateTime saved, Platform::TimeSpan wait);

 private:
  Zone _zone;
  std::function<void()> _save;
  Platform::DateTime _end;
};

}  // namespace Engine
