#pragma once

#include "sdk/ads/Zorrin.h"
#include "sdk/ads/applovin/ApplovinMediationServiceConfig.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

/// Starts the mediation SDK once consent is settled, and owns its five ad objects.
class ApplovinMediationService : public Service<ApplovinMediationService, Zorrin>,
                                 public IMediationService,
                                 public IAppOpenAdHandler,
                                 public IMrecAdHandler {
 public:
  using Startable::Initialize;

  ApplovinMediationService();

  static void Inject();
  /// Blank, and so without a key, when the asset is missing.
  ApplovinMediationServiceConfig& ServiceConfig();

  // The first three are null until the SDK has reported.
  IAdPartialScreen* Banner() const override { return _banner.get(); }
  IAdFullScreen* Interstitial() const override { return _interstitial.get(); }
  IAdFullScreen* RewardedVideo() const override { return _rewardedVideo.get(); }
  IAdFullScreen* AppOpen() const override { return _appOpen.get(); }
  IAdPartialScreen* Mrec() const override { return _mrec.get(); }

  void OpenDebugMenu() override;
  /// This SDK has no such switch.
  void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}

 private:
  void Initialize(ResultCallback setResult) override;
  void SetUserId();
  void OnSdkInitializedEvent(const MaxConfiguration& configuration);
  void ConfigureSdk();
  void CreateAds();

  ResultCallback _initEvent;
  ApplovinMediationServiceConfig* _serviceConfig = nullptr;
  std::unique_ptr<IAdFullScreen> _appOpen;
  std::unique_ptr<IAdPartialScreen> _mrec;
  std::unique_ptr<IAdPartialScreen> _banner;
  std::unique_ptr<IAdFullScreen> _interstitial;
  std::unique_ptr<IAdFullScreen> _rewardedVideo;
};

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
