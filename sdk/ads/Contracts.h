#pragma once

#include "sdk/core/Module.h"

// What stands between the ad module and a mediation service. Every event here is raised on the main thread.
namespace OrvalleGames::ZorrinModule {

enum class AdOpError : int32_t { Unspecified, Load, Display };
ENUM_NAMES(AdOpError, Unspecified, Load, Display);

/// What is known about one load.
struct AdDTO {
  AdDTO();
  /// Seconds.
  double LoadingDuration() const { return (EndLoadingTime - StartLoadingTime).TotalSeconds(); }

  std::string Id;
  std::string Format;
  std::string Tag;  ///< The placement at the time of the load, not the one given to Show.
  std::string MediationSource;
  std::string Source;  ///< The network that served the ad.
  std::string CreativeId;
  std::string Country;
  DateTime StartLoadingTime;
  DateTime EndLoadingTime;
  int64_t WaterfallLatency = 0;  ///< Milliseconds.
  std::string NetworkPlacement;
  std::string RawData;
};

struct AdErrorDTO {
  std::string Reason;
  AdOpError OpType = AdOpError::Unspecified;
};

/// The revenue of one paid impression.
struct AdRevenueDTO {
  /// US cents for a thousand impressions. Multiplying by 1e5 at once would leave 0.29 just short of 29000.
  double Ecpm() const { return Revenue * 1000 * 100; }
  double EcpmInDollar() const { return Ecpm() / 100; }

  double Revenue = 0;  ///< US dollars.
};

// An ad object shares its records with its listeners, and writes into them until its next load.
using AdRecord = std::shared_ptr<AdDTO>;
using AdErrorRecord = std::shared_ptr<AdErrorDTO>;
using AdRevenueRecord = std::shared_ptr<AdRevenueDTO>;

/// An ad of a mediation service, or a format as the game sees it.
class IAd : public Listener {
 public:
  virtual bool Enabled() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsShowing() const = 0;

  /// Called by the owner before anything else.
  virtual void Initialize() = 0;
  /// Starts a load unless an ad is loaded or loading.
  virtual void Load() = 0;
  /// The tag names the placement, and may be empty.
  virtual void Show(const std::string& adTag) = 0;

  Event<> FailedToLoad;
  Event<> Loaded;
  Event<> LoadedStatusChanged;  ///< A load has started or succeeded.
  Event<> Shown;
  Event<> Clicked;
  Event<AdRecord> AdDataObtained;
  Event<AdRecord, AdRevenueRecord> RevenueDataObtained;
  Event<AdRecord, AdErrorRecord> ErrorDataObtained;
};

/// An interstitial, a rewarded video or an app-open ad.
class IAdFullScreen : public IAd {
 public:
  Event<> FailedToShow;  ///< No Closed follows.
  Event<bool> Closed;    ///< False only for a rewarded video whose reward was not earned.
};

/// A banner or a medium rectangle, which stays on the screen beside the game.
class IAdPartialScreen : public IAd {
 public:
  virtual bool IsDestroyed() const = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  Event<> Hidden;
  Event<> Destroyed;
};

/// Raises an ad's events again on another, for as long as the subscriptions last.
void Forward(IAdFullScreen& from, IAdFullScreen& to, Subscriptions& subscriptions);
/// The same, but for clicks.
void ForwardAllButClicks(IAdPartialScreen& from, IAdPartialScreen& to, Subscriptions& subscriptions);

// A handler gives null while its service has no object for the format.
struct IBannerAdHandler {
  virtual ~IBannerAdHandler() = default;
  virtual IAdPartialScreen* Banner() const = 0;
};
struct IInterstitialAdHandler {
  virtual ~IInterstitialAdHandler() = default;
  virtual IAdFullScreen* Interstitial() const = 0;
};
struct IRewardedVideoAdHandler {
  virtual ~IRewardedVideoAdHandler() = default;
  virtual IAdFullScreen* RewardedVideo() const = 0;
};
struct IAppOpenAdHandler {
  virtual ~IAppOpenAdHandler() = default;
  virtual IAdFullScreen* AppOpen() const = 0;
};
struct IMrecAdHandler {
  virtual ~IMrecAdHandler() = default;
  virtual IAdPartialScreen* Mrec() const = 0;
};

/// Marks the configuration of a mediation service.
struct IMediationServiceConfig {};

/// A source of ads. It offers app-open ads and medium rectangles by being their handlers too.
class IMediationService : public virtual IStartable,
                          public IBannerAdHandler,
                          public IInterstitialAdHandler,
                          public IRewardedVideoAdHandler {
 public:
  /// Opens the SDK's own debugging screen.
  virtual void OpenDebugMenu() = 0;
};

}  // namespace OrvalleGames::ZorrinModule
