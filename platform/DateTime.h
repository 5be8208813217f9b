#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace Platform {

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  /// The parts of "2d 3h 4m 5s"; all negative in a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

/// A calendar moment with no zone, in ticks since the start of year 1. The default is the earliest date.
struct DateTime {
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  /// The start of the year 10000: a date's four digits hold the years before it.
  static constexpr int64_t kYear10000Ticks = 3'155'378'976'000'000'000;

  int64_t ticks = 0;

  /// From the year 1 to the year 9999.
  constexpr bool IsWithinYears() const { return ticks >= 0 && ticks < kYear10000Ticks; }

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

/// The end of a wait of `wait`, no later than `now + wait`. An end further ahead was set while the device's clock ran
/// ahead of `now`, which it was set back from while the program was closed; the wait then lasts itself from now, not as
/// long again as the clock moved. Whoever keeps the end keeps this in its place, or it would move on with the clock.
constexpr DateTime WithinWait(DateTime end, DateTime now, TimeSpan wait) { return std::min(end, now + wait); }

}  // namespace Platform
