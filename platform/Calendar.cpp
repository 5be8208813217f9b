/*
 * Reads the device's clock, or a simulated one, and tells a changed clock from time that passed.
 * Advance adds to both _shift and _bootShift and so counts as time passing, while Move adds to
 * _shift alone and shows up as a jump. TakeJump compares each look with the one kept in _lastSeen
 * and adds the difference to `jumped`, which WaitNow takes off again.
 */
#include "platform/Calendar.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <utility>

namespace Platform {
namespace {

constexpr DateTime kUnixEpoch{DateTime::kUnixEpochTicks};
constexpr DateTime kSimulatedStart = kUnixEpoch + TimeSpan{1'736'164'800 * TimeSpan::kTicksPerSecond};

/// The most that the calendar and the time since boot drift apart between two frames.
constexpr TimeSpan kClockDrift = TimeSpan::FromSeconds(1);

/// a + b, held at the end of the range that it would pass.
TimeSpan SaturatedSum(TimeSpan a, TimeSpan b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a.ticks, b.ticks, &sum)) return {sum};
  // A sum overflows only when both terms have the same sign, so that of b tells which end was
  // passed.
  return {b.ticks < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max()};
}

/// `now` less `jump`, when that falls within the years that a date holds.
bool IsWithinYears(DateTime now, TimeSpan jump) {
  int64_t ticks = 0;
  return !__builtin_sub_overflow(now.ticks, jump.ticks, &ticks) && DateTime{ticks}.IsWithinYears();
}

time_t UnixSeconds(DateTime moment) {
  // Dividing before subtracting rounds down before 1970 too: half a second before the epoch gives
  // -1, where subtracting first would give 0.
  return moment.ticks / TimeSpan::kTicksPerSecond - kUnixEpoch.ticks / TimeSpan::kTicksPerSecond;
}

}  // namespace

DateTime Calendar::UtcNow() const {
  if (_isSimulated) return kSimulatedStart + _shift;
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpoch + TimeSpan{sinceEpoch.count() / 100} + _shift;
}

DateTime Calendar::LocalNow() const {
  const DateTime now = UtcNow();
  if (_isSimulated) return now + simulatedZone;
  const time_t seconds = UnixSeconds(now);
  tm parts{};
  localtime_r(&seconds, &parts);
  return now + TimeSpan{parts.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

TimeSpan Calendar::SinceBoot() const {
  if (_isSimulated) return _bootShift;
  // A phone's elapsed real time is this clock too.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return TimeSpan{now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100} + _bootShift;
}

void Calendar::Advance(TimeSpan span) {
  _shift = _shift + span;
  _bootShift = _bootShift + span;
}

bool Calendar::Holds(const ClockJump& jumps) const {
  return IsWithinYears(UtcNow(), jumps.utc) && IsWithinYears(LocalNow(), jumps.local);
}

ClockJump Calendar::TakeJump() {
  // Cleared even when this is a first look, so the request never outlasts one call.
  const bool isForwardTime = std::exchange(_isForwardTime, false);
  const Moment now{UtcNow(), LocalNow(), SinceBoot()};
  const std::optional<Moment> last = std::exchange(_lastSeen, now);
  if (!last) return {};
  const TimeSpan elapsed = now.sinceBoot - last->sinceBoot;
  const auto jumpOf = [&](TimeSpan moved) {
    // If the calendar moved 3610 s while 10 s passed, the jump is 3600 s; a difference of 0.4 s is
    // dropped as drift.
    const TimeSpan jump = moved - elapsed;
    if (jump >= TimeSpan() - kClockDrift && jump <= kClockDrift) return TimeSpan();
    // Keeps set-backs alone: 3600 s forward becomes nothing, 3600 s back stays.
    return isForwardTime ? std::min(jump, TimeSpan()) : jump;
  };
  // Worked out for each calendar by itself, as a change of time zone moves only the local one.
  const ClockJump jump{jumpOf(now.utc - last->utc), jumpOf(now.local - last->local)};
  jumped = {SaturatedSum(jumped.utc, jump.utc), SaturatedSum(jumped.local, jump.local)};
  return jump;
}

std::string FormatDate(DateTime moment, const char* format) {
  const time_t seconds = UnixSeconds(moment);
  tm parts{};
  gmtime_r(&seconds, &parts);
  // strftime writes the year 1 as "1": padded, dates sort as their texts do.
  std::string padded;
  for (const char* at = format; *at; ++at) {
    if (at[0] == '%' && at[1] == 'Y') {
      padded += fmt::format("{:04}", parts.tm_year + 1900);
      ++at;
    } else {
      padded += *at;
      // Copies a conversion as a pair, so that in "%%Y" the second percent sign does not start a
      // year.
      if (at[0] == '%' && at[1]) padded += *++at;
    }
  }
  char text[128];
  // A text that does not fit the buffer makes strftime return 0, which gives an empty string.
  return {text, strftime(text, sizeof text, padded.c_str(), &parts)};
}

std::string FormatMilliseconds(DateTime moment) {
  // Cuts off rather than rounds, so 9,999,999 ticks past a second give 999 and agree with the
  // seconds of FormatDate.
  const int64_t milliseconds = moment.ticks / (TimeSpan::kTicksPerSecond / 1000) % 1000;
  return fmt::format("{}.{:03}", FormatDate(moment), milliseconds);
}

}  // namespace Platform
