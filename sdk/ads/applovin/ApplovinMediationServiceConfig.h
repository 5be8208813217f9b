/*
 * Holds the settings that the service and its ad classes read, with defaults for everything but
 * the key and the unit ids. The getters answer from the Android fields, apart from two that report
 * iOS switches. Some fields can also be set through RemoteSettings, so a value may change after an
 * ad object has read it.
 */
#pragma once

#include "sdk/ads/Contracts.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// The mediation SDK's key, the ad units, and the switches that choose among them. Times are seconds. This build
/// serves the Android units; their iOS twins are only kept.
class ApplovinMediationServiceConfig : public ConfigAsset, public IMediationServiceConfig {
 public:
  using Ids = std::vector<std::string>;

  // Covers the switches and timings only; the key, the unit ids and the audio, logging and child
  // settings are not in the table.
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;

  // Empty when no key is configured, which makes the service refuse to start.
  const std::string& ApplicationID() const { return _maxSdkKey; }
  const std::string& BannerID() const { return _androidBannerAdUnitID; }
  const std::string& FastBannerId() const { return androidFastBannerAdUnitId; }
  const std::string& InterstitialID() const { return _androidInterstitialAdUnitID; }
  const std::string& RewardedVideoID() const { return _androidRewardedVideoAdUnitID; }
  const std::string& AppOpenID() const { return _androidAppOpenAdUnitID; }
  const std::string& MrecID() const { return _androidMrecAdUnitID; }
  bool IsChildApp() const { return _isForChildren; }

  // Takes precedence over UseBannerRevenueOptimization when the banner is built. The fast banner
  // then comes first, and the optimization switch is read again to choose what follows it.
  bool UseFastBanner() const { return androidFastBanner; }
  bool FastBannerTimeoutEnabled() const { return androidFastBannerTimeoutEnabled; }
  float FastBannerTimeout() const { return androidFastBannerTimeout; }
  bool UseBannerRevenueOptimization() const { return androidBannerRevenueOptimization; }
  bool UseInterstitialRevenueOptimization() const { return _androidInterstitialOptimization; }
  bool UseRewardedVideoRevenueOptimization() const { return _androidRewardedVideoOptimization; }
  bool IsAndroidUsingFastBanner() const { return androidFastBanner; }
  bool IsIosUsingFastBanner() const { return iosFastBanner; }
  bool IsAndroidUsingBannerRevenueOptimization() const { return androidBannerRevenueOptimization; }
  bool IsIosUsingBannerRevenueOptimization() const { return iosBannerRevenueOptimization; }

  // The further units and then the default one, each once. A fast banner that is in use comes first.
  Ids BannerAdUnitIds() const;
  Ids InterstitialAdUnitIds() const;
  Ids RewardedVideoAdUnitIds() const;

  // Counted from the multi-unit banner's Initialize. With the defaults its polls come about 5, 15
  // and 25 seconds after that.
  float bannerInitialPollDelay = 5;
  float bannerRevenuePollInterval = 10;
  // Checked only at a poll, so a switch can come late: a banner shown at second 0 and polled at 5,
  // 15 and 25 is replaced at 25, not at 20.
  float bannerForceSwitchInterval = 20;
  // The counterpart for interstitials and rewarded videos. No timer watches it; it is compared
  // when an ad is about to be shown.
  float adForceSwitchInterval = 30;
  bool MuteAudio = true;
  // Handed to the SDK before it is initialized, while MuteAudio follows only after it has
  // reported.
  bool VerboseLogging = false;
  bool AdaptiveBanner = true;
  Color BannerBackgroundColor{1, 1, 1, 1};
  bool SetAdjustIdAsUserId = true;

 private:
  std::string _maxSdkKey;
  bool _isForChildren = false;

  std::string _androidBannerAdUnitID, _iosBannerAdUnitID;
  bool androidFastBanner = false, iosFastBanner = false;
  // When this is off, no timer ends the wait for the fast banner, and the other formats stay
  // blocked until it shows, is destroyed or is replaced.
  bool androidFastBannerTimeoutEnabled = true, iosFastBannerTimeoutEnabled = true;
  float androidFastBannerTimeout = 5, iosFastBannerTimeout = 5;
  std::string androidFastBannerAdUnitId, iosFastBannerAdUnitId;
  bool androidBannerRevenueOptimization = false, iosBannerRevenueOptimization = false;
  // Units beyond the default one. The default may be listed here too; it then keeps its place in
  // this list and is not added twice.
  Ids androidBannerAdUnitIds, iosBannerAdUnitIds;
  std::string _androidInterstitialAdUnitID, _iosInterstitialAdUnitID;
  bool _androidInterstitialOptimization = false, _iosInterstitialOptimization = false;
  Ids _androidInterstitialAdUnitIds, _iosInterstitialAdUnitIds;
  std::string _androidRewardedVideoAdUnitID, _iosRewardedVideoAdUnitID;
  bool _androidRewardedVideoOptimization = false, _iosRewardedVideoOptimization = false;
  Ids _androidRewardedVideoAdUnitIds, _iosRewardedVideoAdUnitIds;
  std::string _androidAppOpenAdUnitID, _iosAppOpenAdUnitID;
  std::string _androidMrecAdUnitID, _iosMrecAdUnitID;

  // Names every field declared above. A new field that is to be treated like them needs an entry
  // here, and one in RemoteSettings as well if it is to be set remotely.
  REFLECT(ApplovinMediationServiceConfig, ConfigAsset,
          FIELDS(_maxSdkKey, _androidBannerAdUnitID, androidFastBanner, androidFastBannerTimeoutEnabled,
                 androidFastBannerTimeout, androidFastBannerAdUnitId, androidBannerRevenueOptimization,
                 androidBannerAdUnitIds, _androidInterstitialAdUnitID, _androidInterstitialOptimization,
                 _androidInterstitialAdUnitIds, _androidRewardedVideoAdUnitID, _androidRewardedVideoOptimization,
                 _androidRewardedVideoAdUnitIds, _androidAppOpenAdUnitID, _androidMrecAdUnitID, _iosBannerAdUnitID,
                 iosFastBanner, iosFastBannerTimeoutEnabled, iosFastBannerTimeout, iosFastBannerAdUnitId,
                 iosBannerRevenueOptimization, iosBannerAdUnitIds, _iosInterstitialAdUnitID,
                 _iosInterstitialOptimization, _iosInterstitialAdUnitIds, _iosRewardedVideoAdUnitID,
                 _iosRewardedVideoOptimization, _iosRewardedVideoAdUnitIds, _iosAppOpenAdUnitID, _iosMrecAdUnitID,
                 bannerInitialPollDelay, bannerRevenuePollInterval, bannerForceSwitchInterval, adForceSwitchInterval,
                 _isForChildren, MuteAudio, VerboseLogging, AdaptiveBanner, BannerBackgroundColor, SetAdjustIdAsUserId))
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
