#pragma once

#include "sdk/ads/applovin/SdkUnit.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// One full-screen ad unit of the SDK. Whether it is loaded is the SDK's to say, and it never retries.
class FullScreenUnit : public IAdFullScreen, public SdkUnit {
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
  /// The first step of a Load, which ends there on true.
  virtual bool HoldsLoadBack() { return false; }
  void OnCallback(const MaxCallback& callback) override;
  void TraceOperation(std::string_view text) const;

  const Traits& _traits;
  bool _isLoading = false;
  bool _isShowing = false;
  bool _watched = false;  ///< A reward has been reported since the last Show.
};

/// A full-screen unit whose loads the fast banner can hold back.
class GatedFullScreenUnit : public FullScreenUnit, public LoadGate {
 protected:
  GatedFullScreenUnit(const Traits& traits, std::string_view ownId);

 private:
  bool HoldsLoadBack() override { return LoadGate::HoldsLoadBack(); }
};

struct UnitInterstitialAd : GatedFullScreenUnit {
  explicit UnitInterstitialAd(std::string_view adUnitId) : GatedFullScreenUnit(kInterstitial, adUnitId) {}
};

struct UnitRewardedVideoAd : GatedFullScreenUnit {
  explicit UnitRewardedVideoAd(std::string_view adUnitId) : GatedFullScreenUnit(kRewardedVideo, adUnitId) {}
};

/// The configuration's app-open unit. It has no load block.
struct AppOpenAd : FullScreenUnit {
  AppOpenAd() : FullScreenUnit(kAppOpen, {}) {}
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
