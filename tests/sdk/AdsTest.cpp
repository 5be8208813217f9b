/*
 * Plays the ads module against a scripted ad SDK and checks it from outside, by what is on screen,
 * by the callbacks that fire and by the calls the SDKs received. A test scripts its failures,
 * delays and revenues first, because units begin to load during Start, and then starts the game
 * with remote values. Simulated time is moved on by RunFor or by "wait" commands to the driver.
 * Recorded calls pile up in the fixture until Forget, so a test that counts calls from some point
 * on must call Forget there. Calling Start again within a test is a relaunch that keeps what the
 * device has saved.
 */
#include "engine/ui/Widgets.h"
#include "sdk/ads/applovin/ApplovinMediationService.h"
#include "sdk/ads/applovin/FullScreenSelection.h"
#include "tests/driver/Widgets.h"
#include "tests/sdk/SdkTest.h"

namespace OrvalleGames::ZorrinModule {
namespace {

using namespace ::testing;
using Engine::Value;
using OstrelModule::Ostrel;
using Texts = std::vector<std::string>;

class AdsTest : public SdkTest {
 protected:
  /// Starts up with these remote values, and runs until the first ads have loaded.
  void Start(const std::string& remoteValues = "{}") {
    // The remote values must be in place before StartUp, which reads them. The 0.8 seconds leave
    // room for a load of about 0.3 seconds, the duration the first test measures.
    SetRemoteValues(remoteValues);
    StartUp();
    RunFor(0.8);
  }
  // A rule is a call, optionally a dot and a unit, and then what happens. "loadBanner.banner-b
  // value 0.01" reaches the driver as "sdk-script max.loadBanner.banner-b value 0.01" and leaves
  // other banners alone.
  void Script(const std::string& rule) { Drive("sdk-script max." + rule); }
  /// A failure is logged as two errors.
  void ScriptFailure(const std::string& call) {
    Script(call + " fail");
    // These are tolerated and not expected, since one helper serves both load and display failures
    // and a given rule need not produce all three texts.
    for (const char* text : {"LoadFailed: ", "FailedToDisplay: ", "[ErrorInfo"}) driver.TolerateError(text);
  }

  /// One argument of each call of that name since Forget.
  Texts Arguments(const std::string& call, const char* argument = "id") {
    Texts found;
    for (const Value& arguments : All(call)) found.push_back(arguments[argument].AsString());
    return found;
  }
  // Finds calls by SDK and name, such as "max.showBanner" or "firebase.logEvent", and returns
  // their arguments in the order they were made. The driver's answer is added to _calls first, so
  // calls fetched by an earlier question are still found by the next one.
  Value::List All(const std::string& name) {
    const Value answer = Drive("sdk");
    for (const Value& call : answer["calls"].AsList()) _calls.push_back(call);
    Value::List found;
    for (const Value& call : _calls) {
      if (call["sdk"].AsString() + "." + call["call"].AsString() == name) found.push_back(call["args"]);
    }
    return found;
  }
  // Returns the parameters of each Firebase event of this name. Callers use at(0) on the result,
  // which throws when the event was not logged.
  Value::List Logged(const std::string& event) {
    Value::List found;
    for (const Value& call : All("firebase.logEvent")) {
      if (call["name"] == event) found.push_back(call["parameters"]);
    }
    return found;
  }
  void Forget() {
    // The answer is dropped on purpose: calls still waiting in the driver would otherwise turn up
    // in the next All, even with _calls emptied.
    Drive("sdk");
    _calls.clear();
  }

  static bool IsOnScreen(std::string_view name) {
    const auto widgets = Driving::VisibleWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [&](const auto& shown) { return shown.object->name == name; });
  }
  // A full-screen ad offers CloseAd by 3.3 seconds, while tests that give up early tap SkipAd
  // after 1 second. The last 0.6 seconds let the closing finish and the callbacks arrive; cooldown
  // figures below count on these exact times.
  void WatchToTheEnd() { Drive("wait 3.3\ntap CloseAd\nwait 0.6"); }
  void PlayInterstitial() {
    Zorrin::Interstitial().Show("dropped");
    WatchToTheEnd();
  }
  void RequestVideo() {
    // The first callback is the reward and the second the failure, so a finished video adds "+"
    // and a skipped or failed one "-". "offer" is the placement.
    Zorrin::RewardedVideo().Show([this] { outcomes += "+"; }, [this] { outcomes += "-"; }, "offer");
  }

  // One character for each outcome, in order of arrival. It is not cleared between videos or
  // relaunches, so expectations hold the whole history of a test: "+-" is a paid video followed by
  // a skipped one.
  std::string outcomes;

 private:
  // Calls taken from the driver since the last Forget, whichever SDK they went to.
  Value::List _calls;
};

TEST_F(AdsTest, TheSdkIsSetUpAndTheDefaultUnitsLoad) {
  Start(R"({"adaptiveBannerEnabled": false})");
  EXPECT_THAT(Arguments("max.setSdkKey", "key"), ElementsAre(kMasked));
  EXPECT_THAT(Arguments("max.setUserId"), ElementsAre(Not(IsEmpty())));
  EXPECT_EQ(All("max.setHasUserConsent").at(0)["consents"], Value(true));
  EXPECT_THAT(Arguments("max.setExtraParameterOfBanner", "key"), ElementsAre("adaptive_banner"));
  EXPECT_THAT(Arguments("max.setCustomDataOfBanner", "customData"), ElementsAre(HasSubstr(R"("device_model":"Sim)")));
  EXPECT_THAT(Arguments("max.showBanner"), ElementsAre("banner"));
  EXPECT_TRUE(IsOnScreen("BannerAd") && Zorrin::Interstitial().IsLoaded() && Zorrin::RewardedVideo().IsLoaded());
  // App open and MREC ads do not load by default; tests that need them load them by hand, by a
  // remote value or through a reconnection.
  EXPECT_FALSE(Zorrin::AppOpen().IsLoaded() || Zorrin::Mrec().IsLoaded());

  const Value loaded = Logged("inter_loaded").at(0);
  EXPECT_EQ(loaded["ad_unit_name"], Value("interstitial"));
  EXPECT_NEAR(loaded["ad_loading_duration"].AsDouble(), 0.3, 0.05);

  Forget();
  Backend<IMax>().InitializeSdk();
  // Long enough to pass the banner's refresh at 30 seconds, whose loading duration is counted from
  // the load before it and so comes out near 30 and not 0.3.
  RunFor(31);
  EXPECT_NEAR(Logged("banner_loaded").at(0)["ad_loading_duration"].AsDouble(), 30, 0.1) << "a refresh";
  EXPECT_THAT(All("max.setMuted"), IsEmpty()) << "a second answer of the SDK is ignored";
}

TEST_F(AdsTest, AFailedStartStillLetsTheGameInWithoutAds) {
  ExpectError("ApplovinMediationService Service initialization failed.");
  ExpectError("threw as scripted");
  ExpectError("Application ID is invalid!");
  // Three ways to fail: the SDK reports failure, a call to it throws during set-up, and, for the
  // empty rule, the configuration holds nothing but the no-ads item.
  for (const std::string rule : {"initialize fail", "setMuted throw", ""}) {
    SCOPED_TRACE(rule);
    // Without this the rule of the previous round would still apply and hide what the present one
    // does.
    Drive("sdk-script clear");
    rule.empty() ? AddFile("config/ads.yaml", "Config/ZorrinConfig: !ZorrinConfig {noAdsItem: noAds}") : Script(rule);
    Start();
    EXPECT_FALSE(Zorrin::Instance().Ready() || Zorrin::Banner().Enabled() || Zorrin::RewardedVideo().IsLoaded());
  }
}

TEST_F(AdsTest, AVideoPaysOnceAndOnlyWhenItIsFinished) {
  Start();
  RequestVideo();
  RunFor(0.2);
  EXPECT_FALSE(IsOnScreen("BannerAd"));
  // The game's clock stands still while the video covers it, and runs again once the video is
  // closed.
  EXPECT_EQ(Time::Delta(), 0);
  WatchToTheEnd();
  EXPECT_EQ(outcomes, "+");
  EXPECT_TRUE(IsOnScreen("BannerAd"));
  EXPECT_GT(Time::Delta(), 0);
  EXPECT_THAT(Arguments("max.showRewarded", "placement"), ElementsAre("offer"));

  RequestVideo();
  Drive("wait 1\ntap SkipAd\nwait 0.6");
  EXPECT_EQ(outcomes, "+-");

  // The reward now arrives 0.2 seconds late, after the video has closed. That video has already
  // been answered with "-", and the skipped one after it adds another "-", so "+-" becomes "+---"
  // with no second "+".
  Script("reward delay 0.2");
  RequestVideo();
  WatchToTheEnd();
  RequestVideo();
  Drive("wait 1\ntap SkipAd\nwait 0.6");
  EXPECT_EQ(outcomes, "+---") << "a late reward counts neither for its video nor for the next";
}

TEST_F(AdsTest, TheFullScreenCardHidesTheGameFromItsFirstFrame) {
  Start();
  Zorrin::Interstitial().Show("dropped");
  std::vector<float> shown;
  // Collects the card's opacity in the first three frames that draw it. The limit of 120 frames
  // ends the loop if the card never appears, and the expectation then fails on a short list.
  for (int frame = 0; frame < 120 && shown.size() < 3; ++frame) {
    Step();
    Engine::UI::VisitScreen([&](Engine::UIComponent& part, const Engine::CanvasState& state) {
      // The alpha comes from the canvas state and so includes any fading by the card's parents. A
      // fade-in would give values below 1 and let the game show through.
      if (part.object().name == "FullScreenAd" && dynamic_cast<Engine::Image*>(&part)) shown.push_back(state.alpha);
    });
  }
  EXPECT_THAT(shown, ElementsAre(1, 1, 1));
  WatchToTheEnd();
}

TEST_F(AdsTest, ACallbackMayRequestTheNextVideo) {
  Start(R"({"androidRewardedVideoOptimization": true})");
  // The second request is made inside the reward callback of the first, while that video is still
  // being wound up. The first writes nothing to outcomes, so the single "+" belongs to the second.
  Zorrin::RewardedVideo().Show([this] { RequestVideo(); }, {}, "first");
  WatchToTheEnd();
  WatchToTheEnd();
  EXPECT_EQ(outcomes, "+");
}

TEST_F(AdsTest, AFailedDisplayReportsTheAdThatFailedAndLoadsAnother) {
  // Scripted before Start, but loading is left alone: ads must load properly for their display to
  // fail.
  for (const char* call : {"showInterstitial", "showRewarded", "showAppOpen"}) ScriptFailure(call);
  Start(R"({"autoLoadAppOpenAfterInit": true})");
  Zorrin::Interstitial().Show({});
  RequestVideo();
  Zorrin::AppOpen().Show({});
  // Covers the failed displays and the loading of replacements, which the last expectation needs.
  RunFor(0.6);

  EXPECT_EQ(outcomes, "-");
  const Value::List errors = Logged("ad_error_data");
  // One error for each of the three formats. ASSERT stops here on another count, as the loop would
  // pass on an empty list.
  ASSERT_EQ(errors.size(), 3u);
  for (const Value& error : errors) {
    EXPECT_EQ(error["ad_source"], Value("TestNetwork"));
    EXPECT_EQ(error["ad_error_type"], Value("Display"));
    EXPECT_EQ(error["ad_error_reason"], Value("-4205"));
  }
  EXPECT_TRUE(Zorrin::Interstitial().IsLoaded() && Zorrin::RewardedVideo().IsLoaded() && Zorrin::AppOpen().IsLoaded());
}

TEST_F(AdsTest, NoFillBacksOffUpToAMinuteAndStartsOverAfterASuccess) {
  ScriptFailure("loadInterstitial");
  Start();
  std::vector<long> waits;
  // The first failure happened during Start, before the handler below was added, so its time is
  // estimated. Rounding to whole seconds absorbs the error.
  double last = Time::RealNow() - 0.7;
  // Each failure measures the time since the one before it and then takes its place through
  // std::exchange. About 0.33 seconds of that is the load itself, so a gap of 4.33 seconds counts
  // as a wait of 4.
  Zorrin::Interstitial().LoadedStatusChanged.Add(
      this, [&] { waits.push_back(std::lround(Time::RealNow() - std::exchange(last, Time::RealNow()) - 0.33)); });
  // The seven waits add up to 190 seconds and their loads to about 2.3, so 195 seconds hold all of
  // them and end early in the next wait of 64.
  RunFor(195);
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

  Script("loadInterstitial ok");
  // One second more than the longest wait, so the pending retry must fall within it. Success puts
  // the count back to 0.
  EXPECT_TRUE(RunUntil([] { return Zorrin::Interstitial().RetryAttempt == 0; }, 65));
}

TEST_F(AdsTest, SeveralFailingUnitsShareOneRetry) {
  ScriptFailure("loadRewarded");
  ScriptFailure("loadBanner");
  Start(R"({"androidRewardedVideoOptimization": true, "androidBannerRevenueOptimization": true})");
  // The three rewarded units share one counter, so a single round of failures already brings it to
  // 3.
  EXPECT_EQ(Zorrin::RewardedVideo().RetryAttempt, 3);
  Forget();
  // The next round comes after 2 seconds, and the one after it 16 seconds later.
  RunFor(17);
  // Just one round fits into the 17 seconds: one request for each of three rewarded units and,
  // below, four banners. Retries kept per unit would give more.
  EXPECT_EQ(All("max.loadRewarded").size(), 3u);
  EXPECT_EQ(All("max.createBanner").size(), 4u);
}

TEST_F(AdsTest, NothingIsRetriedOfflineAndEverythingLoadsOnceBackOnline) {
  Drive("network off");
  Start();
  EXPECT_FALSE(Zorrin::Instance().Ready());
  Drive("network on\nwait 4");
  EXPECT_TRUE(IsOnScreen("BannerAd"));

  Drive("network off\nwait 2.5");
  Forget();
  // The ad loaded before the connection was lost can still be shown. Its replacement is requested
  // once, and the 20 seconds offline bring neither another request nor a higher retry count.
  PlayInterstitial();
  RunFor(20);
  EXPECT_EQ(All("max.loadInterstitial").size(), 1u);
  EXPECT_EQ(Zorrin::Interstitial().RetryAttempt, 0);

  Drive("network on\nwait 3");
  // Coming back online loads app open and MREC ads as well, which an ordinary start leaves alone.
  EXPECT_TRUE(Zorrin::Interstitial().IsLoaded() && Zorrin::AppOpen().IsLoaded() && Zorrin::Mrec().IsLoaded());
}

TEST_F(AdsTest, SeveralUnitsAndTheFastBannerRecoverFromFailedDisplaysAndALostConnection) {
  for (const char* call : {"showInterstitial", "showRewarded"}) ScriptFailure(call);
  Start(R"({"androidInterstitialOptimization": true, "androidRewardedVideoOptimization": true,
            "androidBannerRevenueOptimization": true, "androidFastBanner": true})");
  // The second online gives the units of each format time to load, and the 2.5 seconds offline let
  // the loss be noticed before ads are used up.
  Drive("wait 1\nnetwork off\nwait 2.5");
  // Each failure uses up one unit's ad, and offline none is replaced.
  for (int unit = 0; unit < 3; ++unit) {
    Zorrin::Interstitial().Show({});
    RequestVideo();
    RunFor(0.6);
  }
  EXPECT_EQ(outcomes, "---");
  EXPECT_FALSE(Zorrin::Interstitial().IsLoaded() || Zorrin::RewardedVideo().IsLoaded());

  Drive("sdk-script clear\nnetwork on\nwait 3");
  Forget();
  PlayInterstitial();
  RequestVideo();
  WatchToTheEnd();
  // A single display for a single request: the failed ones leave nothing behind that would show
  // later.
  EXPECT_EQ(All("max.showInterstitial").size(), 1u);
  EXPECT_EQ(outcomes, "---+");
  EXPECT_TRUE(IsOnScreen("BannerAd"));
}

TEST_F(AdsTest, TheCapsHoldInterstitialsBackAndSurviveARelaunch) {
  const std::string caps = R"({"firstInterstitialShowCap": 10, "interstitialShowCap": 100})";
  // The first cap counts from the start of the game, so an interstitial 0.8 seconds in is refused
  // and reported through FailedToShow. The second cap applies between interstitials.
  Start(caps);
  int refusals = 0;
  Zorrin::Interstitial().FailedToShow.Add(this, [&] { ++refusals; });
  Zorrin::Interstitial().Show({});
  EXPECT_EQ(refusals, 1);

  RunFor(10);
  RequestVideo();
  Drive("wait 1\ntap SkipAd\nwait 0.6");
  // A video that closes holds interstitials back for 15 seconds, even when skipped. 0.6 of them
  // have passed here, which leaves 14.4.
  EXPECT_NEAR(Zorrin::Interstitial().Cooldown(), 14.4, 0.1);
  Drive("clock +15");
  PlayInterstitial();
  // The name given to Show does not reach the SDK: "dropped" arrives as an empty placement.
  EXPECT_THAT(Arguments("max.showInterstitial", "placement"), ElementsAre(""));
  RequestVideo();
  WatchToTheEnd();
  // The interstitial closed 0.6 seconds before the video began, and the video took 3.3 + 0.6, so
  // 100 - 4.5 = 95.5 remain. Had the video replaced the cooldown, about 14.4 would be left.
  EXPECT_NEAR(Zorrin::Interstitial().Cooldown(), 95.5, 0.3) << "a video does not shorten it";

  const double total = Zorrin::CumulativeRevenue();
  Start(caps);
  EXPECT_FALSE(Zorrin::FirstSession());
  // The relaunch takes up about a second of the saved cooldown and does not begin the shorter
  // first cap again.
  EXPECT_NEAR(Zorrin::Interstitial().Cooldown(), 94, 1);
  EXPECT_DOUBLE_EQ(Zorrin::CumulativeRevenue(), total + 0.0004) << "and this run's first banner";
}

TEST_F(AdsTest, ACoolDownSavedByAClockThatWasAheadLastsNoLongerThanItsLongestCap) {
  const std::string caps = R"({"interstitialShowCap": 100, "rewardedVideoInterstitialCap": 150, "appOpenShowCap": 30})";
  Start(caps);
  // Stands for a time saved while the device's clock was a day fast. Taken at its word it would
  // block ads for 86400 seconds.
  const DateTime dayAhead = TheDevice().UtcNow() + TimeSpan::FromDays(1);
  struct Case {
    // A function and not a reference, because a relaunch makes new ad objects and a reference
    // would point at those of the run before.
    CappedAd& (*ad)();  ///< Each run has its own.
    double longestCap;
  };
  // An interstitial can be held back by its own cap of 100 or by the one of 150 after a video, so
  // 150 is its limit. App open ads have just their 30.
  const Case cases[] = {{[]() -> CappedAd& { return Zorrin::Interstitial(); }, 150},
                        {[]() -> CappedAd& { return Zorrin::AppOpen(); }, 30}};
  for (const auto& [ad, longestCap] : cases) ad().SetNextShowTime(dayAhead);
  Zorrin::Store().Save();
  // Each is brought back when the next run starts, and saved so: a third run keeps what the second left of it.
  for (const int run : {0, 1}) {
    Start(caps);
    for (const auto& [ad, longestCap] : cases) {
      // For the interstitial the first run must leave between 147 and 150 seconds, and the second,
      // 5 seconds later, between 142 and 145. Shortening it anew at each start without saving
      // would give 150 again.
      EXPECT_LE(ad().Cooldown(), longestCap - 5 * run) << run;
      EXPECT_GT(ad().Cooldown(), longestCap - 5 * run - 3) << run;
    }
    Drive("clock +5");
  }
  // Time that passes while the game is closed.
  for (const auto& [ad, longestCap] : cases) {
    // Moves the clock on by the whole cap before the relaunch, so a cooldown that was saved as an
    // absolute time has run out by then.
    Drive(fmt::format("clock +{}", longestCap));
    Start(caps);
    EXPECT_FALSE(ad().IsCapped()) << "it does not move on with the clock";
  }
}

TEST_F(AdsTest, TheNoAdsItemLeavesOnlyVideos) {
  Start();
  Zorrin::Mrec().Load();
  Zorrin::Mrec().Show({});
  RunFor(0.5);
  EXPECT_TRUE(IsOnScreen("MrecAd"));
  // Takes effect during the run: the banner and the MREC leave the screen, and the interstitial
  // requested next does not appear, as the absent SkipAd shows.
  Ostrel::AddItem("noAds", 1);
  Zorrin::Interstitial().Show({});
  RunFor(0.2);
  EXPECT_FALSE(IsOnScreen("BannerAd") || IsOnScreen("MrecAd") || IsOnScreen("SkipAd"));

  Forget();
  // With the item already owned at start-up, banners and interstitials are not even requested,
  // while videos still load and pay.
  Start();
  EXPECT_THAT(All("max.createBanner"), IsEmpty());
  EXPECT_THAT(All("max.loadInterstitial"), IsEmpty());
  RequestVideo();
  WatchToTheEnd();
  EXPECT_EQ(outcomes, "+");
  Ostrel::RemoveItem("noAds", 1);
  EXPECT_FALSE(Zorrin::NoAds());
}

TEST_F(AdsTest, AnImpressionIsReportedAgainstItsFormatsThresholds) {
  // A banner that never answers earns nothing and logs nothing, which keeps the event lists and
  // sums below to videos alone.
  Script("loadBanner silent");
  Script("loadRewarded value 0.29");
  Start(R"({"sendAdRevenueEventsToAdjust": true})");
  // Shows the ad already loaded and returns the names of the events logged meanwhile. The revenue
  // given is for the ad that loads after it, so each figure counts one call later: watch("0.6")
  // shows the ad worth 0.29. The script must precede the video for the replacement to get it.
  const auto watch = [this](const char* nextRevenue) {
    Forget();
    Script(std::string("loadRewarded value ") + nextRevenue);
    RequestVideo();
    WatchToTheEnd();
    return Arguments("firebase.logEvent", "name");
  };

  // Thresholds are in hundredths of a dollar per thousand impressions for the cumulative sum's
  // plain value and in whole dollars for eCPM: 0.29 is an eCPM of 290, above 100 but not 500, and
  // a sum of 29, below 50.
  EXPECT_THAT(watch("0.6"), ElementsAre("ecpmGreaterThan100", "ad_impression", "ad_revenue_total", "rewarded_loaded"));
  EXPECT_EQ(ToJson(Logged("ecpmGreaterThan100").at(0)),
            R"({"currency":"USD","value":0.29,"ecpm":"29000","ecpm_cumulative":0.29})");
  EXPECT_EQ(ToJson(Logged("ad_revenue_total").at(0)),
            R"({"ad_platform":"AppLovin","ad_source":"TestNetwork","ad_unit_name":"rewarded","ad_format":"REWARDED",)"
            R"("value":0.29,"currency":"USD","ad_network_placement":"test/rewarded"})");
  EXPECT_EQ(All("adjust.trackAdRevenue").at(0)["revenue"], Value(0.29));

  // This ad is worth 0.6, an eCPM of 600, so it passes both 500 and 100. The sum is now 0.29 + 0.6
  // = 0.89, or 89 hundredths, and passes 50.
  EXPECT_THAT(watch("2.5"), ElementsAre("ecpmGreaterThan500", "ecpmGreaterThan100", "ad_impression",
                                        "cumulativeRevenueGreaterThan50", _, _));
  EXPECT_DOUBLE_EQ(Logged("cumulativeRevenueGreaterThan50").at(0)["value"].AsDouble(), 0.89);
  EXPECT_EQ(All("adjust.trackEvent").size(), 4u) << "two of eCPM, the total and its count";

  // The ad worth 2.5 brings the sum to 3.39, which passes 100 and 200 in one step, yet sends no
  // eCPM event.
  EXPECT_THAT(watch("0.6"),
              ElementsAre("ad_impression", "cumulativeRevenueGreaterThan100", "cumulativeRevenueGreaterThan200", _, _))
      << "an eCPM at the maximum is not believed";

  Zorrin::Config()->CumulativeEcpmEvents = false;
  Zorrin::Config()->SendAdRevenueEventsToFirebase = false;
  // Again an ad worth 0.6. Without cumulative eCPM events just the highest threshold passed is
  // reported, and without revenue events to Firebase ad_impression is gone. The sum of 3.99 passes
  // no new threshold.
  EXPECT_THAT(watch("0"), ElementsAre("ecpmGreaterThan500", "ad_revenue_total", _));
}

TEST_F(AdsTest, VideosRotateAmongUnitsByRevenue) {
  Script("loadRewarded.rewarded-a value 0.09");
  Script("loadRewarded.rewarded-b value 0.05");
  Start(R"({"androidRewardedVideoOptimization": true})");
  for (int i = 0; i < 4; ++i) {
    RequestVideo();
    WatchToTheEnd();
  }
  // No unit comes twice in a row, and rewarded-a, which pays most, gets two of the four turns.
  EXPECT_THAT(Arguments("max.showRewarded"), ElementsAre("rewarded-b", "rewarded-a", "rewarded", "rewarded-a"));
  EXPECT_EQ(outcomes, "++++");
}

TEST_F(AdsTest, TheBestInterstitialKeepsTheLeadOnlyForTheInterval) {
  Script("loadInterstitial.best value 0.5");
  Start();
  // It lasts as long as the run, as the service's own do.
  struct Units : Services::Applovin::MultiInterstitialAd {
    // The spaces around the second name are trimmed before use; the SDK is asked for "best".
    Units() : MultiInterstitialAd({"first", " best "}) {}
  };
  Units& units = PerRun<Units>();
  int closes = 0;
  units.Closed.Add(this, [&] { ++closes; });
  Forget();
  units.Initialize();
  // Initialize requests the first unit alone; the other follows with later calls to Load.
  EXPECT_THAT(Arguments("max.loadInterstitial"), ElementsAre("first"));

  // After the pause of 31 seconds the lead of "best" has lapsed and "first" gets a turn. The short
  // pause after that returns the lead to "best".
  for (const double pause : {1, 1, 31, 1}) {
    units.Load();
    RunFor(pause);
    units.Show({});
    WatchToTheEnd();
  }
  EXPECT_THAT(Arguments("max.showInterstitial"), ElementsAre("best", "best", "first", "best"));
  EXPECT_EQ(closes, 4);
}

TEST_F(AdsTest, InterstitialsComeFromAnotherUnitWhileOneIsLate) {
  // One unit is late and another fails, so the plain "interstitial" is the one that can be shown.
  Script("loadInterstitial.interstitial-a delay 20");
  ScriptFailure("loadInterstitial.interstitial-b");
  Start(R"({"androidInterstitialOptimization": true})");
  EXPECT_EQ(Zorrin::Interstitial().RetryAttempt, 0) << "a unit that is not selected fails silently";
  PlayInterstitial();
  EXPECT_THAT(Arguments("max.showInterstitial"), ElementsAre("interstitial"));
}

TEST_F(AdsTest, TheBestBannerIsShownUntilAnotherIsDue) {
  Script("loadBanner.banner-b value 0.01");
  Start(R"({"androidBannerRevenueOptimization": true, "bannerForceSwitchInterval": 15})");
  // Holds two switches at intervals of 15 seconds. The fast banner comes up first and banner-b,
  // with the highest revenue, replaces it; the switches then go to banner-a and back to banner-b.
  RunFor(37);
  EXPECT_THAT(Arguments("max.showBanner"), ElementsAre("banner-fast", "banner-b", "banner-a", "banner-b"));

  // Turned off because a banner that finishes loading would otherwise show itself again after
  // Hide. The 21 seconds below are longer than the interval, so a switch does fall due while it is
  // hidden.
  Zorrin::Config()->AutoShowBannerAfterLoad = false;
  Zorrin::Banner().Hide();
  RunFor(21);
  EXPECT_FALSE(IsOnScreen("BannerAd")) << "a switch shows nothing while the banner is hidden";
}

TEST_F(AdsTest, TheFastBannerGoesFirstAndThenGivesWay) {
  Script("loadBanner.banner-fast delay 2");
  for (const bool rotates : {false, true}) {
    SCOPED_TRACE(rotates);
    // Doubled braces are literal ones to fmt, and the bool is written as true or false, which is
    // valid JSON.
    Start(fmt::format(R"({{"androidFastBanner": true, "androidBannerRevenueOptimization": {}}})", rotates));
    int hides = 0;
    Zorrin::Banner().Hidden.Add(this, [&] { ++hides; });
    // Other formats wait while the fast banner is on its way. It arrives after 2 seconds, and
    // their loading starts then.
    EXPECT_THAT(All("max.loadRewarded"), IsEmpty());
    RunFor(2);
    EXPECT_EQ(All("max.loadRewarded").size(), 1u);
    // Without rotation the ordinary banner takes over and the fast one is destroyed. With rotation
    // the fast one is among the units that rotate, so it is shown again and kept. Hidden must not
    // fire in either case.
    EXPECT_THAT(Arguments("max.showBanner"), ElementsAre("banner-fast", rotates ? "banner-fast" : "banner"));
    EXPECT_EQ(Arguments("max.destroyBanner"), rotates ? Texts{} : Texts{"banner-fast"});
    EXPECT_TRUE(IsOnScreen("BannerAd"));
    EXPECT_EQ(hides, 0);
    Forget();
  }
}

TEST_F(AdsTest, AFastBannerWithoutFillTimesOutFromItsFirstRequest) {
  ScriptFailure("loadBanner.banner-fast");
  Start(R"({"androidFastBanner": true})");
  // At 4.3 seconds after the start the other formats are still held back, and at 5.8 they have
  // loaded. The retries in between do not begin the time-out anew, or it would end later.
  RunFor(3.5);
  EXPECT_THAT(All("max.loadInterstitial"), IsEmpty());
  RunFor(1.5);
  EXPECT_TRUE(Zorrin::Interstitial().IsLoaded() && Zorrin::Banner().IsLoaded());
}

TEST_F(AdsTest, AFastPhaseWithNoTimeOutEndsAtATakeoverOrWithTheBanner) {
  const std::string untimed = R"({"androidFastBanner": true, "androidFastBannerTimeoutEnabled": false})";
  // Keeps the ordinary banner away for the first 33 seconds, so that it cannot end the fast phase
  // itself.
  Script("loadBanner.banner delay 40");
  Start(untimed);
  // A failed refresh brings a retry, and so a second fast phase.
  ScriptFailure("loadBanner.banner-fast");
  // Passes the refresh at 30 seconds, which now fails, and the retry 2 seconds after it.
  RunFor(33);
  // The video takes over the screen and so ends the fast phase. If it did not, the replacement
  // video would stay held back.
  RequestVideo();
  WatchToTheEnd();
  RunFor(5);
  EXPECT_TRUE(Zorrin::RewardedVideo().IsLoaded());

  Start(untimed);
  // The fast banner now fails from the start and no time-out ends the phase, so videos wait until
  // the no-ads item removes the banner.
  EXPECT_FALSE(Zorrin::RewardedVideo().IsLoaded());
  Ostrel::AddItem("noAds", 1);
  RunFor(1);
  EXPECT_TRUE(Zorrin::RewardedVideo().IsLoaded());
}

TEST_F(AdsTest, ATesterShowsTheOtherFormatsFromTheDebugPage) {
  Start(R"({"openDebugMenuOnTestDevices": true, "adsTestDevices": ["local-advertising-id"],
            "openMediationDebuggerOnTestDevices": true, "appOpenShowCap": 30})");
  EXPECT_EQ(All("max.setCreativeDebugger").at(0)["enabled"], Value(true));
  // The mediation debugger opens by itself on a test device and covers the game, so it has to be
  // closed before the debug page can be used.
  Drive("tap MediationDebugger/CloseAd\nwait 5\ndebug Zorrin ExpandOptions");
  // Uses an option of the page and returns its value; the same call reads a property or presses a
  // button.
  const auto page = [this](const std::string& option) { return Drive("debug Zorrin " + option)["value"]; };
  EXPECT_EQ(page("ApplovinMediationService"), Value(true));
  EXPECT_EQ(page("MrecCumulativeRevenueEventThresholds"), Value("50,100,200"));
  EXPECT_EQ(page("AppOpenShowCap"), Value(30));
  EXPECT_EQ(page("MrecId"), Value(""));

  // The tag replaces the placement of ads shown until it is cleared: "probe" here, an empty one
  // after ClearTestTag. "Load" and "Show" without a prefix belong to the app open ad.
  for (const char* option : {"TestTag probe", "MrecLoad", "Load"}) page(option);
  RunFor(0.5);
  page("MrecShow");
  Drive("wait 0.1\ntap MrecAd");
  EXPECT_THAT(Arguments("max.setPlacementOfMrec", "placement"), ElementsAre("probe"));
  EXPECT_EQ(page("MrecId"), Value("mrec"));
  EXPECT_EQ(page("MrecEcpm"), Value("100"));
  page("MrecHide");
  EXPECT_FALSE(IsOnScreen("MrecAd"));

  for (const char* option : {"ClearTestTag", "Show"}) page(option);
  WatchToTheEnd();
  EXPECT_THAT(Arguments("max.showAppOpen", "placement"), ElementsAre(""));
  // Showing the app open ad starts its own cap of 30 seconds and leaves the interstitial's
  // cooldown at 0.
  EXPECT_EQ(page("IsCapped"), Value(true));
  EXPECT_THAT(page("NextShowTime").AsString(), StartsWith("01/06/2025 12:00:"));
  EXPECT_EQ(page("InterstitialCooldown"), Value(0.0f));
}

TEST_F(AdsTest, ThresholdsAreCheckedAgainstTheEventTable) {
  using enum ConfigCheck::Severity;
  // Makes the configuration available without starting the game, as these checks need no running
  // SDK.
  Prepare();
  EXPECT_EQ(ZorrinConfig::CheckEcpmThresholds({100, 500}).severity, Passed);
  EXPECT_EQ(ZorrinConfig::CheckEcpmThresholds({}).severity, Warning);
  // 50 has its events and 7 has none. Each threshold needs two, one for the revenue and one for
  // its count, so 7 is reported twice in one message.
  const ConfigCheck check = ZorrinConfig::CheckCumulativeRevenueThresholds({50, 7});
  EXPECT_EQ(check.severity, Error);
  EXPECT_EQ(check.message,
            "These events are missing in Thessik.Events:\ncumulativeRevenueGreaterThan7\n\n"
            "These events are missing in Thessik.Events:\ncumulativeRevenueCountGreaterThan7");
  EXPECT_EQ(ZorrinConfig().CheckNoAdsItem().message, "NoAds Item is null.");
}

}  // namespace
}  // namespace OrvalleGames::ZorrinModule
