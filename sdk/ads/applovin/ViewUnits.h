#pragma once

#include "sdk/ads/applovin/SdkUnit.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// One banner or rectangle of the SDK. The SDK refreshes it by itself, so one Load brings many loaded callbacks.
class ViewUnit : public IAdPartialScreen, public SdkUnit, public LoadGate {
 public:
  bool Enabled() const override { return !AdUnitId().empty(); }
  bool IsLoaded() const override { return _isLoaded; }
  bool IsLoading() const override { return _isLoading; }
  bool IsShowing() const override { return _isShowing; }
  bool IsDestroyed() const override { return _isDestroyed; }

  void Initialize() override;
  void Load() override;
  /// Counts as showing at once, loaded or not.
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  /// Ends its use, but not its life.
  void Dispose();

 protected:
  struct Traits;
  static const Traits kUnitBanner, kDefaultBanner, kMrec;

  ViewUnit(const Traits& traits, std::string_view ownId);

 private:
  void OnCallback(const MaxCallback& callback) override;
  void LogArrival(const MaxCallback& callback) const;
  void CreateView();
  void MarkLoading();
  void TraceOperation(std::string_view text) const;
  bool IsUnitBanner() const { return &_traits == &kUnitBanner; }

  const Traits& _traits;
  bool _isLoaded = false;
  bool _isLoading = false;
  bool _isShowing = false;
  bool _isDestroyed = true;
};

struct UnitBannerAd : ViewUnit {
  explicit UnitBannerAd(std::string_view bannerUnitId) : ViewUnit(kUnitBanner, bannerUnitId) {}
  bool Enabled() const override { return true; }
};

/// The configuration's default banner.
struct BannerAd : ViewUnit {
  BannerAd() : ViewUnit(kDefaultBanner, {}) {}
};

/// The configuration's medium rectangle.
struct MrecAd : ViewUnit {
  MrecAd() : ViewUnit(kMrec, {}) {}
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
