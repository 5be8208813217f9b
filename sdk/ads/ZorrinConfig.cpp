/*
 * Lists which ad settings can be set remotely, and checks that the revenue thresholds match events
 * known to the analytics module. RemoteSettings ties each remote key to the address of a field, so
 * a change shows up wherever the field is read. ListsOf gathers one format's three event lists by
 * reference, and Validate walks the formats through it. The static checks build event names from
 * thresholds, look them up in Thessik's configuration and return a ConfigCheck, of which Validate
 * rejects only the Error grade.
 */
#include "sdk/ads/ZorrinConfig.h"

#include "engine/content/ContentCheck.h"
#include "sdk/services/analytics/Thessik.h"

namespace OrvalleGames::ZorrinModule {
namespace {

using namespace ThessikModule;
using Severity = ConfigCheck::Severity;

// Turns each threshold into an event name with nameOf and collects the names that Thessik's event
// table lacks, so one run reports them together instead of stopping at the first. An empty list
// returns a Warning before Thessik::Config() is touched; a list with entries needs that
// configuration to be non-null.
ConfigCheck CheckEvents(const std::vector<int>& thresholds, const std::string& kind, std::string (*nameOf)(int)) {
  if (thresholds.empty()) {
    return {Severity::Warning, "The list is empty. Thus, " + kind + " events will not be sent for this ad type."};
  }
  std::string missing;
  for (const int threshold : thresholds) {
    if (!Thessik::Config()->events.Contains(nameOf(threshold))) missing += "\n" + nameOf(threshold);
  }
  if (missing.empty()) return {};
  return {Severity::Error, "These events are missing in Thessik.Events:" + missing};
}

}  // namespace

// The entries point into this object, so they must not be used after it is gone. Keys are spelled
// by hand and need not match the field: "rewardedVideoEcpmThresholds" fills
// RewardedVideoEcpmEventThresholds, and "adsTestDevices" fills TestDeviceIds. Renaming a field
// must therefore leave its key alone, or values already published under that key stop arriving.
// List fields name the JSON parser explicitly. _noAdsItem has no key and can't be set this way.
std::vector<RemoteSettingAttribute> ZorrinConfig::RemoteSettings() const {
  return {
      {"adsEnabled", &Enabled},
      {"adsLogFlags", &logFlags},
      {"autoLoadBannerAfterInit", &AutoLoadBannerAfterInit},
      {"autoShowBannerAfterLoad", &AutoShowBannerAfterLoad},
      {"bannerEcpmEventThresholds", &BannerEcpmEventThresholds, false, Parser::JSON},
      {"bannerCumulativeRevenueEventThresholds", &BannerCumulativeRevenueEventThresholds, false, Parser::JSON},
      {"customBannerRevenueEventsToFirebase", &CustomBannerRevenueEventsToFirebase, false, Parser::JSON},
      {"autoLoadInterstitialAfterInit", &AutoLoadInterstitialAfterInit},
      {"autoLoadInterstitialAfterClose", &AutoLoadInterstitialAfterClose},
      {"firstInterstitialShowCap", &FirstInterstitialShowCap},
      {"rewardedVideoInterstitialCap", &RewardedVideoInterstitialCap},
      {"interstitialShowCap", &InterstitialShowCap},
      {"interstitialEcpmEventThresholds", &InterstitialEcpmEventThresholds, false, Parser::JSON},
      {"interstitialCumulativeRevenueEventThresholds", &InterstitialCumulativeRevenueEventThresholds, false,
       Parser::JSON},
      {"customInterstitialRevenueEventsToFirebase", &CustomInterstitialRevenueEventsToFirebase, false, Parser::JSON},
      {"autoLoadRewardedVideoAfterInit", &AutoLoadRewardedVideoAfterInit},
      {"autoLoadRewardedVideoAfterClose", &AutoLoadRewardedVideoAfterClose},
      {"rewardedVideoEcpmThresholds", &RewardedVideoEcpmEventThresholds, false, Parser::JSON},
      {"rewardedVideoCumulativeRevenueEventThresholds", &RewardedVideoCumulativeRevenueEventThresholds, false,
       Parser::JSON},
      {"customRewardedVideoRevenueEventsToFirebase", &CustomRewardedVideoRevenueEventsToFirebase, false, Parser::JSON},
      {"autoLoadAppOpenAfterInit", &AutoLoadAppOpenAfterInit},
      {"autoLoadAppOpenAfterClose", &AutoLoadAppOpenAfterClose},
      {"firstAppOpenShowCap", &FirstAppOpenShowCap},
      {"appOpenShowCap", &AppOpenShowCap},
      {"appOpenEcpmEventThresholds", &AppOpenEcpmEventThresholds, false, Parser::JSON},
      {"appOpenCumulativeRevenueEventThresholds", &AppOpenCumulativeRevenueEventThresholds, false, Parser::JSON},
      {"customAppOpenRevenueEventsToFirebase", &CustomAppOpenRevenueEventsToFirebase, false, Parser::JSON},
      {"autoLoadMrecAfterInit", &AutoLoadMrecAfterInit},
      {"mrecEcpmEventThresholds", &MrecEcpmEventThresholds, false, Parser::JSON},
      {"mrecCumulativeRevenueEventThresholds", &MrecCumulativeRevenueEventThresholds, false, Parser::JSON},
      {"customMrecRevenueEventsToFirebase", &CustomMrecRevenueEventsToFirebase, false, Parser::JSON},
      {"cumulativeEcpmEvents", &CumulativeEcpmEvents},
      {"maxEcpmThreshold", &MaxEcpmThreshold},
      {"sendEcpmEventsToAdjust", &SendEcpmEventsToAdjust},
      {"sendAdRevenueEventsToAdjust", &SendAdRevenueEventsToAdjust},
      {"sendCumulativeRevenueEventsToAdjust", &SendCumulativeRevenueEventsToAdjust},
      {"sendEcpmEventsToFirebase", &SendEcpmEventsToFirebase},
      {"sendAdRevenueEventsToFirebase", &SendAdRevenueEventsToFirebase},
      {"sendCumulativeRevenueEventsToFirebase", &SendCumulativeRevenueEventsToFirebase},
      {"openMediationDebuggerOnTestDevices", &OpenMediationDebuggerOnTestDevices},
      {"adsTestDevices", &TestDeviceIds, false, Parser::JSON},
  };
}

// Hands out references to the fields, not copies, so the result follows later changes to the
// settings and is valid only as long as this object.
RevenueEventLists ZorrinConfig::ListsOf(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner:
      return {BannerEcpmEventThresholds, BannerCumulativeRevenueEventThresholds, CustomBannerRevenueEventsToFirebase};
    case AdFormat::Interstitial:
      return {InterstitialEcpmEventThresholds, InterstitialCumulativeRevenueEventThresholds,
              CustomInterstitialRevenueEventsToFirebase};
    case AdFormat::Rewarded:
      return {RewardedVideoEcpmEventThresholds, RewardedVideoCumulativeRevenueEventThresholds,
              CustomRewardedVideoRevenueEventsToFirebase};
    case AdFormat::AppOpen:
      return {AppOpenEcpmEventThresholds, AppOpenCumulativeRevenueEventThresholds,
              CustomAppOpenRevenueEventsToFirebase};
    case AdFormat::Mrec:
      return {MrecEcpmEventThresholds, MrecCumulativeRevenueEventThresholds, CustomMrecRevenueEventsToFirebase};
  }
  // Reached only by a value outside the five cases. A format added to the enum needs a case here,
  // or Validate will throw as soon as its loop gets to it.
  throw std::invalid_argument("no such ad format");
}

void ZorrinConfig::Validate(ContentCheck& check) const {
  const auto require = [&](const ConfigCheck& result, const std::string& field) {
    // A Warning counts as usable, so an empty threshold list, which merely switches events off,
    // passes validation. Only an Error, such as a threshold without its event, fails the
    // requirement.
    check.Require(result.severity != Severity::Error, field, "a usable setting. " + result.message);
  };
  require(CheckNoAdsItem(), "_noAdsItem");
  // The threshold checks look names up in this configuration, so without it they are skipped. The
  // item check above does not depend on it and has already run.
  if (!Thessik::Config()) return;
  for (const AdFormat format : EnumTable(AdFormat{}).second) {
    const std::string name(SettingsName(format));
    // The reported name is put together to equal the field's own: for Rewarded, SettingsName gives
    // "RewardedVideo" and the result is "RewardedVideoEcpmEventThresholds".
    require(CheckEcpmThresholds(ListsOf(format).ecpmThresholds), name + "EcpmEventThresholds");
    require(CheckCumulativeRevenueThresholds(ListsOf(format).cumulativeRevenueThresholds),
            name + "CumulativeRevenueEventThresholds");
  }
}

ConfigCheck ZorrinConfig::CheckNoAdsItem() const {
  return _noAdsItem ? ConfigCheck{} : ConfigCheck{Severity::Error, "NoAds Item is null."};
}

ConfigCheck ZorrinConfig::CheckEcpmThresholds(const std::vector<int>& thresholds) {
  return CheckEvents(thresholds, "eCPM", ThessikUtility::GetECPMEventName);
}

ConfigCheck ZorrinConfig::CheckCumulativeRevenueThresholds(const std::vector<int>& thresholds) {
  // Each cumulative threshold needs two events, one for the sum and one for the count, because
  // crossing it sends both to Adjust. Both names must be in the table.
  const ConfigCheck sums = CheckEvents(thresholds, "Cumulative Revenue", ThessikUtility::GetCumulativeRevenueEventName);
  const ConfigCheck counts =
      CheckEvents(thresholds, "Cumulative Revenue Count", ThessikUtility::GetCumulativeRevenueCountEventName);
  // Works because Severity is declared from mildest to worst: Passed with Error gives Error. An
  // empty list yields two Warnings, so both texts are joined under one Warning.
  const Severity worst = std::max(sums.severity, counts.severity);
  if (worst == Severity::Passed) return {};
  return {worst, sums.message + "\n\n" + counts.message};
}

}  // namespace OrvalleGames::ZorrinModule
