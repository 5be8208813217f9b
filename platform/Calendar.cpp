#include "platform/Calendar.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <utility>

namespace Platform {
namespace {

constexpr DateTime kUnixEpoch{DateTime::kUnixEpochTicks};
constexpr DateTime kSimulatedStart = kUnixEpoch + TimeSpan{1'736'164'800 * TimeSpan::kTicksPerSecond};

/// The most that the calendar and a steady clock drift apart between two frames.
constexpr TimeSpan kClockDrift = TimeSpan::FromSeconds(1);

time_t UnixSeconds(DateTime moment) {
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

ClockJump Calendar::TakeJump(TimeSpan elapsed) {
  const auto beyondDrift = [](TimeSpan jump) {
    return jump < TimeSpan() - kClockDrift || jump > kClockDrift ? jump : TimeSpan();
  };
  const Moment now{UtcNow(), LocalNow()};
  const std::optional<Moment> last = std::exchange(_lastSeen, now);
  const bool isElapsedKnown = std::exchange(_isElapsedKnown, true);
  if (!last) return {};
  // As much as the clock moved on, and none when it moved back.
  if (!isElapsedKnown) elapsed = std::max(now.utc - last->utc, TimeSpan());
  const ClockJump jump{beyondDrift(now.utc - last->utc - elapsed), beyondDrift(now.local - last->local - elapsed)};
  jumped = {jumped.utc + jump.utc, jumped.local + jump.local};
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
      if (at[0] == '%' && at[1]) padded += *++at;
    }
  }
  char text[128];
  return {text, strftime(text, sizeof text, padded.c_str(), &parts)};
}

std::string FormatMilliseconds(DateTime moment) {
  const int64_t milliseconds = moment.ticks / (TimeSpan::kTicksPerSecond / 1000) % 1000;
  return fmt::format("{}.{:03}", FormatDate(moment), milliseconds);
}

}  // namespace Platform
