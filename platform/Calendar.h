#pragma once

#include <string>

#include "platform/DateTime.h"

namespace Platform {

/// The device's date and time of day. The player can change them, so they may jump either way.
class Calendar {
 public:
  /// A simulated calendar starts at noon on Monday 6 January 2025 and moves only by Advance.
  explicit Calendar(bool simulated) : _isSimulated(simulated) {}

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  void Advance(TimeSpan span) { _shift = _shift + span; }

  TimeSpan simulatedZone;  ///< Local time less UTC, when simulated.

 private:
  bool _isSimulated;
  TimeSpan _shift;
};

/// Formats by the conversions of strftime.
std::string FormatDate(DateTime moment, const char* format = "%Y-%m-%d %H:%M:%S");

}  // namespace Platform
