/*
 * Ties together the parts a game needs from its machine: preferences, clock, haptics, HTTP and
 * facts about the system. The constructor takes the folder lock and then loads the preferences.
 * After that a call to Poll each frame moves time on, saves clock jumps, looks at the network
 * again and lets HTTP deliver its answers. A simulated device skips the system queries and keeps
 * the defaults of DeviceInfo. The jump total lives in calendar.jumped, with a copy in the
 * preferences that is written whenever Poll takes a jump or the total is reset.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <charconv>
#include <cmath>

#include "platform/Locale.h"

namespace Platform {
namespace {

constexpr double kNetworkCheckSeconds = 1;

/// As on a phone, this tells whether there is a link, not whether anything answers over it.
Reachability FindReachability() {
  ifaddrs* all = nullptr;
  // When the interfaces cannot be listed, the device counts as online, so that a failed query does
  // not block the network.
  if (getifaddrs(&all) != 0) return Reachability::LocalNetwork;
  bool hasLink = false;
  for (const ifaddrs* link = all; link; link = link->ifa_next) {
    // An interface can come without an address, and one that has no IPv4 or IPv6 address does not
    // count as a link.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool isUp = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    hasLink |= isUp && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(all);
  return hasLink ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void DescribeSystem(DeviceInfo& info) {
  utsname system{};
  uname(&system);
  info.model = fmt::format("PC ({})", system.machine);
  info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);

  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The list is in order of preference, so the first entry wins; without one, the default "en"
  // stays.
  if (locales && locales->language) info.language = locales->language;
  SDL_free(locales);
  info.numericLocale = NumericLocale();
}

bool IsStoreAddress(const std::string& url) {
  // A zero byte is refused because OpenUrl passes on c_str(), which would end there.
  return (url.starts_with("market://") || url.starts_with("itms-apps://")) && url.find('\0') == url.npos;
}

constexpr const char* kPreferencesFile = "preferences";
/// The clock's jumps, as the ticks of UTC and then of local time, apart by a space.
constexpr const char* kClockJumpsKey = "clockJumps";

// Takes exactly what KeepClockJumps writes: "120 -30" gives 120 UTC and -30 local ticks, while
// "120", "120 -30 " and an empty text give none.
std::optional<ClockJump> ReadClockJumps(std::string_view text) {
  ClockJump jumps;
  const char* const end = text.data() + text.size();
  const auto [afterUtc, utcError] = std::from_chars(text.data(), end, jumps.utc.ticks);
  if (utcError != std::errc() || afterUtc == end || *afterUtc != ' ') return {};
  const auto [afterLocal, localError] = std::from_chars(afterUtc + 1, end, jumps.local.ticks);
  if (localError != std::errc() || afterLocal != end) return {};
  return jumps;
}

}  // namespace

// Members are set up in the order the class declares them, so the first three read `options`
// before it is moved into _options. The lock is held by the time the body runs, which may write
// the preferences.
Device::Device(DeviceOptions options)
    : preferences(options.dataFolder / kPreferencesFile, files),
      calendar(options.simulated),
      haptics(options.simulated),
      _options(std::move(options)),
      _lock(_options.dataFolder) {
  info.version = KESTRUM_VERSION;
  ReloadPreferences();
  if (IsSimulated()) return;
  DescribeSystem(info);
  _reachability = FindReachability();
}

void Device::SetReachability(Reachability reachability) {
  _reachability = reachability;
  http.isOffline = !IsOnline();
}

bool Device::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url) && !IsStoreAddress(url)) return false;
  if (!IsSimulated()) return SDL_OpenURL(url.c_str()) == 0;
  openedUrls.push_back(url);
  return true;
}

void Device::Poll(double realSeconds) {
  const TimeSpan elapsed{std::llround(realSeconds * TimeSpan::kTicksPerSecond)};
  if (IsSimulated()) calendar.Advance(elapsed);
  // In the background TakeJump is not even called, which leaves the whole spell's move for the
  // first Poll after it.
  if (!_isInBackground && !calendar.TakeJump().IsNone()) KeepClockJumps();
  // Time passing moves waits' clock on, and so does a calendar set on that is taken for time that passed.
  if (!_isInBackground && !calendar.Holds(calendar.jumped)) StartClockJumpsAgain();
  if (!IsSimulated() && (_sinceNetworkCheck += realSeconds) >= kNetworkCheckSeconds) {
    _sinceNetworkCheck = 0;
    _reachability = FindReachability();
  }
  // Comes last, so that callbacks see the clock and the reachability of this frame.
  http.Poll(realSeconds, IsSimulated());
}

void Device::EndRun() {
  // Requests go first, so that no callback of the ended run is called later.
  http.CancelAll();
  onDeepLink = nullptr;
  _isInBackground = false;
  calendar.ForgetJumps();
  ReloadPreferences();
}

void Device::SetInBackground(bool inBackground) {
  _isInBackground = inBackground;
  calendar.TakeNextForwardAsTime();
}

void Device::ReloadPreferences() {
  preferences.Reload();
  const std::string kept = preferences.GetString(kClockJumpsKey);
  const std::optional<ClockJump> jumped = ReadClockJumps(kept);
  calendar.jumped = jumped.value_or(ClockJump());
  // An empty text is passed over quietly. An unreadable one is overwritten at once, so that the
  // next start does not warn again.
  if (!jumped && !kept.empty()) {
    Log::Warning(
        "The clock's jumps in the preferences cannot be read (\"{}\"): waits go on from the clock as it reads.", kept);
    KeepClockJumps();
  }
  if (!calendar.Holds(calendar.jumped)) StartClockJumpsAgain();
}

void Device::KeepClockJumps() {
  // At once: a kill before the next flush would leave every wait's end a jump away from where it was.
  preferences.SetString(kClockJumpsKey, fmt::format("{} {}", calendar.jumped.utc.ticks, calendar.jumped.local.ticks));
  preferences.Flush();
}

void Device::StartClockJumpsAgain() {
  // Logged ahead of the reset, which wipes the totals it reports.
  Log::Warning("The clock's jumps add up beyond the calendar ({} {}): waits go on from the clock as it reads.",
               calendar.jumped.utc.ticks, calendar.jumped.local.ticks);
  calendar.jumped = {};
  KeepClockJumps();
}

}  // namespace Platform
