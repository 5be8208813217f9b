/*
 * Plays the part of an ad mediation SDK with test ads drawn by the program itself. Each format and
 * id pair has a Unit, which holds at most one loaded ad. Full-screen ads are loaded, then taken
 * out of the unit by a show and put on a card; views load at creation, refresh in a loop and
 * appear once they are both shown and filled. Work happens on the main thread, while Tell brings
 * the callbacks to the listeners on another one, under a lock.
 */
#include "sdk/backends/local/LocalMax.h"

#include <mutex>

#include "engine/core/Scene.h"
#include "platform/Device.h"
#include "sdk/backends/Max.h"
#include "sdk/backends/local/LocalSdk.h"
#include "sdk/backends/local/TestAds.h"

namespace OrvalleGames::Backends {
namespace {

using Kind = MaxCallback::Kind;

// The usual code and text of an error; Fail lets a script replace either one.
struct Failure {
  int code;
  std::string text;
};
const Failure kNotInitialized{-1, "The SDK has not started"};
const Failure kNoFill{204, "No fill"};
const Failure kNoNetwork{-1009, "No network"};
const Failure kDisplayFailed{-4205, "The ad could not be displayed"};
const Failure kAlreadyShowing{-23, "Another full-screen ad is showing"};

// Content without this asset is reported here by an exception, so callers may use the result
// without a check.
const LocalAdsConfig& Config() {
  const LocalAdsConfig* config = OVUtility::LoadConfig<LocalAdsConfig>();
  if (!config) throw std::runtime_error("the content has no Config/LocalAdsConfig");
  return *config;
}

template <class View>
View& PutOnScreen(const AssetReference& prefab, std::string caption) {
  View& view = prefab.Instantiate<View>();
  // Ads belong to the session and not to a scene, so a scene change must not take them down.
  Scenes::KeepAcrossLoads(view.object());
  view.SetCaption(std::move(caption));
  return view;
}

/// An ad unit, and the ad that it holds.
struct Unit {
  // The verb and the format's name make the name in the table: "load" and Banner give
  // "loadBanner". A new verb or format therefore needs matching entries in kMaxCalls.
  std::string Call(std::string_view verb) const { return fmt::format("{}{}", verb, NameOf(format)); }
  std::string Caption() const { return Config().captions.GetOr(FormatCode(format)); }

  AdFormat format = AdFormat::Banner;
  std::string id;
  // Empty means not ready. A show of a full-screen ad empties it, and a view keeps its ad until
  // the next one replaces it.
  std::optional<MaxAdInfo> ad;
  int generation = 0;  ///< Answers meant for an earlier view are dropped.

  // True between CreateView and DestroyView; without it a show has no effect.
  bool exists = false;
  bool isShown = false;
  // Belongs to the ad and not to the view, so Fill resets it with each new ad.
  bool isPaid = false;
  std::string placement;
  bool isPlacementScripted = false;  ///< Then a show keeps the scripted one.
  // Kept here because the view may not be built yet; BuildView applies it.
  std::optional<Color> background;
  Handle<TestAdView> view;
  RoutineHandle refresh;
};

/// What Fill and Fail read.
constexpr ScriptedKey kLoaded[] = {{"revenue", ScriptedForm::Number},        {"networkName", ScriptedForm::Text},
                                   {"networkPlacement", ScriptedForm::Text}, {"placement", ScriptedForm::Text},
                                   {"creativeId", ScriptedForm::Text},       {"code", ScriptedForm::WholeNumber},
                                   {"message", ScriptedForm::Text}};
constexpr ScriptedKey kFailed[] = {{"code", ScriptedForm::WholeNumber}, {"message", ScriptedForm::Text}};
/// A value that is not a map is the revenue.
constexpr ScriptableCall Load(std::string_view name) {
  return {.name = name, .keys = kLoaded, .form = ScriptedForm::Number, .isPerUnit = true};
}
// A map in a show's rule can replace the code and the message of a failed display.
constexpr ScriptableCall Show(std::string_view name) { return {.name = name, .keys = kFailed, .isPerUnit = true}; }

/// Those of a unit are its verb and its format's name, as Unit::Call puts them together.
constexpr ScriptableCall kMaxCalls[] = {
    {"initialize"},
    {"setVerboseLogging"},
    {"setSdkKey"},
    {"setUserId"},
    {"setAgeRestricted"},
    {"setMuted"},
    {"setHasUserConsent"},
    {"setCreativeDebugger"},
    {"openMediationDebugger"},
    Unjournalled({"reward"}),
    Unjournalled(Load("loadBanner")),
    Show("showBanner"),
    {"createBanner"},
    {"hideBanner"},
    {"destroyBanner"},
    {"setExtraParameterOfBanner"},
    {"setBackgroundOfBanner"},
    {"setCustomDataOfBanner"},
    {"setPlacementOfBanner"},
    Load("loadInterstitial"),
    Show("showInterstitial"),
    Load("loadRewarded"),
    Show("showRewarded"),
    Load("loadAppOpen"),
    Show("showAppOpen"),
    Unjournalled(Load("loadMrec")),
    Show("showMrec"),
    {"createMrec"},
    {"hideMrec"},
    {"destroyMrec"},
    {"setExtraParameterOfMrec"},
    {"setBackgroundOfMrec"},
    {"setCustomDataOfMrec"},
    {"setPlacementOfMrec"},
};
constexpr SdkCalls kMax{"max", kMaxCalls};

class LocalMax final : public IMax, public LocalSdk<kMax> {
 public:
  void SetVerboseLogging(bool verbose) override { Record("setVerboseLogging", {{"verbose", verbose}}); }
  void SetSdkKey(const std::string&) override { Record("setSdkKey", {{"key", kMasked}}); }
  void SetUserId(const std::string& id) override { Record("setUserId", {{"id", id}}); }
  void InitializeSdk() override {
    Record("initialize");
    Answer("initialize", Thread::Main, [this](bool ok) {
      // The configuration is stored before the event, so that a listener that asks IsInitialized
      // or Configuration gets the new state.
      _configuration = {ok, ConsentDialogState::DoesNotApply, "US"};
      onSdkInitialized.Raise(_configuration);
    });
  }
  bool IsInitialized() const override { return _configuration.isSuccessful; }
  MaxConfiguration Configuration() const override { return _configuration; }

  void SetIsAgeRestrictedUser(bool restricted) override { Record("setAgeRestricted", {{"restricted", restricted}}); }
  void SetMuted(bool muted) override { Record("setMuted", {{"muted", muted}}); }
  void SetHasUserConsent(bool consents) override { Record("setHasUserConsent", {{"consents", consents}}); }
  void SetCreativeDebuggerEnabled(bool enabled) override { Record("setCreativeDebugger", {{"enabled", enabled}}); }
  void ShowMediationDebugger() override {
    Record("openMediationDebugger");
    std::string lines;
    for (const auto& [key, unit] : _units) lines += fmt::format("{}: {}\n", unit.id, unit.ad ? "loaded" : "empty");
    // The list is a snapshot taken at the call, so an open window is closed and a new one built.
    if (_debugger) _debugger->Close();
    _debugger = &PutOnScreen<TestAdView>(Config().debugger, lines);
  }

  void Subscribe(AdFormat format, IMaxListener& listener) override {
    // Tell walks the same lists on another thread.
    const std::lock_guard lock(_listenersMutex);
    // The pointer is not owned, so a listener must unsubscribe before it is destroyed. One added
    // twice hears each callback twice, and each Unsubscribe takes out one entry.
    _listeners[format].push_back(&listener);
  }
  void Unsubscribe(AdFormat format, IMaxListener& listener) override {
    const std::lock_guard lock(_listenersMutex);
    RemoveFirst(_listeners[format], &listener);
  }

  void LoadFullScreen(AdFormat format, const std::string& id) override { Fetch(Called("load", format, id)); }
  bool IsReady(AdFormat format, const std::string& id) const override {
    // A plain lookup, so that asking about an unknown id does not create a unit.
    const auto unit = _units.find({format, id});
    return unit != _units.end() && unit->second.ad;
  }
  void ShowFullScreen(AdFormat format, const std::string& id, const std::string& placement,
                      const std::string& customData) override {
    Unit& unit = Called("show", format, id, {{"placement", placement}, {"customData", customData}});
    // The call is already in the journal, but a unit without an ad gets a warning and no callback.
    if (!unit.ad) return Log::Warning("The ad unit {} is not ready to be shown.", id);
    // The ad leaves the unit at the call and not at the answer. A second show therefore finds
    // nothing ready, and a display that fails uses up its ad too.
    MaxAdInfo ad = *std::exchange(unit.ad, std::nullopt);
    if (!unit.isPlacementScripted) ad.placement = placement;
    const auto call = Call::Made(unit.Call("show"));
    // Whether another card is open is tested when the answer comes. If two units are shown in
    // quick succession, the first gets the card and the second fails with kAlreadyShowing. The
    // unit may be captured by reference because the map never removes one.
    const auto onAnswer = [this, &unit, ad, call](bool ok) {
      if (_card) return Fail(unit, Kind::FailedToDisplay, kAlreadyShowing);
      if (!ok) return Fail(unit, Kind::FailedToDisplay, kDisplayFailed, RuleFor(call, unit.id).value);
      Display(unit, ad);
    };
    Answer(call, Thread::Main, onAnswer, kUsualDelay, unit.id);
  }

  void CreateView(AdFormat format, const std::string& id, AdViewPosition position) override {
    Unit& unit = Called("create", format, id, {{"position", std::string(NameOf(position))}});
    // Clearing comes first because it resets the whole unit, including a placement and background
    // set earlier. Those setters must therefore follow CreateView.
    Clear(unit);
    unit.exists = true;
    Fetch(unit);
    // The first load was started above, so the loop begins with a wait.
    unit.refresh = StartTask(this, Refresh(&unit));
  }
  void SetViewExtraParameter(AdFormat format, const std::string& id, const std::string& key,
                             const std::string& value) override {
    Called("setExtraParameterOf", format, id, {{"key", key}, {"value", value}});
  }
  void SetViewBackgroundColor(AdFormat format, const std::string& id, Color color) override {
    Called("setBackgroundOf", format, id).background = color;
  }
  void SetViewCustomData(AdFormat format, const std::string& id, const std::string& customData) override {
    Called("setCustomDataOf", format, id, {{"customData", customData}});
  }
  void SetViewPlacement(AdFormat format, const std::string& id, const std::string& placement) override {
    // Fill copies the placement into an ad, so an ad already loaded keeps the one it had.
    Called("setPlacementOf", format, id, {{"placement", placement}}).placement = placement;
  }
  void ShowView(AdFormat format, const std::string& id) override { SetShown(Called("show", format, id), true); }
  void HideView(AdFormat format, const std::string& id) override { SetShown(Called("hide", format, id), false); }
  void DestroyView(AdFormat format, const std::string& id) override { Clear(Called("destroy", format, id)); }

 private:
  /// Journals a call that names a unit.
  Unit& Called(std::string_view verb, AdFormat format, const std::string& id, Value::Map arguments = {}) {
    // The first call that names an id creates its unit, whatever the verb; later calls find the
    // same one.
    Unit& unit = _units.try_emplace({format, id}, Unit{format, id}).first->second;
    arguments["id"] = id;
    Record(Call::Made(unit.Call(verb)), std::move(arguments));
    return unit;
  }

  void Fetch(Unit& unit) {
    const auto call = Call::Made(unit.Call("load"));
    // The generation is copied at the request. A view created at generation 1 and destroyed before
    // its answer stands at 2 by then, so the answer for 1 is dropped.
    const auto onAnswer = [this, &unit, call, generation = unit.generation, start = Time::RealNow()](bool ok) {
      if (generation != unit.generation) return;
      // The order decides which error is told: a missing start hides a missing network, and both
      // hide the scripted outcome.
      if (!IsInitialized()) return Fail(unit, Kind::LoadFailed, kNotInitialized);
      if (!TheDevice().IsOnline()) return Fail(unit, Kind::LoadFailed, kNoNetwork);
      if (!ok) return Fail(unit, Kind::LoadFailed, kNoFill, RuleFor(call, unit.id).value);
      Fill(unit, RuleFor(call, unit.id).value, Time::RealNow() - start);
    };
    Answer(call, Thread::Main, onAnswer, Config().loadSeconds, unit.id);
  }

  /// `scripted` is a revenue, or a map of any of revenue, networkName, networkPlacement, placement and creativeId.
  void Fill(Unit& unit, const Value& scripted, double seconds) {
    const char* code = FormatCode(unit.format);
    // A plain value becomes a map with the revenue alone. A rule of 0.05 thus gives that revenue
    // and the usual texts, and a none value falls through to the configured revenue below.
    const Value::Map fields = scripted.If<Value::Map>() ? scripted.AsMap() : Value::Map{{"revenue", scripted}};
    const auto text = [&](const char* key, std::string usual) {
      return fields.Contains(key) ? fields.GetOr(key).AsString() : usual;
    };
    const Value revenue = fields.GetOr("revenue");
    unit.isPlacementScripted = fields.Contains("placement");
    // The usual texts are built even where the script replaces them, so the creative counter rises
    // with each ad. The latency is rounded to whole milliseconds: 1.25 seconds give 1250.
    unit.ad = {.adUnitId = unit.id,
               .format = code,
               .networkName = text("networkName", "TestNetwork"),
               .networkPlacement = text("networkPlacement", "test/" + unit.id),
               .placement = text("placement", unit.placement),
               .creativeId = text("creativeId", fmt::format("creative-{}", ++_creativeCount)),
               .revenue = revenue.IsNone() ? Config().revenue.GetOr(code) : revenue.AsDouble(),
               .latencyMs = std::lround(seconds * 1000)};
    unit.isPaid = false;
    // Loaded is told before the view is updated, so it precedes the payment that showing the ad
    // may bring.
    Tell(unit, {Kind::Loaded, *unit.ad});
    UpdateView(unit);
  }

  void Display(const Unit& unit, const MaxAdInfo& ad) {
    _card = &PutOnScreen<TestAdCard>(Config().card, unit.Caption());
    // The handlers keep their own copy of the ad, since the unit no longer holds it and may load
    // another while the card is open.
    _card->onClicked.Add(this, [this, &unit, ad] { Tell(unit, {Kind::Clicked, ad}); });
    _card->onClosed.Add(this, [this, &unit, ad, card = &*_card] {
      // Only a rewarded ad watched to its end earns a reward. Without a scripted delay the reward
      // is told here, before Hidden.
      if (unit.format == AdFormat::Rewarded && card->IsFinished()) Reward(unit, ad);
      Tell(unit, {Kind::Hidden, ad});
    });
    Tell(unit, {Kind::Displayed, ad});
    Tell(unit, {Kind::RevenuePaid, ad});
  }

  void Reward(const Unit& unit, const MaxAdInfo& ad) {
    const auto give = [this, &unit, ad](bool ok) {
      if (ok) Tell(unit, {.kind = Kind::ReceivedReward, .ad = ad, .rewardLabel = "reward", .rewardAmount = 1});
    };
    const SdkRule rule = RuleFor("reward");
    // With a scripted delay the reward goes through Answer and so comes after Hidden, a case that
    // listeners have to cope with.
    if (rule.delay) return Answer("reward", Thread::Main, give);
    give(rule.outcome == SdkRule::Outcome::Success);
  }

  Routine Refresh(Unit* unit) {
    for (;;) {
      co_await RealSeconds(Config().refreshSeconds);
      // Offline, the round is skipped without a failure, and the old ad stays. The loop itself
      // ends when Clear stops the routine.
      if (TheDevice().IsOnline()) Fetch(*unit);
    }
  }

  void SetShown(Unit& unit, bool shown) {
    // A show before CreateView is not remembered and has to be repeated after it.
    unit.isShown = shown && unit.exists;
    UpdateView(unit);
  }

  /// An ad pays when it is first seen.
  void UpdateView(Unit& unit) {
    // The two conditions may come true in either order, so both SetShown and Fill end here.
    const bool isVisible = unit.isShown && unit.ad;
    if (isVisible && !unit.view) BuildView(unit);
    if (unit.view) unit.view->object().SetActive(isVisible);
    // Being invisible returns before the flag is touched. Hiding and showing the same ad again
    // finds the flag set and pays nothing more.
    if (!isVisible || std::exchange(unit.isPaid, true)) return;
    // ShowView can lead here, and Tell must not run inside a call to the SDK, so the payment waits
    // for the next frame. The ad is copied because the unit may be refilled or cleared by then.
    After(NextFrame(), this, [this, &unit, ad = *unit.ad] { Tell(unit, {Kind::RevenuePaid, ad}); });
  }

  void BuildView(Unit& unit) {
    const AssetReference& prefab = unit.format == AdFormat::Banner ? Config().banner : Config().mrec;
    unit.view = &PutOnScreen<TestAdView>(prefab, unit.Caption());
    if (unit.background) unit.view->SetBackground(*unit.background);
    unit.view->onClicked.Add(this, [this, &unit] {
      // The ad is read at the click, so after a refresh it is the newer one. The view is active
      // only while the unit holds an ad.
      for (const Kind kind : {Kind::Clicked, Kind::Expanded, Kind::Collapsed}) Tell(unit, {kind, *unit.ad});
    });
  }

  static void Clear(Unit& unit) {
    // The view and the routine must be ended before the assignment below drops their handles.
    if (unit.view) unit.view->Close();
    unit.refresh.Stop();
    // Only the format and the id survive, and the higher generation makes answers still under way
    // stale.
    unit = {.format = unit.format, .id = unit.id, .generation = unit.generation + 1};
  }

  /// `scripted` may hold the code and the message, in place of the usual ones.
  void Fail(const Unit& unit, Kind kind, const Failure& usual, const Value& scripted = {}) {
    // The two fields are replaced separately: for kNoFill, a script with only a message keeps the
    // code 204.
    const Value::Map fields = scripted.If<Value::Map>() ? scripted.AsMap() : Value::Map{};
    const int code = fields.Contains("code") ? fields.GetOr("code").AsInt() : usual.code;
    const std::string message = fields.Contains("message") ? fields.GetOr("message").AsString() : usual.text;
    Tell(unit, {kind, {.adUnitId = unit.id}, code, message});
  }

  /// Never from inside a call to the SDK: the caller may hold the main thread's queue, which the listeners need.
  void Tell(const Unit& unit, const MaxCallback& callback) {
    RunOn(Thread::Other, [&] {
      // The lock is held during the callbacks and is not recursive, so a listener must not
      // subscribe or unsubscribe from inside one.
      const std::lock_guard lock(_listenersMutex);
      for (IMaxListener* listener : _listeners[unit.format]) listener->OnSdkCallback(callback);
    });
  }

  MaxConfiguration _configuration;
  std::map<std::pair<AdFormat, std::string>, Unit> _units;  ///< Never removed: answers refer to them.
  std::mutex _listenersMutex;
  std::map<AdFormat, std::vector<IMaxListener*>> _listeners;
  // Nothing here resets it after a show, so the test for an open card relies on the handle turning
  // empty once the card is gone.
  Handle<TestAdCard> _card;
  Handle<TestAdView> _debugger;
  int _creativeCount = 0;
};

}  // namespace

LocalBackend LocalMaxBackend() { return LocalBackendOf<IMax, LocalMax>(); }

}  // namespace OrvalleGames::Backends
