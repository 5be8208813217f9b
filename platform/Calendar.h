#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace Platform {

/// How far the device's clock moved between two looks at it beyond the time that passed: the player, or the network,
/// set it.
struct ClockJump {
  TimeSpan utc;
  TimeSpan local;  ///< Also moves when the time zone or summer time changes.

  bool IsSetBack() const { return utc < TimeSpan() || local < TimeSpan(); }
};

/// The device's date and time of day. The player can change them, so they may jump either way.
class Calendar {
 public:
  /// A simulated calendar starts at noon on Monday 6 January 2025 and moves only by Advance.
  explicit Calendar(bool simulated) : _isSimulated(simulated) {}

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  void Advance(TimeSpan span) { _shift = _shift + span; }

  /// How far the clock has moved since the last call beyond `elapsed`, as counted by a steady clock; nothing at the
  /// first call. Less than a second either way is the two clocks' own drift, and counts as nothing.
  ClockJump TakeJump(TimeSpan elapsed);
  /// The next TakeJump is a first call again: a new run of the program has not seen what the clock did before it.
  void ForgetJumps() { _lastSeen.reset(); }

  TimeSpan simulatedZone;  ///< Local time less UTC, when simulated.

 private:
  bool _isSimulated;
  TimeSpan _shift;
  struct Moment {
    DateTime utc, local;
  };
  std::optional<Moment> _lastSeen;
};

/// Formats by the conversions of strftime.
std::string FormatDate(DateTime moment, const char* format = "%Y-%m-%d %H:%M:%S");

}  // namespace Platform
