/*
 * Starts the ad module and steers its formats as the inventory and the connection change. Start-up
 * runs in a chain: wait for Galvoy, wait for Ostrel, start the mediation service, then report the
 * result and start the formats. A service must have registered before Initialize runs, or start-up
 * fails at once. From then on events drive everything: inventory changes set the no-ads flag that
 * the formats consult, a returning connection reloads what is missing, and the save event writes
 * the store.
 */
#include "sdk/ads/Zorrin.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "sdk/ads/ZorrinDebugger.h"
#include "sdk/core/Managers.h"
#include "sdk/core/store/StoredEntry.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::ZorrinModule {
namespace {

using GalvoyModule::Galvoy;
using OstrelModule::Ostrel;

constexpr const char* kFirstSessionKey = "FirstSession";
constexpr const char* kCumulativeRevenueKey = "CumulativeRevenue";

// Dereferences the service, so it may be called only after one has registered.
std::string ServiceName() { return ShortName(typeid(*Zorrin::Service())); }

bool OwnsNoAdsItem() {
  // A configuration without a no-ads item counts as not owned.
  const auto& item = Zorrin::Config()->NoAdsItem();
  return item && Ostrel::HasItem(item->id);
}

}  // namespace

void Zorrin::Inject() {
  Instance().InitializeDebugger<ZorrinDebugger>();
  // Registered before the module starts, as Initialize waits for Galvoy before it goes on to use
  // the configuration.
  Galvoy::RegisterConfig(Config());
  Instance().AutoInitialize();
}

void Zorrin::RegisterService(IMediationService& service) {
  if (!Service()) Instance()._service = &service;
  Instance().logger().Debug("Registering Service: " + ServiceName());
}

void Zorrin::OpenDebugMenu() {
  if (Service()) Service()->OpenDebugMenu();
}

Kobbin& Zorrin::Store() {
  std::unique_ptr<Kobbin>& store = Instance()._store;
  // Opened at the first use, so callers need not wait for the module to start.
  if (!store) store = Kobbin::Preferences(kStoreId);
  return *store;
}

std::vector<KobbinModule::StoredEntry> Zorrin::StoredEntries() {
  std::vector<KobbinModule::StoredEntry> entries{KobbinModule::Stored<bool>(kFirstSessionKey),
                                                 KobbinModule::Stored<double>(kCumulativeRevenueKey)};
  // The capped formats name their own keys, so a new one shows up here once StoreKeys lists it.
  for (const std::string& key : CappedAd::StoreKeys()) entries.push_back(KobbinModule::Stored<DateTime>(key));
  return entries;
}

bool Zorrin::FirstSession() { return Store().Get(kFirstSessionKey, true); }

double Zorrin::CumulativeRevenue() { return Store().Get(kCumulativeRevenueKey, 0.0); }

void Zorrin::SetCumulativeRevenue(double dollars) { Store().Set(kCumulativeRevenueKey, dollars); }

void Zorrin::Initialize(ResultCallback setResult) {
  _setResultCallback = std::move(setResult);
  if (!_service) {
    _setResultCallback(InitializationResult::FailedToInitialize);
    return logger().Error("There isn't any zorrin service registered. Please import a zorrin service");
  }
  // Galvoy comes first because the tester list and the caps are read from the configuration, and
  // Ostrel next because OnServiceResult asks the inventory about the no-ads item.
  WaitFor(Galvoy::Instance(), [this] {
    WaitFor(Ostrel::Instance(), [this] {
      Guarded(this, [this] { CheckTestDevice(); });
      StartService();
    });
  });
}

void Zorrin::CheckTestDevice() {
  // The answer may come on another thread, so the tester list is copied into the callback and the
  // log line is sent to the main thread. The flag is only ever raised, as an empty or unlisted id
  // leaves it alone.
  AdIdUtility::FetchAndDo([this, testers = Config()->TestDeviceIds](const std::string& id) {
    const bool isTester = !id.empty() && Contains(testers, id);
    if (isTester) _isTesterDevice = true;
    const char* verdict = isTester ? "Ad ID is in the testers list." : "Ad ID isn't in the testers list.";
    // The text points to a string literal, so it is still valid when the queued call runs.
    MainThreadDispatcher::Enqueue([this, text = id.empty() ? "Ad ID is invalid." : verdict] { logger().Debug(text); });
  });
}

void Zorrin::StartService() {
  logger().Debug("Initializing Service: " + ServiceName());
  // Connection changes can arrive from here on, before the service is up; OnReachabilityChanged
  // checks Ready for that reason.
  Listen(InternetConnectionManager::NetworkReachabilityChanged(), &Zorrin::OnReachabilityChanged);
  _service->Initialize();
  _service->WhenReady(Bind(this, &Zorrin::OnServiceResult));
}

void Zorrin::OnServiceResult(InitializationResult result) {
  if (result == InitializationResult::FailedToInitialize) {
    logger().Error(ServiceName() + " Service initialization failed.");
    // A service that answers after its time limit still brings the ads, as a late start.
    AcceptLateResult();
    // A late success enters this method again as Initialized and takes the normal path below, so
    // the listeners and formats are set up only then.
    _service->WhenInitialized(Bind(this, [this] { OnServiceResult(InitializationResult::Initialized); }));
    return _setResultCallback(result);
  }
  // Read before the formats start, because Enabled consults it and a format that is disabled at
  // that point is not connected.
  _noAds = OwnsNoAdsItem();
  Listen(Ostrel::ItemAdded(), &Zorrin::OnItemAdded);
  Listen(Ostrel::ItemRemoved(), &Zorrin::OnItemRemoved);
  logger().Debug("NoAds Status: {0}", BoolText(_noAds));
  Listen(GlobalEventsManager::Save(), &Zorrin::OnSave);

  // The formats are enabled only once the module is ready.
  _setResultCallback(result);
  StartFormats();
}

void Zorrin::StartFormats() {
  logger().Debug("Initializing ads...");
  // All five are connected before the first load below, so no event of an early load is missed.
  for (IAd* ad : std::initializer_list<IAd*>{&_banner, &_interstitial, &_rewardedVideo, &_appOpen, &_mrec}) {
    ad->Initialize();
  }
  const ZorrinConfig& config = *Config();
  if (config.RewardedVideoInterstitialCap > 0) Listen(_rewardedVideo.Closed, &Zorrin::OnRewardedVideoClosed);

  // A generic lambda, since it needs the format member, which IAd lacks.
  const auto autoLoad = [this](auto& ad, bool isWanted, std::string_view noun) {
    if (!isWanted) return;
    logger().Debug("AutoLoad{0}AfterInit is enabled. Loading {1} automatically.", SettingsName(ad.format), noun);
    ad.Load();
  };
  if (!_noAds) {
    autoLoad(_banner, config.AutoLoadBannerAfterInit, "banner");
    autoLoad(_interstitial, config.AutoLoadInterstitialAfterInit, "interstitial");
    autoLoad(_appOpen, config.AutoLoadAppOpenAfterInit, "app open");
  }
  autoLoad(_rewardedVideo, config.AutoLoadRewardedVideoAfterInit, "rewarded video");
}

void Zorrin::OnSave() {
  // The store is saved whole, so cumulative revenue set since the last save goes with it.
  Store().Set(kFirstSessionKey, false);
  Store().Save();
}

void Zorrin::OnItemAdded(const std::string& itemId, int /*quantity*/) {
  const auto& item = Config()->NoAdsItem();
  if (_noAds || !item || itemId.empty() || itemId != item->id) return;
  // The flag must still be false here: Hide refuses a format that is not enabled, and the banner
  // is not enabled once _noAds is set. Destroy does not ask.
  _banner.Hide();
  _banner.Destroy();
  _mrec.Destroy();
  _noAds = true;
  logger().Debug("NoAds: {0}", BoolText(_noAds));
}

void Zorrin::OnItemRemoved() {
  // Asks the inventory again, since the event may concern another item.
  _noAds = OwnsNoAdsItem();
  logger().Debug("NoAds: {0}", BoolText(_noAds));
}

// The counterpart of OnFailedToLoad, which starts no retry while offline: loads that failed then
// are made up for here.
void Zorrin::OnReachabilityChanged() {
  const bool isOnline = InternetConnectionManager::IsOnline();
  logger().Debug("Game is {0}", isOnline ? "ONLINE" : "OFFLINE");
  if (!isOnline || !_service->Ready()) return;

  const auto reload = [this](IAd& ad, std::string_view noun) {
    // A banner stays on show after a failed refresh.
    if (ad.IsLoaded() || (ad.IsShowing() && &ad != &_banner)) return;
    logger().Debug("Reloading {0} after being online", noun);
    ad.Load();
  };
  if (!_noAds) {
    reload(_banner, "banner");
    reload(_interstitial, "interstitial");
    reload(_appOpen, "app open");
    reload(_mrec, "mrec");
  }
  reload(_rewardedVideo, "rewarded video");
}

// Runs whether or not the reward was earned. HoldBackFor keeps a longer wait: with 50 seconds
// left, a cap of 30 changes nothing.
void Zorrin::OnRewardedVideoClosed() { _interstitial.HoldBackFor(Config()->RewardedVideoInterstitialCap); }

}  // namespace OrvalleGames::ZorrinModule
