#include "platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cmath>

#include "platform/Locale.h"

namespace Platform {
namespace {

constexpr double kNetworkCheckSeconds = 1;

/// As on a phone, this tells whether there is a link, not whether anything answers over it.
Reachability FindReachability() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return Reachability::LocalNetwork;
  bool hasLink = false;
  for (const ifaddrs* link = all; link; link = link->ifa_next) {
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
  if (locales && locales->language) info.language = locales->language;
  SDL_free(locales);
  info.numericLocale = NumericLocale();
}

bool IsStoreAddress(const std::string& url) {
  return (url.starts_with("market://") || url.starts_with("itms-apps://")) && url.find('\0') == url.npos;
}

constexpr const char* kPreferencesFile = "preferences";

}  // namespace

Device::Device(DeviceOptions options)
    : preferences(options.dataFolder / kPreferencesFile, files),
      calendar(options.simulated),
      haptics(options.simulated),
      _options(std::move(options)),
      _lock(_options.dataFolder) {
  info.version = KESTRUM_VERSION;
  preferences.Reload();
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
  if (const ClockJump jump = calendar.TakeJump(elapsed); jump.IsSetBack() && onClockSetBack) onClockSetBack(jump);
  if (!IsSimulated() && (_sinceNetworkCheck += realSeconds) >= kNetworkCheckSeconds) {
    _sinceNetworkCheck = 0;
    _reachability = FindReachability();
  }
  http.Poll(realSeconds, IsSimulated());
}

void Device::EndRun() {
  http.CancelAll();
  onDeepLink = nullptr;
  onClockSetBack = nullptr;
  calendar.ForgetJumps();
  preferences.Reload();
}

}  // namespace Platform
