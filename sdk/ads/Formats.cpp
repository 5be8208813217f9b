/*
 * Puts a layer of gating, retries and reporting between the game and the ad objects of the
 * mediation service. A facade keeps no service object but looks it up by format at each use, and
 * null means that there is none yet. Initialize subscribes to that object's events, and control
 * then comes back through them: failures start retries, full-screen ads hide the banner and bring
 * it back, and capped formats move their next show time. Settings and saved times come from
 * Zorrin, which must have its configuration and store at hand before these methods run.
 */
#include "sdk/ads/Formats.h"

#include <algorithm>

#include "platform/Device.h"
#include "sdk/ads/Zorrin.h"
#include "sdk/ads/ZorrinUtility.h"
#include "sdk/core/Managers.h"

namespace OrvalleGames::ZorrinModule {
namespace {

// Caps the retry wait at 1 << 6, which is 64 seconds.
constexpr int kMostDoublings = 6;
// Indexed by the value of AdFormat, so the order must follow that enum.
constexpr const char* kSubjects[] = {"Banner", "Interstitial", "Rewarded Video", "App open", "Mrec"};

Logger& logger() { return Zorrin::Instance().logger(); }
const ZorrinConfig& Config() { return *Zorrin::Config(); }

// The cast gives null both when no service has registered and when the service does not offer this
// format, so one test covers the two cases.
template <class Handler, class Ad>
IAd* AdOf(Ad* (Handler::*getter)() const) {
  const auto* handler = dynamic_cast<const Handler*>(Zorrin::Service());
  return handler ? (handler->*getter)() : nullptr;
}

IAd* ServiceAdOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return AdOf(&IBannerAdHandler::Banner);
    case AdFormat::Interstitial:
      return AdOf(&IInterstitialAdHandler::Interstitial);
    case AdFormat::Rewarded:
      return AdOf(&IRewardedVideoAdHandler::RewardedVideo);
    case AdFormat::AppOpen:
      return AdOf(&IAppOpenAdHandler::AppOpen);
    case AdFormat::Mrec:
      return AdOf(&IMrecAdHandler::Mrec);
  }
  return nullptr;
}

}  // namespace

template <class Contract>
Contract* AdFacade<Contract>::ServiceAd() const {
  // This downcast is sound only while the format matches the contract: Banner and Mrec go with
  // IAdPartialScreen, the other three with IAdFullScreen.
  return static_cast<Contract*>(ServiceAdOf(format));
}

template <class Contract>
bool AdFacade<Contract>::Enabled() const {
  // The no-ads item is asked about first, so its owner gets false here whatever state the service
  // is in; rewarded videos go on to the checks below.
  if (Zorrin::NoAds() && format != AdFormat::Rewarded) return false;
  return Zorrin::Instance().Ready() && ServiceAd() && ServiceAd()->Enabled();
}

template <class Contract>
bool AdFacade<Contract>::Refuses(bool holds, std::string_view state) const {
  if (holds) logger().Info("{0} is {1}", kSubjects[static_cast<int>(format)], state);
  return holds;
}

template <class Contract>
void AdFacade<Contract>::Initialize() {
  // Enabled has already found a service object, so the dereference cannot meet null.
  if (!Refuses(!Enabled(), "disabled")) Connect(*ServiceAd());
}

template <class Contract>
void AdFacade<Contract>::Load() {
  // The order matters: once the first check has passed, ServiceAd is known to exist for the call
  // below.
  if (Refuses(!Enabled(), "disabled") || Refuses(IsLoaded(), "already loaded")) return;
  ServiceAd()->Load();
}

template <class Contract>
void AdFacade<Contract>::Show(const std::string& adTag) {
  if (!RefusesShow()) ServiceAd()->Show(adTag);
}

// Overrides call this one first and then add the events of their own contract. It should run once
// per service object, as each run subscribes again.
template <class Contract>
void AdFacade<Contract>::Connect(Contract& ad) {
  // These point to virtual methods, so an override such as BannerAd::OnLoaded is the one that
  // runs.
  this->Listen(ad.Loaded, &AdFacade::OnLoaded);
  this->Listen(ad.FailedToLoad, &AdFacade::OnFailedToLoad);
  this->Listen(ad.Shown, &AdFacade::OnShown);
  this->Listen(ad.Clicked, [this] { this->Clicked.Raise(); });
  this->Listen(ad.LoadedStatusChanged, [this] { this->LoadedStatusChanged.Raise(); });
  // The game's listeners hear of the record before it is reported, here and in the two handlers
  // below.
  this->Listen(ad.AdDataObtained, [this](const AdRecord& data) {
    this->AdDataObtained.Raise(data);
    ZorrinUtility::SendAdDataToFirebase(*data);
  });
  this->Listen(ad.ErrorDataObtained, [this](const AdRecord& data, const AdErrorRecord& error) {
    this->ErrorDataObtained.Raise(data, error);
    ZorrinUtility::SendAdErrorDataToFirebase(*data, *error);
  });
  this->Listen(ad.RevenueDataObtained, [this](const AdRecord& data, const AdRevenueRecord& revenue) {
    this->RevenueDataObtained.Raise(data, revenue);
    ZorrinUtility::ProcessAndSendRevenueData(*data, *revenue, Config().ListsOf(format));
  });
}

template <class Contract>
void AdFacade<Contract>::OnLoaded() {
  // Listeners run before the reset, so they can still read how many loads failed before this one.
  this->Loaded.Raise();
  RetryAttempt = 0;
}

template <class Contract>
void AdFacade<Contract>::OnFailedToLoad() {
  this->FailedToLoad.Raise();
  // The module loads again when the connection returns.
  if (!InternetConnectionManager::IsOnline()) return;
  // A failure during a wait still counts, although it starts no second timer, so the next wait can
  // skip a step.
  ++RetryAttempt;
  // Several units, or a banner's refreshes, can fail during one wait.
  if (_retry.IsRunning()) return;
  // The first failure waits 1 << 1 = 2 seconds, the third 8, and the sixth and all later ones 64.
  const int seconds = 1 << std::min(RetryAttempt, kMostDoublings);
  logger().Debug("Retrying to load {0}Ad in {1} seconds", SettingsName(format), seconds);
  _retry = After(RealSeconds(static_cast<float>(seconds)), this, [this] {
    // Cleared before Load, so that a failure raised inside that call finds no running wait and can
    // start the next one.
    _retry = {};
    Load();
  });
}

// The header declares these two as extern templates, so this is where their code is made. A facade
// over another contract needs a line here too.
template class AdFacade<IAdFullScreen>;
template class AdFacade<IAdPartialScreen>;

void FullScreenAd::Connect(IAdFullScreen& ad) {
  AdFacade::Connect(ad);
  Listen(ad.FailedToShow, &FullScreenAd::OnFailedToShow);
  Listen(ad.Closed, &FullScreenAd::OnClosed);
}

void FullScreenAd::OnShown() {
  Shown.Raise();
  // Noted before the banner is hidden, since afterwards IsShowing could no longer tell whether
  // there is one to bring back.
  WillHideBannerOnShown = Zorrin::Banner().IsShowing();
  if (WillHideBannerOnShown) Zorrin::Banner().Hide();
}

void FullScreenAd::RestoreBanner() const {
  // AppOpenAd overrides OnShown without setting the flag, so for it this does nothing.
  if (WillHideBannerOnShown) Zorrin::Banner().Show({});
}

// What sets one capped format apart from another. The members point into ZorrinConfig instead of
// holding values, so the configuration is read afresh at each use and later changes to it count.
struct CappedAd::Rules {
  const char* storeKey;
  const char* noun;  ///< In log lines.
  int ZorrinConfig::*firstCap;
  int ZorrinConfig::*cap;
  bool ZorrinConfig::*autoLoadAfterClose;
  int ZorrinConfig::*otherCap = nullptr;  ///< One that another format sets: a rewarded video's on the interstitial.

  // The furthest ahead that a saved time can rightly lie. With caps of 30 and 60 and another
  // format's of 90 this gives 90; without otherCap it gives 60.
  int LongestCap(const ZorrinConfig& config) const {
    return std::max({config.*firstCap, config.*cap, otherCap ? config.*otherCap : 0});
  }
};

CappedAd::CappedAd(AdFormat adFormat, const Rules& rules)
    : FullScreenAd(adFormat), _rules(rules), _nextShowTime(Engine::SavedWait::Zone::Utc, [this] {
        Zorrin::Store().Set(_rules.storeKey, _nextShowTime.End());
        Zorrin::Store().Save();
      }) {}

// Only ever moves the time later. With 20 seconds left, a call for 30 leaves 30, while a call for
// 10 changes nothing.
void CappedAd::HoldBackFor(int seconds) {
  const DateTime earliest = _nextShowTime.Now() + TimeSpan::FromSeconds(seconds);
  if (earliest > NextShowTime()) SetNextShowTime(earliest);
}

std::string CappedAd::NextShowTimeText() const {
  return Platform::FormatDate(_nextShowTime.EndOnCalendar(), "%m/%d/%Y %H:%M:%S");
}

void CappedAd::Initialize() {
  // The clock may have been set back while the game was closed.
  _nextShowTime.Load(Zorrin::Store().Get(_rules.storeKey, _nextShowTime.Now()),
                     TimeSpan::FromSeconds(_rules.LongestCap(Config())));
  FullScreenAd::Initialize();
}

void CappedAd::Connect(IAdFullScreen& ad) {
  FullScreenAd::Connect(ad);
  // The first run's cap holds at each start until the first save event, which a kill never reaches: a later end that
  // an ad set in a run before this one, and its store kept, stays.
  if (Zorrin::FirstSession()) HoldBackFor(Config().*_rules.firstCap);
  LogNextShowTime();
}

void CappedAd::OnFailedToShow() {
  FailedToShow.Raise();
  // InterstitialAd::Show also comes here during a cool-down. Returning now avoids a load that the
  // failed show did not call for.
  if (IsCapped()) return logger().Error("Can't show {0}. Wait {1} seconds...", _rules.noun, Cooldown());
  if (Config().*_rules.autoLoadAfterClose) Load();
}

void CappedAd::OnClosed(bool) {
  if (Config().*_rules.autoLoadAfterClose) {
    // Started before Closed is raised, so a listener that asks IsCapped there already sees the new
    // wait.
    _nextShowTime.Start(TimeSpan::FromSeconds(Config().*_rules.cap));
    LogNextShowTime();
  }
  RestoreBanner();
  // Capped formats have no reward to miss, so the argument that came in is dropped and listeners
  // get true.
  Closed.Raise(true);
  if (!(Config().*_rules.autoLoadAfterClose)) return;
  logger().Debug("AutoLoad{0}AfterClose is enabled. Loading {1} automatically.", SettingsName(format), _rules.noun);
  Load();
}

void CappedAd::LogNextShowTime() const { logger().Debug("{0} is {1}", _rules.storeKey, NextShowTimeText()); }

const CappedAd::Rules CappedAd::kInterstitialRules{"InterstitialAdNextShowTime",
                                                   "interstitial",
                                                   &ZorrinConfig::FirstInterstitialShowCap,
                                                   &ZorrinConfig::InterstitialShowCap,
                                                   &ZorrinConfig::AutoLoadInterstitialAfterClose,
                                                   &ZorrinConfig::RewardedVideoInterstitialCap};
// No other format sets this one's wait, so otherCap stays null and LongestCap counts it as 0.
const CappedAd::Rules CappedAd::kAppOpenRules{"AppOpenAdNextShowTime", "open ads", &ZorrinConfig::FirstAppOpenShowCap,
                                              &ZorrinConfig::AppOpenShowCap, &ZorrinConfig::AutoLoadAppOpenAfterClose};

std::vector<std::string> CappedAd::StoreKeys() { return {kInterstitialRules.storeKey, kAppOpenRules.storeKey}; }

void InterstitialAd::Show(const std::string& adTag) {
  // A refusal is only logged and raises nothing, while a cool-down is answered with FailedToShow.
  if (RefusesShow()) return;
  if (IsCapped()) return OnFailedToShow();
  ServiceAd()->Show(adTag);
}

void RewardedVideoAd::Show(Action onSuccessCallback, Action onFailCallback, const std::string& adTag) {
  // Stored before the service is asked, so that an answer raised inside Show still finds them. A
  // request still open loses its callbacks here without their being run.
  _onWatched = std::move(onSuccessCallback);
  _onAborted = std::move(onFailCallback);
  if (ServiceAd()) ServiceAd()->Show(adTag);
}

void RewardedVideoAd::OnFailedToShow() {
  EndRequest(false);
  FailedToShow.Raise();
  Reload();
}

void RewardedVideoAd::OnClosed(bool wasWatched) {
  EndRequest(wasWatched);
  RestoreBanner();
  Closed.Raise(wasWatched);
  Reload();
}

// Settles the open request. Both callbacks are moved out first: the one that does not apply is
// dropped, and a request made by the other keeps its own. An empty callback is skipped.
void RewardedVideoAd::EndRequest(bool wasWatched) {
  // The callback may make the next request.
  const Action onWatched = std::exchange(_onWatched, {});
  const Action onAborted = std::exchange(_onAborted, {});
  if (const Action& callback = wasWatched ? onWatched : onAborted) Guarded(this, callback);
}

void RewardedVideoAd::Reload() {
  if (!Config().AutoLoadRewardedVideoAfterClose) return;
  logger().Debug("AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.");
  Load();
}

void PartialScreenAd::Connect(IAdPartialScreen& ad) {
  AdFacade::Connect(ad);
  Listen(ad.Hidden, [this] { Hidden.Raise(); });
  Listen(ad.Destroyed, [this] { Destroyed.Raise(); });
}

void PartialScreenAd::Hide() {
  if (Refuses(!Enabled(), "disabled") || Refuses(!IsShowing(), "already hidden")) return;
  ServiceAd()->Hide();
}

void PartialScreenAd::Destroy() {
  // Enabled is not asked, so a banner can still be taken down once the no-ads item is owned.
  // IsDestroyed gives false without a service object, hence the second test.
  if (!Refuses(IsDestroyed(), "already destroyed") && ServiceAd()) ServiceAd()->Destroy();
}

void BannerAd::OnLoaded() {
  PartialScreenAd::OnLoaded();
  // Show has its own check, so a refresh that loads while the banner is up is only logged as
  // already showing.
  if (Config().AutoShowBannerAfterLoad) Show({});
}

}  // namespace OrvalleGames::ZorrinModule
