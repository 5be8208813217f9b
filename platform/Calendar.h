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

/// The device's date and time of day, and the time that passes between two looks at them. The player can change the
/// calendar, so it may jump either way.
class Calendar {
 public:
  /// A simulated calendar starts at noon on Monday 6 January 2025 and moves only by Advance and Move.
  explicit Calendar(bool simulated) : _isSimulated(simulated) {}

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  DateTime Now(Zone zone) const { return zone == Zone::Utc ? UtcNow() : LocalNow(); }
  /// The time since the device started, counted on while it sleeps (Linux's boot-time clock, which is a phone's
  /// elapsed real time): a sleep is time that passed, where a steady clock, which stops in sleep, would leave the
  /// calendar's move over it a jump.
  TimeSpan SinceBoot() const;
  /// Time passes: the calendar and the time since boot move on together.
  void Advance(TimeSpan span);
  /// The calendar is set on or back, and no time passes.
  void Move(TimeSpan span) { _shift = _shift + span; }

  /// The calendar less every jump that the program has seen it make (`jumped`). While the program runs it moves only as
  /// time passes, whichever way and however often the clock is set; while it is closed it moves as the calendar does,
  /// for a clock set then cannot be told from time passing. What lasts longer than a run keeps the end of its wait on
  /// it, so that a jump leaves what is left of every wait, and one that is over over, wherever its end is held.
  DateTime WaitNow(Zone zone) const { return Now(zone) - jumped.In(zone); }
  /// Whether WaitNow, less `jumps` in place of `jumped`, falls within the years 1 to 9999 in both zones, as every date
  /// that the program keeps must: a total beyond them is damage, and an end on it a date that no save holds.
  bool Holds(const ClockJump& jumps) const;

  /// How far the calendar has moved since the last call beyond the time that passed (SinceBoot); nothing at the first
  /// call. Less than a second either way is the two clocks' own drift, and counts as nothing. Adds it to `jumped`,
  /// which a sum beyond what a span holds leaves beyond the calendar (Holds).
  ClockJump TakeJump();
  /// The next TakeJump is a first call again: a new run of the program has not seen what the clock did before it.
  void ForgetJumps() { _lastSeen.reset(); }
  /// The next TakeJump takes a calendar that moved on further than the time that passed for time that passed too, as
  /// the start after a closed program must, and one that moved less for a set-back by the difference: for a spell in
  /// the background, at whose end the system may close a program without a word, and the two are to leave the same.
  void TakeNextForwardAsTime() { _isForwardTime = true; }

  TimeSpan simulatedZone;  ///< Local time less UTC, when simulated.
  /// Every jump that TakeJump has seen, in this run and those before it, added up: the device keeps it between runs.
  ClockJump jumped;

 private:
  bool _isSimulated;
  TimeSpan _shift;
  TimeSpan _bootShift;  ///< What Advance has added to the time since boot.
  struct Moment {
    DateTime utc, local;
    TimeSpan sinceBoot;
  };
  std::optional<Moment> _lastSeen;
  bool _isForwardTime = false;
};

/// Formats by the conversions of strftime.
std::string FormatDate(DateTime moment, const char* format = "%Y-%m-%d %H:%M:%S");
/// "YYYY-MM-DD HH:MM:SS.mmm", to the millisecond, down.
std::string FormatMilliseconds(DateTime moment);

}  // namespace Platform
