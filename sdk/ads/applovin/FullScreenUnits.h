#pragma once

#include "sdk/ads/applovin/SdkUnit.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// One full-screen ad unit of the SDK. Whether it is loaded is the SDK's to say, and it never retries.
class FullScreenUnit : public IAdFullScreen, public SdkUnit, public LoadGate {
 public:
  bool Enabled() const override { return !AdUnitId().empty(); }
  bool IsLoaded() const override;
  bool IsLoading() const override { return _isLoading; }
  bool IsShowing() const override { return _isShowing; }

  void Initialize() override { SubscribeOnce(); }
  void Load() override;
  void Show(const std::string& adTag) override;

  /// Local time. Only an interstitial keeps it.
  std::optional<DateTime> LastShown;

 protected:
  struct Traits;
  static const Traits kInterstitial, kRewardedVideo, kAppOpen;

  FullScreenUnit(const Traits& traits, std::string_view ownId);

 private:
  void OnCallback(const MaxCallback& callback) override;
  void TraceOperation(std::string_view text) const;

  const Traits& _traits;
  bool _isLoading = false;
  bool _isShowing = false;
  bool _watched = false;  ///< A reward has been reported since the last Show.
};

struct UnitInterstitialAd : FullScreenUnit {
  explicit UnitInterstitialAd(std::string_view adUnitId) : FullScreenUnit(kInterstitial, adUnitId) {}
};

struct UnitRewardedVideoAd : FullScreenUnit {
  explicit UnitRewardedVideoAd(std::string_view adUnitId) : FullScreenUnit(kRewardedVideo, adUnitId) {}
};

/// The configuration's app-open unit.
struct AppOpenAd : FullScreenUnit {
  AppOpenAd() : FullScreenUnit(kAppOpen, {}) {}
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
