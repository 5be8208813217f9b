/*
 * Builds the lists of ad units that the multi-unit ads rotate through, and the table that ties
 * remote keys to config fields. The three list getters differ only in what they pass to Merged.
 */
#include "sdk/ads/applovin/ApplovinMediationServiceConfig.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {
namespace {

using Ids = ApplovinMediationServiceConfig::Ids;

// Keeps the order of first appearance: a start of {F}, further units {B, C, B} and default C give
// {F, B, C}. The order matters, since the multi-unit ads select the first unit at the start and
// settle ties by position.
Ids Merged(Ids ids, const Ids& further, const std::string& defaultId) {
  for (const std::string& id : further) AddUnique(ids, id);
  AddUnique(ids, defaultId);
  return ids;
}

}  // namespace

// Each entry pairs a remote key with the address of a field, so the config object must stay where
// it is while the table is in use. A key can differ from its field's name, as the last two do.
std::vector<RemoteSettingAttribute> ApplovinMediationServiceConfig::RemoteSettings() const {
  return {
      {"androidFastBanner", &androidFastBanner},
      {"androidFastBannerTimeoutEnabled", &androidFastBannerTimeoutEnabled},
      {"androidFastBannerTimeout", &androidFastBannerTimeout},
      {"androidBannerRevenueOptimization", &androidBannerRevenueOptimization},
      {"androidInterstitialOptimization", &_androidInterstitialOptimization},
      {"androidRewardedVideoOptimization", &_androidRewardedVideoOptimization},
      {"iosFastBanner", &iosFastBanner},
      {"iosFastBannerTimeoutEnabled", &iosFastBannerTimeoutEnabled},
      {"iosFastBannerTimeout", &iosFastBannerTimeout},
      {"iosBannerRevenueOptimization", &iosBannerRevenueOptimization},
      {"iosInterstitialOptimization", &_iosInterstitialOptimization},
      {"iosRewardedVideoOptimization", &_iosRewardedVideoOptimization},
      {"bannerInitialPollDelay", &bannerInitialPollDelay},
      {"bannerRevenuePollInterval", &bannerRevenuePollInterval},
      {"bannerForceSwitchInterval", &bannerForceSwitchInterval},
      {"adForceSwitchInterval", &adForceSwitchInterval},
      {"adaptiveBannerEnabled", &AdaptiveBanner},
      {"setAdjustIdAsApplovinUserId", &SetAdjustIdAsUserId},
  };
}

// BusinessBannerAd also searches this list to decide whether the fast banner must be kept after
// another banner takes over.
Ids ApplovinMediationServiceConfig::BannerAdUnitIds() const {
  return Merged(UseFastBanner() ? Ids{FastBannerId()} : Ids{}, androidBannerAdUnitIds, BannerID());
}

Ids ApplovinMediationServiceConfig::InterstitialAdUnitIds() const {
  return Merged({}, _androidInterstitialAdUnitIds, InterstitialID());
}

Ids ApplovinMediationServiceConfig::RewardedVideoAdUnitIds() const {
  return Merged({}, _androidRewardedVideoAdUnitIds, RewardedVideoID());
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
