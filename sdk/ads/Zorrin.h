#pragma once

#include <atomic>

#include "sdk/ads/Formats.h"
#include "sdk/ads/ZorrinConfig.h"

namespace OrvalleGames::ZorrinModule {

/// The ad module, and the game's one way to ads. It starts the mediation service, loads the formats, and follows the
/// no-ads item and the connection.
class Zorrin : public Module<Zorrin, ZorrinConfig> {
 public:
  /// The id of the store that it keeps in the preferences.
  static constexpr const char* kStoreId = "Zorrin";
  /// The entries that the ads read in it.
  static std::vector<KobbinModule::StoredEntry> StoredEntries();
  using Startable::Initialize;

  static void Inject();
  /// The first one stays.
  static void RegisterService(IMediationService& service);
  /// Null until one has registered.
  static IMediationService* Service() { return Instance()._service; }
  static void OpenDebugMenu();

  static BannerAd& Banner() { return Instance()._banner; }
  static InterstitialAd& Interstitial() { return Instance()._interstitial; }
  static RewardedVideoAd& RewardedVideo() { return Instance()._rewardedVideo; }
  static AppOpenAd& AppOpen() { return Instance()._appOpen; }
  static MrecAd& Mrec() { return Instance()._mrec; }

  /// The player owns the no-ads item. False until the module has started.
  static bool NoAds() { return Instance()._noAds; }
  static bool IsTesterDevice() { return Instance()._isTesterDevice; }

  /// What is set in it reaches storage at the global save event.
  static Kobbin& Store();
  /// True until the first save event of an installation.
  static bool FirstSession();
  /// US dollars, from all formats since the installation.
  static double CumulativeRevenue();
  static void SetCumulativeRevenue(double dollars);

 private:
  void Initialize(ResultCallback setResult) override;
  void CheckTestDevice();
  void StartService();
  void OnServiceResult(InitializationResult result);
  void StartFormats();

  void OnSave();
  void OnItemAdded(const std::string& itemId, int quantity);
  void OnItemRemoved();
  void OnReachabilityChanged();
  void OnRewardedVideoClosed();

  ResultCallback _setResultCallback;
  BannerAd _banner;
  InterstitialAd _interstitial;
  RewardedVideoAd _rewardedVideo;
  AppOpenAd _appOpen;
  MrecAd _mrec;
  IMediationService* _service = nullptr;
  std::unique_ptr<Kobbin> _store;
  bool _noAds = false;
  std::atomic<bool> _isTesterDevice = false;  ///< Set on the attribution SDK's thread.

  REFLECT(Zorrin, Startable, PROPERTIES(NoAds, IsTesterDevice))
};

}  // namespace OrvalleGames::ZorrinModule
