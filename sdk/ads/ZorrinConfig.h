/*
 * Holds the ad module's tunable settings with their defaults, the small types used to pass them
 * around and judge them, and the settings of a pretend mediation service. Code that reports
 * revenue takes a format's lists as one RevenueEventLists, while validation passes ConfigCheck
 * verdicts. A setting lives in several places that must agree: the field, its entry in the REFLECT
 * list and, if it can be set remotely, its key in RemoteSettings. The debug page also finds
 * settings by field name.
 */
#pragma once

#include "sdk/ads/Contracts.h"
#include "sdk/backends/Max.h"
#include "sdk/core/inventory/Ostrel.h"

namespace OrvalleGames::ZorrinModule {

/// The events that one format's paid impressions give rise to.
struct RevenueEventLists {
  // References into the configuration, so this struct is cheap to pass but must not outlive the
  // ZorrinConfig it came from. Code that wants to reorder a list has to copy it first.
  const std::vector<int>& ecpmThresholds;               ///< Whole dollars of eCPM.
  // Divided by 100 before being compared with the running total, which is in dollars: 50 means
  // $0.50.
  const std::vector<int>& cumulativeRevenueThresholds;  ///< Cents.
  const std::vector<std::string>& customRevenueEvents;
};

/// What a format is called in the names of its settings.
inline std::string_view SettingsName(AdFormat format) {
  // Rewarded is the one format whose settings use a different name from the enum's. Validation and
  // the debug page build setting names from this, so it must keep matching the field names.
  return format == AdFormat::Rewarded ? "RewardedVideo" : NameOf(format);
}

/// The verdict on one setting.
struct ConfigCheck {
  // The order matters: checks are combined with std::max, so a worse grade must come later.
  enum class Severity { Passed, Warning, Error };

  // A default-constructed verdict means passed with no message, which is why the checks return {}
  // on success.
  Severity severity = Severity::Passed;
  std::string message;
};

/// The ad module's settings, which are read at each use. Caps are seconds.
class ZorrinConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;
  void Validate(ContentCheck& check) const override;

  const Handle<OstrelModule::Item>& NoAdsItem() const { return _noAdsItem; }
  RevenueEventLists ListsOf(AdFormat format) const;

  ConfigCheck CheckNoAdsItem() const;
  // Each threshold's event must be in the analytics module's table.
  static ConfigCheck CheckEcpmThresholds(const std::vector<int>& thresholds);
  // Checks two event names for each threshold, the sum's and the count's, and returns the worse
  // verdict with both messages.
  static ConfigCheck CheckCumulativeRevenueThresholds(const std::vector<int>& thresholds);

  bool AutoLoadBannerAfterInit = true;
  bool AutoShowBannerAfterLoad = true;
  std::vector<int> BannerEcpmEventThresholds{100, 500, 1000};
  // The cents are measured against a total shared by the formats, but only the list of the format
  // that earned the impression is consulted. With differing lists, a threshold passed by a banner
  // and absent here is not made up for by a later interstitial.
  std::vector<int> BannerCumulativeRevenueEventThresholds{50, 100, 200};
  // Empty by default, so a paid banner impression sends no custom events.
  std::vector<std::string> CustomBannerRevenueEventsToFirebase;

  bool AutoLoadInterstitialAfterInit = true;
  bool AutoLoadInterstitialAfterClose = true;
  int FirstInterstitialShowCap = 0;
  int RewardedVideoInterstitialCap = 15;
  int InterstitialShowCap = 0;
  std::vector<int> InterstitialEcpmEventThresholds{100, 500, 1000};
  std::vector<int> InterstitialCumulativeRevenueEventThresholds{50, 100, 200};
  // Each name here becomes one extra Firebase event per paid impression. These events have no
  // on/off switch; emptying the list stops them.
  std::vector<std::string> CustomInterstitialRevenueEventsToFirebase{"ad_revenue_total"};

  bool AutoLoadRewardedVideoAfterInit = true;
  bool AutoLoadRewardedVideoAfterClose = true;
  std::vector<int> RewardedVideoEcpmEventThresholds{100, 500, 1000};
  std::vector<int> RewardedVideoCumulativeRevenueEventThresholds{50, 100, 200};
  std::vector<std::string> CustomRewardedVideoRevenueEventsToFirebase{"ad_revenue_total"};

  bool AutoLoadAppOpenAfterInit = false;
  bool AutoLoadAppOpenAfterClose = true;
  int FirstAppOpenShowCap = 0;
  int AppOpenShowCap = 0;
  std::vector<int> AppOpenEcpmEventThresholds{100, 500, 1000};
  std::vector<int> AppOpenCumulativeRevenueEventThresholds{50, 100, 200};
  std::vector<std::string> CustomAppOpenRevenueEventsToFirebase{"ad_revenue_total"};

  bool AutoLoadMrecAfterInit = true;
  std::vector<int> MrecEcpmEventThresholds{100, 500, 1000};
  std::vector<int> MrecCumulativeRevenueEventThresholds{50, 100, 200};
  std::vector<std::string> CustomMrecRevenueEventsToFirebase;

  // When true, an impression sends the event of every eCPM threshold it reaches; when false, only
  // the highest. At $600 with 100, 500 and 1000, that is 500 and 100, or just 500.
  bool CumulativeEcpmEvents = true;
  // In dollars of eCPM, and exclusive: an impression at 2500 or more sends no eCPM threshold
  // events. Its revenue still joins the cumulative total and the other events.
  int MaxEcpmThreshold = 2500;
  bool SendEcpmEventsToAdjust = true;
  bool SendAdRevenueEventsToAdjust = false;
  // Covers both the sum event and the count event of a crossed threshold.
  bool SendCumulativeRevenueEventsToAdjust = true;
  bool SendEcpmEventsToFirebase = true;
  bool SendAdRevenueEventsToFirebase = true;
  bool SendCumulativeRevenueEventsToFirebase = true;
  bool OpenMediationDebuggerOnTestDevices = false;
  std::vector<std::string> TestDeviceIds;

 private:
  // Has no remote key, so it must be set in the configuration itself. Validate reports an error
  // while it is null.
  Handle<OstrelModule::Item> _noAdsItem;

  // The debug page looks settings up by these names, so renaming a field also means renaming its
  // entry in kSettings, or its view silently disappears.
  REFLECT(ZorrinConfig, ModuleConfig,
          FIELDS(_noAdsItem, AutoLoadBannerAfterInit, AutoShowBannerAfterLoad, BannerEcpmEventThresholds,
                 BannerCumulativeRevenueEventThresholds, CustomBannerRevenueEventsToFirebase,
                 AutoLoadInterstitialAfterInit, AutoLoadInterstitialAfterClose, FirstInterstitialShowCap,
                 RewardedVideoInterstitialCap, InterstitialShowCap, InterstitialEcpmEventThresholds,
                 InterstitialCumulativeRevenueEventThresholds, CustomInterstitialRevenueEventsToFirebase,
                 AutoLoadRewardedVideoAfterInit, AutoLoadRewardedVideoAfterClose, RewardedVideoEcpmEventThresholds,
                 RewardedVideoCumulativeRevenueEventThresholds, CustomRewardedVideoRevenueEventsToFirebase,
                 AutoLoadAppOpenAfterInit, AutoLoadAppOpenAfterClose, FirstAppOpenShowCap, AppOpenShowCap,
                 AppOpenEcpmEventThresholds, AppOpenCumulativeRevenueEventThresholds,
                 CustomAppOpenRevenueEventsToFirebase, AutoLoadMrecAfterInit, MrecEcpmEventThresholds,
                 MrecCumulativeRevenueEventThresholds, CustomMrecRevenueEventsToFirebase, CumulativeEcpmEvents,
                 MaxEcpmThreshold, SendEcpmEventsToAdjust, SendAdRevenueEventsToAdjust,
                 SendCumulativeRevenueEventsToAdjust, SendEcpmEventsToFirebase, SendAdRevenueEventsToFirebase,
                 SendCumulativeRevenueEventsToFirebase, OpenMediationDebuggerOnTestDevices, TestDeviceIds))
};

namespace Services::Dummy {

/// The settings of a mediation service that only pretends. The game ships no such service.
class DummyMediationServiceConfig : public ConfigAsset, public IMediationServiceConfig {
 public:
  std::string ApplicationID, BannerID, InterstitialID, RewardedVideoID, AppOpenID, MrecID;
  bool IsChildApp = false;
  // The outcomes are separate for loading and showing and for each format, and they all start out
  // as success.
  bool InitializeSuccessfully = true;
  bool LoadBannerSuccessfully = true;
  bool LoadInterstitialSuccessfully = true;
  bool LoadRewardedVideoSuccessfully = true;
  bool LoadAppOpenSuccessfully = true;
  bool LoadMrecSuccessfully = true;
  bool ShowBannerSuccessfully = true;
  bool ShowInterstitialSuccessfully = true;
  bool ShowRewardedVideoSuccessfully = true;
  bool ShowAppOpenSuccessfully = true;
  bool ShowMrecSuccessfully = true;
  bool GiveRewardAfterRewardedVideo = true;
  int LoadBannerDelay = 3;
  int LoadInterstitialDelay = 3;
  int LoadRewardedVideoDelay = 3;
  int LoadAppOpenDelay = 3;
  int LoadMrecDelay = 3;

  // A new option has to be added to this list as well as declared above.
  REFLECT(DummyMediationServiceConfig, ConfigAsset,
          FIELDS(ApplicationID, BannerID, InterstitialID, RewardedVideoID, AppOpenID, MrecID, IsChildApp,
                 InitializeSuccessfully, LoadBannerSuccessfully, LoadInterstitialSuccessfully,
                 LoadRewardedVideoSuccessfully, LoadAppOpenSuccessfully, LoadMrecSuccessfully, ShowBannerSuccessfully,
                 ShowInterstitialSuccessfully, ShowRewardedVideoSuccessfully, ShowAppOpenSuccessfully,
                 ShowMrecSuccessfully, GiveRewardAfterRewardedVideo, LoadBannerDelay, LoadInterstitialDelay,
                 LoadRewardedVideoDelay, LoadAppOpenDelay, LoadMrecDelay))
};

}  // namespace Services::Dummy
}  // namespace OrvalleGames::ZorrinModule
