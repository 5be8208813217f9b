/*
 * Runs the game's real start-up against scripted SDK back ends and checks the modules' state, the
 * log, the journal and the recorded SDK calls. A test first sets up remote values, script lines,
 * configurations and expected errors, then starts with Boot() or StartUp(), and reads the results
 * last. Reading the recorded calls uses them up, so a second read of one name gives what came
 * since the first. Starts within one test share a data folder, so preferences, cached remote
 * values and player data pass from one run to the next.
 */
#include <set>

#include "engine/core/Text.h"
#include "sdk/core/startup/GameInitializeManager.h"
#include "sdk/core/startup/PlayerData.h"
#include "sdk/services/analytics/AdjustAnalyticsService.h"
#include "sdk/services/notifications/Nuvvey.h"
#include "sdk/services/rating/Pellam.h"
#include "sdk/services/remote/Galvoy.h"
#include "tests/sdk/SdkTest.h"

namespace OrvalleGames {
namespace {

using namespace ::testing;
using namespace GameUtilities;
using namespace ThessikModule;
using GalvoyModule::Galvoy;
using NuvveyModule::Nuvvey;
using PellamModule::Pellam;

// Adds a reader for the event that sums up a start. It takes the event from the record, so one
// start can be asked for one result.
class StartupTest : public SdkTest {
 protected:
  /// The steps of the one "InitializationCompleted" that had this result, in order.
  std::vector<std::string> StepsThat(const char* result) {
    const Value::List events = Events("InitializationCompleted");
    EXPECT_EQ(events.size(), 1u);
    std::vector<std::string> steps;
    // A step appears as a pair such as "Galvoy_Result" and "Galvoy_Duration". Durations are
    // numbers and so differ from the result text; a match on "Initialized" leaves "Galvoy", whose
    // duration must then be there as a double.
    for (const auto& [name, value] : events.at(0).AsMap()) {
      if (value != result) continue;
      steps.push_back(ReplaceAll(name, "_Result", ""));
      EXPECT_TRUE(events[0][steps.back() + "_Duration"].If<double>()) << name;
    }
    // The map keeps the order of insertion, so its last entry is the parameter that was added
    // last.
    EXPECT_EQ(std::prev(events[0].AsMap().end())->first, "LoadingScene");
    return steps;
  }
};

TEST_F(StartupTest, TheWholeChainRunsWithoutWaitingForATimeOut) {
  // A fractional rate shows the conversion: 60.5 has to become a target of 60 below.
  device.info.refreshRate = 60.5;
  // Boot() and not StartUp(), which would store the consent and so skip the dialog that this test
  // answers.
  Boot();
  std::vector<float> progress;
  GameInitializeManager::Instance()->InitializationProgressChanged.Add(this,
                                                                       [&](float now) { progress.push_back(now); });
  RunFor(20);
  EXPECT_FALSE(IsInGame()) << "it waits for consent";
  Drive("tap Accept\nwait 1");

  EXPECT_TRUE(IsInGame());
  EXPECT_FALSE(Scenes::Find("scenes/loading"));
  // ElementsAre checks the order as well, so a module added to the chain needs its place in this
  // list.
  EXPECT_THAT(StepsThat("Initialized"),
              ElementsAre("PlayerDataManager", "DataUsageConsentManager", "Galvoy", "PrivacyPolicy", "Ostrel", "Pellam",
                          "Nuvvey", "Halvick", "Thessik", "Zorrin", "GameInitializeManager"));
  // Equal neighbours pass: progress may repeat a value but not fall back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(Runtime::Current().targetFrameRate, 60);
  for (const char* call : {"InitializationCompleted", "setCrashUserId", "setUserId", "setExternalUserId",
                           "setAdjustUserId", "activateApp", "registerChannel", R"("userConsent":"1")"}) {
    EXPECT_THAT(Journal(), HasSubstr(call));
  }
}

TEST_F(StartupTest, OfflineItStartsAtOnceAndCatchesUpLater) {
  SetRemoteValues(R"({"pellamMinimumStarsRequired": 2})");
  Drive("network off");
  StartUp();
  // StartUp() itself ends with 0.2 seconds of running, so the game scene has to be in within about
  // 0.8.
  EXPECT_LT(Time::RealNow(), 1);
  Drive("network on\nwait 3");
  // The event keeps the results as they stood when the start-up completed, so modules that are
  // ready by now are still listed as failed. Other steps may have failed too, hence the superset.
  EXPECT_THAT(StepsThat("FailedToInitialize"), IsSupersetOf({"DataUsageConsentManager", "Galvoy", "Thessik"}));
  EXPECT_TRUE(Galvoy::Instance().Ready() && Thessik::Instance().Ready());
  EXPECT_EQ(Pellam::Config()->MinimumStarsRequired, 4) << "a late start only fills the cache";

  ExpectError("failed as scripted");
  ExpectError("Error occured while Fetch");
  // With the fetch failing, the 2 expected below can come only from the cache that the late start
  // filled.
  Drive("sdk-script firebase.fetch fail");
  StartUp();
  EXPECT_EQ(Pellam::Config()->MinimumStarsRequired, 2);
}

// Tries 11 targets with 4 behaviours, which makes 44 starts on one data folder. A start that hangs
// for 15 seconds makes StartUp() throw; the check on the time sets the tighter limit.
TEST_F(StartupTest, NoOneBackEndKeepsTheGameFromStarting) {
  driver.TolerateError("");
  SetRemoteValues(R"({"openDebugMenuOnTestDevices": true})");
  for (const std::string target :
       {"firebase", "firebase.setDefaults", "firebase.fetch", "firebase.activate", "firebase.setUserProperty", "admost",
        "adjust", "services", "facebook", "notifications", "max"}) {
    // A delay of 12 seconds outlasts the 11 allowed below, so the start-up can't pass by waiting
    // for the answer.
    for (const char* behaviour : {"fail", "throw", "silent", "delay 12"}) {
      SCOPED_TRACE(target + " " + behaviour);
      // Script lines outlive a relaunch, so the last round's must be cleared or the faults would
      // add up.
      Drive(fmt::format("sdk-script clear\nsdk-script {} {}", target, behaviour));
      StartUp();
      EXPECT_LT(Time::RealNow(), 11);
      RunFor(3);
      // Events() reads the recorded Firebase calls, so the count says nothing when Firebase itself
      // is the one disturbed.
      if (!target.starts_with("firebase")) {
        EXPECT_EQ(Events("InitializationCompleted").size(), 1u);
      }
    }
  }
}

TEST_F(StartupTest, AFetchThatComesTooLateChangesNothing) {
  SetRemoteValues(R"({"pellamMinimumStarsRequired": 2})");
  ExpectError("[FIREBASEREMOTECONFIGSERVICE] Timeout");
  ExpectError("[HALVICK] Timeout");
  Drive("sdk-script firebase.fetch delay 12");
  StartUp();
  RunFor(5);
  // Without an activation the late values are dropped, not just applied after a while; the 4 is
  // the default that the remote 2 would have replaced.
  EXPECT_THAT(Calls("firebase.activate"), IsEmpty());
  EXPECT_EQ(Pellam::Config()->MinimumStarsRequired, 4);
}

TEST_F(StartupTest, ModulesLogByTheirRemoteFlags) {
  const char* lines[] = {"[PELLAM] Initialization complete", "[NUVVEY] Initialization complete",
                         "[HALVICK] Initialization complete"};
  StartUp();
  for (const char* line : lines) EXPECT_EQ(LogCount(line), 0) << line;

  // Prepare() also clears the log, so the counts below cover the second run alone. Boot() then
  // uses this run instead of starting another.
  Prepare();
  SetRemoteValues(R"({"pellamLogFlags": 15, "notificationsLogFlags": 15, "crossPromoLogFlags": 15})");
  StartUp();
  RunFor(3);
  for (const char* line : lines) EXPECT_EQ(LogCount(line), 1) << line;
}

TEST_F(StartupTest, PlayerDataNoticesUpdatesQuitsAndDamage) {
  const auto startVersion = [&](const char* version) {
    device.info.version = version;
    // Configure() relaunches when the last run has booted, and the change has to be in before
    // StartUp() boots the new run.
    Configure<GameConfig>().dataType = DataType::PersistentData;
    StartUp();
    return GameInitializeManager::Instance()->GameUpdated;
  };
  EXPECT_FALSE(startVersion("1.9"));
  EXPECT_TRUE(PlayerDataManager::Get("FirstSession", true));
  // Versions compare by number, part by part: 1.10 follows 1.9, although as text it would sort
  // before it.
  EXPECT_TRUE(startVersion("1.10"));
  EXPECT_FALSE(PlayerDataManager::Get("FirstSession", true));
  // A version that doesn't parse is no update and leaves the record alone, so 1.10 is still stored
  // afterwards.
  EXPECT_FALSE(startVersion("2.0-beta"));
  EXPECT_EQ(PlayerData::AppVersion(), "1.10");

  // A recorded version of another type is no record: it is replaced by the version that runs.
  PlayerDataManager::Set("AppVersion", 7);
  EXPECT_FALSE(startVersion("2.0"));
  EXPECT_EQ(LogCount("The stored value of AppVersion in the store"), 1);
  EXPECT_EQ(PlayerData::AppVersion(), "2.0");

  // The run has to end before its file is replaced, or it could still save over the damage.
  // Configure() then finds no run and prepares one.
  driver.Stop(true);
  device.files.Write(device.DataFolder() / "playerData.kobbin", std::string(40, 'x'));
  ExpectError("deserialization");
  ExpectError("Error loading kobbin: CorruptedFile");
  startVersion("3.0");
  // The damage fails the one step that reads the file; the exact match shows that the others go
  // on.
  EXPECT_THAT(StepsThat("FailedToInitialize"), ElementsAre("PlayerDataManager"));
}

TEST_F(StartupTest, OnlyATestDeviceGetsTheDebugPages) {
  SetRemoteValues(R"({"openDebugMenuOnTestDevices": true, "gameTestDeviceIds": ["tester"]})");
  StartUp();
  // The remote list names "tester", which this device's advertising id doesn't match yet, so the
  // command fails and Drive() throws.
  EXPECT_THROW(Drive("wait 5\ndebug"), std::runtime_error);

  Drive("sdk-script adjust.advertisingId value tester");
  StartUp();
  const auto options = [&] { return ToJson(Drive("debug Pellam")["options"]); };
  RunFor(5);
  // The page starts collapsed: the request option is missing until ExpandOptions has run.
  EXPECT_THAT(options(), AllOf(StartsWith(R"(["Pellam Enabled","Pellam Ready")"), Not(HasSubstr("RequestJudgement"))));
  Drive("debug Pellam ExpandOptions");
  EXPECT_THAT(options(), HasSubstr("RequestJudgement"));
  // Nothing is compared here because Drive() throws at the first command that fails. Expanding
  // again after a refresh must still work.
  Drive("debug Ostrel ExpandOptions\ndebug Ostrel RefreshOptionalContainer\ndebug Ostrel ExpandOptions");

  Drive("debug DataUsageConsentManager ExpandOptions\ndebug DataUsageConsentManager SetUserConsentToNo");
  // StartUp() would write the consent back to 1 and undo the choice just made, so this boots
  // directly.
  Boot();
  RunFor(1);
  EXPECT_THAT(Calls("facebook.setAdvertiserTracking"), ElementsAre(FromJson(R"({"enabled": false})")));
  EXPECT_THAT(Journal(), HasSubstr(R"("userConsent":"0")"));
}

using RemoteConfigTest = SdkTest;

TEST_F(RemoteConfigTest, EveryKeyReachesAFieldOfItsOwn) {
  StartUp();
  const size_t keyCount = Galvoy::Instance().DefaultRemoteVariables.size();
  // A fixed count makes an added or lost key show up; it has to change along with the settings.
  EXPECT_EQ(keyCount, 113u);
  EXPECT_EQ(keyCount, Galvoy::Config()->settingProviderMap.size());

  std::set<const void*> fields;
  for (const ConfigAsset* config : Galvoy::Config()->ConfigLists) {
    for (const RemoteSettingAttribute& setting : config->RemoteSettings()) {
      // insert() gives false for an address already in the set, which means that two settings
      // write to one field.
      EXPECT_TRUE(fields.insert(setting.field).second) << setting.Name;
    }
  }
}

TEST_F(RemoteConfigTest, ValuesOfEveryKindTakeEffectAndAreCached) {
  // Covers the awkward kinds: 5000000000 is beyond 32 bits, and the device ids are a list written
  // as JSON text inside a string.
  SetRemoteValues(R"({"pellamBiasedRequestAndroid": true, "adjustInfo1": 5000000000, "adjustStartDelay": 2,
    "adjustUrlStrategy": 4, "analyticsDefaultECPMEventFormatter": "0000", "notificationTimeRangeEnd": 20.5,
    "notificationsLogFlags": 12, "gameTestDeviceIds": "[\"a\"]"})");
  for (const char* source : {"the providers", "the cache"}) {
    SCOPED_TRACE(source);
    StartUp();
    const auto& adjust = *OVUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
    EXPECT_TRUE(Pellam::Config()->UseBiasedRequest());
    EXPECT_EQ(adjust.info1, 5'000'000'000);
    EXPECT_EQ(adjust.startDelay, 2);
    EXPECT_EQ(Calls("adjust.start").at(0)["options"]["urlStrategy"], "india");
    // The formatter "0000" pads to four digits, so 25 becomes 0025.
    EXPECT_EQ(ThessikUtility::GetECPMEventName(25), "ecpmGreaterThan0025");
    EXPECT_EQ(Nuvvey::Config()->timeRangeEnd, 20.5f);
    // 12 is 4 + 8, which sets two flags.
    EXPECT_EQ(Nuvvey::Config()->logFlags.ToString(), "Warning, Error");
    EXPECT_THAT(GameConfig::Load().TestDeviceIds, ElementsAre("a"));
    // The second round gets no remote values, so whatever it still finds must come from the cache.
    SetRemoteValues("{}");
  }
}

TEST_F(RemoteConfigTest, AWrongTypeOrRangeIsLoggedAndLeavesTheDefault) {
  // Each value is JSON that parses but doesn't fit its setting: 1 is no bool, 5000000000 is beyond
  // 32 bits, 1e300 is beyond a float, and 99 names no strategy although 4 does.
  const std::pair<const char*, const char*> cases[] = {
      {"pellamEnabled", "1"},           {"pellamMinimumStarsRequired", "5000000000"}, {"gameSceneId", "\"two\""},
      {"adjustUrlStrategy", "99"},      {"notificationTimeRangeEnd", "1e300"},        {"gameLogFlags", "-1"},
      {"adjustDefaultTracker", "null"}, {"analyticsCustomTimeoutForServices", "1.5"}};
  StartUp();
  // Taken after a start without remote values, as the state that the bad values must leave
  // unchanged.
  const Value::Map defaults = Galvoy::Instance().Cache();
  // The object stays open here; the loop appends its cases, and the closing brace follows when the
  // values are written.
  std::string json = R"({"gameTestDeviceIds": "[1", "crossPromoData": {"PinnedPromoId": "x", "Promos": 3})";
  for (const auto& [key, value] : cases) {
    json += fmt::format(", \"{}\": {}", key, value);
    ExpectError(fmt::format("Remote setting \"{}\" keeps its value", key));
  }
  for (const char* error : {"Couldn't parse TestDeviceIds", "parse error", "Couldn't parse crossPromoData", "a map"}) {
    ExpectError(error);
  }
  SetRemoteValues(json + "}");
  StartUp();
  // A second start begins with what the first one left in the cache, so a bad value that had been
  // stored would show up now.
  StartUp();
  EXPECT_EQ(Galvoy::Instance().DefaultRemoteVariables, defaults);
}

TEST_F(RemoteConfigTest, SecretsReachNeitherTheLogNorTheJournal) {
  SetRemoteValues(R"({"adjustAndroidToken": "hush-token", "adjustIosToken": "hush-ios", "adjustSecretId": 8675309,
                      "adjustInfo4": 8675309, "analyticsLogFlags": 15})");
  StartUp();
  // The last run has booted, so this prepares the next one. StartUp() boots that same run, which
  // keeps the flags and the device token set here.
  Configure<GalvoyModule::GalvoyConfig>().logFlags = LogFlags::All;
  Nuvvey::Instance().DeviceToken = "hush-push";
  StartUp();
  Galvoy::Instance().LogVariables(Galvoy::Instance().Cache());

  // Checked first, because it proves that the lines were written with their values masked. Without
  // it, a silent log would pass the search for secrets as well.
  for (const char* line : {"adjustInfo4 = ***", "gameSceneId = 1", "AppToken: ***", "UninstallTrack: ***"}) {
    EXPECT_EQ(LogCount(line), 1) << line;
  }
  // The tokens share the prefix "hush", so one search covers them.
  for (const std::string secret : {"hush", "8675309"}) {
    EXPECT_EQ(LogCount(secret), 0);
    EXPECT_THAT(Journal(), Not(HasSubstr(secret)));
  }
}

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, FirebaseHoldsEarlyEventsAndConvertsTheirParameters) {
  // Consent is stored by hand because StartUp() would run on into the game scene, while these
  // events must be sent straight after Boot().
  device.preferences.SetInt("userConsent", 1);
  Configure<ThessikConfig>().events["early"].token = "early_token";
  Boot();
  ExpectError("Parameter flag isn't int");
  auto& firebase = *Thessik::Service<IFirebaseAnalyticsService>();
  // The keys are out of alphabetical order to show that their order is kept. The bool is dropped
  // with an error, and 4294967295 wraps to -1 as a signed 32-bit number.
  firebase.SendCustom("early", {{"z", 1}, {"flag", true}, {"wraps", 4'294'967'295u}, {"half", 0.5f}, {"a", "text"}});
  firebase.SendAdImpression(0.25, "network", "unit", "banner", "max", "USD", {{"extra", 2}});
  RunFor(1);

  const Value::List sent = Calls("firebase.logEvent");
  EXPECT_EQ(ToJson(sent.at(0)), R"({"name":"early_token","parameters":{"z":1,"wraps":-1,"half":0.5,"a":"text"}})");
  EXPECT_EQ(ToJson(sent.at(1)),
            R"({"name":"ad_impression","parameters":{"ad_platform":"max","ad_source":"network",)"
            R"("ad_unit_name":"unit","ad_format":"banner","value":0.25,"currency":"USD","extra":2}})");
}

TEST_F(AnalyticsTest, AdjustSendsByTokenChecksRevenueAndFollowsTheDevice) {
  device.info.launchUrl = "kestrum://cold";
  Configure<AdjustAnalyticsServiceConfig>().deeplink = true;
  // The run is prepared but not booted, so this call keeps it, and the change above stays in
  // force.
  Configure<ThessikConfig>().events["onDeeplink"]._adjustToken = "link";
  StartUp();
  device.onDeepLink("kestrum://warm");
  // One call comes from the address that launched the game, the other from the link opened while
  // it runs.
  EXPECT_EQ(Calls("adjust.appWillOpenUrl").size(), 2u);

  auto& adjust = *Thessik::Service<IAdjustAnalyticsService>();
  ExpectError("Revenue value is invalid.");
  ExpectError("source is invalid!");
  // Zero revenue and an unknown source are each refused with an error; just the third call reaches
  // the SDK, with "AppLovin" turned into the SDK's own source name.
  adjust.SendAdRevenue(0, "n", "u", "p", "AppLovin", "USD");
  adjust.SendAdRevenue(1, "n", "u", "p", "unheard of", "USD");
  adjust.SendAdRevenue(1, "n", "u", "p", "AppLovin", "USD");
  const Value::List revenues = Calls("adjust.trackAdRevenue");
  ASSERT_EQ(revenues.size(), 1u);
  EXPECT_EQ(revenues[0]["source"], "applovin_max_sdk");

  // An event without a configured token is sent under its own name, and true is written as "True".
  adjust.SendCustom("unlisted", {{"won", true}});
  Drive("sdk-script adjust.deferredDeeplink send kestrum://later");
  EXPECT_EQ(ToJson(Calls("adjust.trackEvent")), R"([{"token":"unlisted","parameters":{"won":"True"}}])");
  // The deferred link becomes an event in the next frame, which is why the read above didn't show
  // it yet.
  Step();
  EXPECT_EQ(ToJson(Calls("adjust.trackEvent")), R"([{"token":"link","parameters":{"deeplink":"kestrum://later"}}])");

  // The first "sdk" empties the record, so that the pause is call 0, the resume call 1 and the
  // change to offline call 2.
  Drive(
      "sdk\npause\nresume\nnetwork off\nwait 2.1\nsdk adjust\nexpect .calls.0.call onPause\nexpect .calls.1.call "
      "onResume");
  Drive("expect .calls.2.args.offline true");
  // No frame runs between this and the check, so the id has to be there as soon as Boot() returns.
  Boot();
  EXPECT_EQ(AdjustAnalyticsService::AdjustID(), "local-attribution-id") << "stored, ahead of the SDK's start";
}

using NotificationTest = SdkTest;

TEST_F(NotificationTest, EveryPermissionStateEndsInAResult) {
  // The last column tells whether the module ends up ready. A request that fails still counts as
  // ready; a refusal that already stands does not.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Allowed", "ok", true}, {"NotRequested", "fail delay 1", true}, {"RequestPending", "delay 1", true},
      {"Denied", "ok", false}, {"DeniedDontAskAgain", "ok", false},    {"Blocked", "ok", false}};
  for (const auto& [status, answer, isReady] : cases) {
    Drive(fmt::format("sdk-script notifications.permission value {}\nsdk-script notifications.requestPermission {}",
                      status, answer));
    StartUp();
    // Outlasts the answers that are delayed by one second.
    RunFor(1.2);
    EXPECT_EQ(Nuvvey::Instance().Ready(), isReady) << status;
    EXPECT_EQ(Events("InitializationCompleted").size(), 1u) << status;
    EXPECT_FALSE(Nuvvey::ValidateNotification({}));
  }
}

TEST_F(NotificationTest, AnUnansweredRequestHoldsTheStartUpForItsTimeLimitOnly) {
  ExpectError("[NUVVEY] Timeout");
  Drive("sdk-script notifications.permission value NotRequested\nsdk-script notifications.requestPermission delay 12");
  StartUp();
  RunFor(6);
  const Value::List events = Events("InitializationCompleted");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["Nuvvey_Result"], "FailedToInitialize");
  EXPECT_FALSE(Nuvvey::Instance().Ready());

  // Brings the scripted answer after the time limit. The module becomes ready and is marked as
  // late, although the event already sent says that it failed.
  RunFor(7);
  EXPECT_TRUE(Nuvvey::Instance().Ready());
  EXPECT_TRUE(Nuvvey::Instance().LateInitialized);
}

TEST_F(NotificationTest, EachOpeningBecomesItsEventOnce) {
  Drive("sdk-script notifications.opened value {id: 1, data: {Name: shop_visit, Parameters: {day: 3}}}");
  StartUp();
  // Going to the background and back must not send the same opening again; the list below holds
  // one event.
  Drive("pause\nresume");
  EXPECT_THAT(Journal(), HasSubstr(R"("parameters":{"day":"3"})"));
  EXPECT_EQ(ToJson(Events("shop_visit")), R"([{"day":3}])");

  ExpectError("unlisted doesn't exist in ThessikEvents.");
  // An event missing from the configuration logs an error but is sent all the same.
  Drive("sdk-script notifications.opened send {id: 2, data: {Name: unlisted}}\npause\nresume");
  EXPECT_EQ(Events("unlisted").size(), 1u);
  ExpectError("parse error");
  Drive("sdk-script notifications.opened send {id: 3, data: oops}\npause");
}

TEST_F(NotificationTest, TheScheduledListLastsUntilItIsCancelled) {
  StartUp();
  Nuvvey::ScheduledNotifications().push_back(
      {.Id = 7, .DeliveryDate = device.UtcNow(), .RepeatInterval = TimeSpan::FromDays(1.5)});
  // The entry was put into the list directly, so it has to be saved by hand to survive the
  // relaunch.
  Nuvvey::SaveNotifications();
  StartUp();
  // A copy, because the list is emptied below while this notification is still needed for the last
  // check.
  const NuvveyModule::Notification saved = Nuvvey::ScheduledNotifications().at(0);
  // 1.5 days print as 1 day and 12 hours; the interval that was not set prints as nothing.
  EXPECT_THAT(saved.ToString(),
              HasSubstr("01/06/2025 12:00:00\nRepeatInterval: 1:12:00:00.0000000\nDeliveryInterval: \n"));
  Drive("sdk-script notifications.scheduled send 7");
  EXPECT_TRUE(Nuvvey::ValidateNotification(saved));

  Nuvvey::CancelAllScheduledNotifications();
  EXPECT_FALSE(Nuvvey::ValidateNotification(saved));
  // No save follows the cancelling, so an empty list after this start shows that the cancelling
  // reached the stored one.
  StartUp();
  EXPECT_THAT(Nuvvey::ScheduledNotifications(), IsEmpty());
}

}  // namespace
}  // namespace OrvalleGames
