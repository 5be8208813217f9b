#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace Platform {

/// Which of the device's two calendars a moment is read on.
enum class Zone { Utc, Local };

/// How far the device's clock moved between two looks at it beyond the time that passed: the player, or the network,
/// set it.
struct ClockJump {
  TimeSpan utc;
  TimeSpan local;  ///< Also moves when the time zone or summer time changes.

  bool IsNone() const { return utc == TimeSpan() && local == TimeSpan(); }
  TimeSpan In(Zone zone) const { return zone == Zone::Utc ? utc : local; }
  bool operator==(const ClockJump&) const = default;
};

/// The device's date and time of day. The player can change them, so they may jump either way.
class Calendar {
 public:
  /// A simulated calendar starts at noon on Monday 6 January 2025 and moves only by Advance.
  explicit Calendar(bool simulated) : _isSimulated(simulated) {}

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  DateTime Now(Zone zone) const { return zone == Zone::Utc ? UtcNow() : LocalNow(); }
  void Advance(TimeSpan span) { _shift = _shift + span; }

  /// The calendar less every jump that the program has seen it make (`jumped`). While the program runs it moves only as
  /// time passes, whichever way and however often the clock is set; while it is closed it moves as the calendar does,
  /// for a clock set then cannot be told from time passing. What lasts longer than a run keeps the end of its wait on
  /// it, so that a jump leaves what is left of every wait, and one that is over over, wherever its end is held.
  DateTime WaitNow(Zone zone) const { return Now(zone) - jumped.In(zone); }

  /// How far the clock has moved since the last call beyond `elapsed`, as counted by a steady clock; nothing at the
  /// first call. Less than a second either way is the two clocks' own drift, and counts as nothing. Adds it to
  /// `jumped`.
  ClockJump TakeJump(TimeSpan elapsed);
  /// The next TakeJump is a first call again: a new run of the program has not seen what the clock did before it.
  void ForgetJumps() { _lastSeen.reset(); }
  /// The next TakeJump does not know how much time has passed since the last, as when the program was in the
  /// background: it takes a clock that reads later for time that passed, and one that reads earlier for a clock set
  /// back that far.
  void ForgetElapsed() { _isElapsedKnown = false; }

  TimeSpan simulatedZone;  ///< Local time less UTC, when simulated.
  /// Every jump that TakeJump has seen, in this run and those before it, added up: the device keeps it between runs.
  ClockJump jumped;

 private:
  bool _isSimulated;
  TimeSpan _shift;
  struct Moment {
    DateTime utc, local;
  };
  std::optional<Moment> _lastSeen;
  bool _isElapsedKnown = true;
};

/// Formats by the conversions of strftime.
std::string FormatDate(DateTime moment, const char* format = "%Y-%m-%d %H:%M:%S");
/// "YYYY-MM-DD HH:MM:SS.mmm", to the millisecond, down.
std::string FormatMilliseconds(DateTime moment);

}  // namespace Platform
