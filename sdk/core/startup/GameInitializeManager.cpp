/*
 * Runs the start-up as a chain of callbacks while the game scene loads in the background, held
 * back from activation. Player data, consent and remote configuration follow one another; then
 * five modules start side by side with the analytics module, and the ad module follows analytics.
 * Each module's result is recorded and counted, and a failure does not stop the chain. LoadGame
 * lets the scene in after the ad module, while the polling routine LoadScene announces progress
 * and, once every step has been counted, raises the finish event and sends the collected timings.
 */
#include "sdk/core/startup/GameInitializeManager.h"

#include "engine/core/Text.h"
#include "engine/debug/DebugPanel.h"
#include "platform/Device.h"
#include "sdk/ads/Zorrin.h"
#include "sdk/backends/Accounts.h"
#include "sdk/core/Managers.h"
#include "sdk/core/inventory/Ostrel.h"
#include "sdk/core/startup/PlayerData.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/promo/Halvick.h"
#include "sdk/services/rating/Pellam.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::GameUtilities {
namespace {

using DataUsageConsent::DataUsageConsentManager;
using GalvoyModule::Galvoy;
using ThessikModule::Thessik;

constexpr const char* kName = "GameInitializeManager";

double SecondsSince(DateTime start) { return (TheDevice().UtcNow() - start).TotalSeconds(); }

/// Two to four numbers with dots between them.
std::optional<std::vector<int64_t>> ParseVersion(std::string_view text) {
  std::vector<int64_t> numbers;
  for (const std::string_view part : Split(text, '.')) {
    // Text that is no number becomes -1, so the next line rejects it together with negative
    // numbers.
    numbers.push_back(ParseInt(part).value_or(-1));
    if (numbers.back() < 0) return std::nullopt;
  }
  // "1.2.3" gives {1, 2, 3}; "7" has one part and "1.2.3.4.5" has five, so both give nothing.
  return numbers.size() >= 2 && numbers.size() <= 4 ? std::optional(numbers) : std::nullopt;
}

// Reached both when the SDK was already running and after a fresh Init. Any response but Yes
// switches advertiser tracking off.
void ReportAppActivation() {
  const bool hasConsent = DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes;
  Backend<IFacebook>().ActivateApp();
  Backend<IFacebook>().SetAdvertiserTrackingEnabled(hasConsent);
}

}  // namespace

void GameInitializeManager::Awake() {
  AsyncSingletonBehaviour::Awake();
  // The game scene is loaded in Single mode, and this object's routine and pending callbacks must
  // outlive the scene change.
  Scenes::KeepAcrossLoads(object());
}

// Takes the frame rate from the display: 59.94 Hz gives 60. The lower bound of 1 covers a device
// that reports a rate of 0.
void GameInitializeManager::Start() {
  // Rounds a half to the even neighbour. This alone sets the pace: the window never waits for the vertical sync.
  Runtime::Current().targetFrameRate = std::max(1, static_cast<int>(std::nearbyint(TheDevice().info.refreshRate)));
  After(RealSeconds(0.25f), this, [this] { Initialize(); });
}

void GameInitializeManager::OnApplicationQuit() {
  // Quitting before the store is open would otherwise log an error for the Set and another for the
  // Save. The flag is cleared here, at the end, so it keeps its value throughout the first
  // session. The explicit Save is needed because, without AutoSave, Set changes memory alone.
  if (PlayerDataManager::IsOpen()) {
    PlayerData::SetFirstSession(false);
    PlayerDataManager::Save();
  }
  AsyncSingletonBehaviour::OnApplicationQuit();
}

void GameInitializeManager::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  InitializationStarted.Raise();
  _totalInitializationStartTime = TheDevice().UtcNow();
  // Must exist before the next two calls: LoadScene reads its progress at once, and the module
  // chain ends in LoadGame, which dereferences it.
  _loadingSceneOperation =
      Scenes::BeginLoad(Scenes::AddressOf(GameConfig::Load().sceneId), Scenes::Mode::Single, false);
  StartRoutine(LoadScene());
  StartPlayerData();
}

// Does by hand what StartStep does for the other modules, because the version check has to run
// between the count and the next step.
void GameInitializeManager::StartPlayerData() {
  const DateTime start = TheDevice().UtcNow();
  PlayerDataManager::Instance().Initialize();
  PlayerDataManager::Instance().WhenReady(Bind(this, [this, start](InitializationResult result) {
    logger().Info("{0} initialized in {1} seconds.", "PlayerDataManager", SecondsSince(start));
    CountStep("PlayerDataManager", result, SecondsSince(start));
    // Needs the open store, hence its place after the result. The guard keeps an exception here
    // from cutting off StartConsent.
    Guarded(this, [this] { CheckIfNewVersionInstalled(); });
    StartConsent();
  }));
}

void GameInitializeManager::StartConsent() {
  StartStep(DataUsageConsentManager::Instance(), [this] { StartRemoteConfiguration(); });
}

void GameInitializeManager::StartRemoteConfiguration() {
  // Registered before the module starts, so that fetched values can reach the fields that
  // GameConfig::RemoteSettings points to.
  Galvoy::RegisterConfig(&GameConfig::Load());
  StartStep(Galvoy::Instance(), [this] { StartServices(); });
}

void GameInitializeManager::StartServices() {
  // These two call their SDKs directly, and a fault there must not end the chain.
  Guarded(this, [this] { CheckAdIdAndOpenDebugMenu(); });
  // Steps without a follow-up: nothing in the chain waits for them, yet their results count. The
  // scene may therefore be let in while one is still pending, whereas InitializationFinished waits
  // for them too.
  StartStep(PrivacyPolicyPopup::PrivacyPolicy::Instance());
  StartStep(OstrelModule::Ostrel::Instance());
  StartStep(PellamModule::Pellam::Instance());
  Guarded(this, [this] { InitializeFacebook(); });
  StartStep(NuvveyModule::Nuvvey::Instance());
  StartStep(HalvickModule::Halvick::Instance());
  StartStep(Thessik::Instance(), [this] { StartStep(ZorrinModule::Zorrin::Instance(), [this] { LoadGame(); }); });
}

void GameInitializeManager::LoadGame() {
  _loadingSceneOperation->allowActivation = true;
  _setResult(InitializationResult::Initialized);
  const double seconds = SecondsSince(_totalInitializationStartTime);
  logger().Info("{0} initialized. It took {1} seconds.", kName, seconds);
  // Recorded without CountStep, because the total is not a step: an eleventh count would push the
  // progress above 1. The entry is in the list before LoadScene sends it, since that needs the ad
  // module's count, and LoadGame follows this count in the same callback.
  AddStatsToInitializationDataList(kName, InitializationResult::Initialized, seconds);
}

// The module is captured by reference and must outlive its answer, which holds for the singletons
// passed here. The result is counted before `next` runs, and `next` runs whatever the result is.
void GameInitializeManager::StartStep(Startable& module, Action next) {
  module.Initialize();
  module.WhenReady(Bind(this, [this, &module, next](InitializationResult result) {
    CountStep(module.TypeName(), result, module.InitializationDuration());
    if (next) next();
  }));
}

void GameInitializeManager::CountStep(const std::string& name, InitializationResult result, double seconds) {
  AddStatsToInitializationDataList(name, result, seconds);
  ++_initializationProgress;
  AnnounceProgress();
}

void GameInitializeManager::AddStatsToInitializationDataList(const std::string& moduleName, InitializationResult result,
                                                             double seconds) {
  // For the whole start-up the keys are "GameInitializeManager_Duration" and
  // "GameInitializeManager_Result". A name that is recorded twice keeps the later values.
  _initializationDataList[moduleName + "_Duration"] = seconds;
  _initializationDataList[moduleName + "_Result"] = std::string(NameOf(result));
}

void GameInitializeManager::AnnounceProgress() const {
  // The scene contributes a fraction and each module a whole step: at 0.9 with three modules
  // counted this is 3.9 / 11, about 0.35. Ten modules are counted, so a loaded scene gives 11 / 11
  // = 1.
  InitializationProgressChanged.Raise((_sceneLoadingProgress + static_cast<float>(_initializationProgress)) /
                                      TotalSteps);
}

Routine GameInitializeManager::LoadScene() {
  const DateTime start = TheDevice().UtcNow();
  // The loop has no end of its own: it goes on announcing the scene's progress after the finish,
  // and isFinished keeps the finishing block to a single run.
  for (bool isFinished = false;;) {
    _sceneLoadingProgress = _loadingSceneOperation->progress;
    AnnounceProgress();
    // The 1 stands for the scene itself, so this needs ten counted modules: 10 + 1 >= 11. The
    // scene need not reach 1, merely 0.9.
    if (!isFinished && _sceneLoadingProgress >= 0.9f && _initializationProgress + 1 >= TotalSteps) {
      isFinished = true;
      InitializationFinished.Raise();
      logger().Info("Scene loading finished in {0} seconds", SecondsSince(start));
      // Includes the time spent waiting for the modules, not just the loading. It has to be stored
      // before the list is sent on the next line.
      _initializationDataList["LoadingScene"] = SecondsSince(start);
      SendInitializationAnalytics();
    }
    co_await RealSeconds(0.1f);
  }
}

void GameInitializeManager::SendInitializationAnalytics() const {
  auto* firebase = Thessik::Service<ThessikModule::IFirebaseAnalyticsService>();
  if (firebase) firebase->SendCustom("InitializationCompleted", _initializationDataList);
}

void GameInitializeManager::CheckIfNewVersionInstalled() {
  const auto recorded = ParseVersion(PlayerData::AppVersion());
  const auto running = ParseVersion(TheDevice().info.version);
  if (!recorded || !running) return;
  // Compares number by number, so 1.10.0 is newer than 1.9.3, which a comparison of texts would
  // get wrong. When one version begins with the other, the longer is newer: 1.2.0 beats 1.2. A
  // first run reads its own version as the recorded one and so is no update.
  GameUpdated = *running > *recorded;
  // Written after the comparison, which needs the old value, and after a downgrade too. If either
  // version cannot be parsed, the record stays as it was.
  PlayerData::SetAppVersion(TheDevice().info.version);
}

// Runs after the remote configuration has reported, which can change both settings. The id is
// copied and handed to the main thread, where OnAdId opens the panel.
void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
  const GameConfig& config = GameConfig::Load();
  if (!config.OpenDebugMenuOnTestDevices || config.TestDeviceIds.empty()) return;
  AdIdUtility::FetchAndDo([this](const std::string& id) { MainThreadDispatcher::Enqueue([this, id] { OnAdId(id); }); });
}

void GameInitializeManager::OnAdId(const std::string& id) {
  if (id.empty()) return logger().Debug("Ad ID is invalid.");
  if (!Contains(GameConfig::Load().TestDeviceIds, id)) return logger().Debug("Ad Id isn't in the testers list.");
  logger().Debug("Ad Id is in the testers list. Opening mediation debug panel.");
  PerRun<DebugPanel>().SetUp();
}

// Not a counted step: nothing waits for it, and a failure is just logged. The callback brings no
// result, so IsInitialized is asked again there.
void GameInitializeManager::InitializeFacebook() {
  if (Backend<IFacebook>().IsInitialized()) return ReportAppActivation();
  Backend<IFacebook>().Init(Bind(this, [this] {
    if (!Backend<IFacebook>().IsInitialized()) return logger().Error("Failed to Initialize the Facebook SDK");
    ReportAppActivation();
  }));
}

Logger& GameInitializeManager::logger() const {
  return Logging::GetLogger(kName, [] { return GameConfig::Load().logFlags; });
}

}  // namespace OrvalleGames::GameUtilities
