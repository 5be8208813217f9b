/*
 * Chooses which interstitial or rewarded video to show and passes its events on.
 * BusinessFullScreenAd is the outer layer: it wraps either a single unit or a MultiFullScreenAd,
 * as the config says, and its gate is the one blocked while the fast banner is awaited.
 * MultiFullScreenAd loads several units and selects one at each Show, weighing revenue against how
 * recently the units were shown. Two Traits tables per layer hold what differs between the
 * formats, so the logic is written once.
 */
#include "sdk/ads/applovin/FullScreenSelection.h"

#include "engine/core/Text.h"
#include "platform/Device.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {
namespace {

// Returns the base type for every unit class, so that its address fits the makeUnit pointer in the
// traits.
template <class Unit>
std::unique_ptr<FullScreenUnit> MakeUnit(const std::string& id) {
  return std::make_unique<Unit>(id);
}

double SecondsSinceShown(const FullScreenUnit& unit) {
  // A unit that has never been shown counts as rested for any finite interval.
  if (!unit.LastShown) return std::numeric_limits<double>::infinity();
  return (TheDevice().LocalNow() - *unit.LastShown).TotalSeconds();
}

// Decided once, when the ad is built. A later change of the switch or of the ids does not replace
// the object.
std::unique_ptr<IAdFullScreen> ChooseInterstitial(const ApplovinMediationServiceConfig& config) {
  if (config.UseInterstitialRevenueOptimization()) {
    Trace("[INTERBUSINESS] Select multi ad");
    return std::make_unique<MultiInterstitialAd>(config.InterstitialAdUnitIds());
  }
  Trace("[INTERBUSINESS] Select default ad");
  return MakeUnit<UnitInterstitialAd>(config.InterstitialID());
}

std::unique_ptr<IAdFullScreen> ChooseRewardedVideo(const ApplovinMediationServiceConfig& config) {
  if (!config.UseRewardedVideoRevenueOptimization()) return MakeUnit<UnitRewardedVideoAd>(config.RewardedVideoID());
  return std::make_unique<MultiRewardedVideoAd>(config.RewardedVideoAdUnitIds());
}

}  // namespace

struct MultiFullScreenAd::Traits {
  std::unique_ptr<FullScreenUnit> (*makeUnit)(const std::string& id);
  // If true, Initialize forwards the events of every unit for good. If false, only the selected
  // unit's events are passed on, and Select moves the forwarding.
  bool forwardsAllUnits;
  const char* tag;
  const char* noun;
  const char* scoredAs;
  Texts gate = {};
  // The rewarded table leaves this and the next two texts null, so Trace has to accept a null
  // text.
  const char* firstLoad = nullptr;
  const char* load = nullptr;
  const char* show = nullptr;
};

const MultiFullScreenAd::Traits MultiFullScreenAd::kInterstitial{
    .makeUnit = MakeUnit<UnitInterstitialAd>,
    .forwardsAllUnits = false,
    .tag = "[MULTIINTERAD]",
    .noun = "Interstitial",
    .scoredAs = "[MULTIINTERAD] Interstitial",
    .gate = {"[MULTIINTERAD] Block loading", "[MULTIINTERAD] Unblock loading",
             "[MULTIINTERAD] Loading is blocked, will load once unblocked",
             "[MULTIINTERAD] Load was requested while blocked, loading now..."},
    .firstLoad = "[MULTIINTERAD] Load request to ",
    .load = "[MULTIINTERAD] Load request made to ",
    .show = "[MULTIINTERAD] Show request made to ",
};
const MultiFullScreenAd::Traits MultiFullScreenAd::kRewardedVideo{
    .makeUnit = MakeUnit<UnitRewardedVideoAd>,
    .forwardsAllUnits = true,
    .tag = "[MULTIREWARDEDAD]",
    .noun = "Rewarded Video",
    .scoredAs = "Rewarded Video",
};

MultiFullScreenAd::MultiFullScreenAd(const Traits& traits, const std::vector<std::string>& adUnitIds)
    : LoadGate(*this, traits.gate), _traits(traits) {
  for (const std::string& id : adUnitIds) _adList.push_back(traits.makeUnit(id));
  // From here on _selectedAd is null only when there are no units. IsCandidate and Score rely on
  // that and dereference it unchecked.
  if (!_adList.empty()) Select(*_adList.front());
}

// False for an empty list, whatever the state asked for.
bool MultiFullScreenAd::Any(bool (IAd::*state)() const) const {
  return std::any_of(_adList.begin(), _adList.end(), [state](const auto& unit) { return ((*unit).*state)(); });
}

void MultiFullScreenAd::Initialize() {
  for (const auto& unit : _adList) {
    unit->Initialize();
    if (_traits.forwardsAllUnits) Forward(*unit, *this, _forwarding);
  }
  if (_adList.empty()) return;
  FullScreenUnit& first = *_adList.front();
  // Only the first unit is loaded now, and the rest follow once it has loaded. The listener goes
  // in before the load so that a quick answer is not missed.
  Listen(first.Loaded, &MultiFullScreenAd::FirstAdOnLoaded);
  Trace(_traits.firstLoad, first.AdUnitId() + " as first ad!");
  // Goes straight to the unit and not through Load, so this object's gate is not consulted.
  first.Load();
}

void MultiFullScreenAd::FirstAdOnLoaded() {
  // Removed at once, or every later load of the first unit would set off another load of them all.
  Unlisten(_adList.front()->Loaded, &MultiFullScreenAd::FirstAdOnLoaded);
  Load();
}

void MultiFullScreenAd::Load() {
  if (HoldsLoadBack()) return;
  for (const auto& unit : _adList) {
    Trace(_traits.load, unit->AdUnitId());
    unit->Load();
  }
}

// The choice is made as late as possible, from the current revenues and load states. If no unit
// qualifies, the previous selection is kept and asked to show.
void MultiFullScreenAd::Show(const std::string& adTag) {
  SelectAdByRevenue();
  if (!_selectedAd) return;
  Trace(_traits.show, _selectedAd->AdUnitId());
  _selectedAd->Show(adTag);
}

void MultiFullScreenAd::Select(FullScreenUnit& unit) {
  _selectedAd = &unit;
  if (_traits.forwardsAllUnits) return;
  // Drops the previous unit's subscriptions. Without this, both units' events would be passed on,
  // and selecting the same unit again would double them.
  _forwarding.Clear();
  _forwarding.Add(unit.FailedToLoad, this, [this] { Trace(_traits.tag, " OnFailedToLoad"); });
  Forward(unit, *this, _forwarding);
}

// Candidates are measured against the unit selected so far, so the selection must not change until
// the loop is over.
void MultiFullScreenAd::SelectAdByRevenue() {
  LogUnits();
  FullScreenUnit* pick = nullptr;
  double bestScore = 0;
  for (const auto& unit : _adList) {
    if (!IsCandidate(*unit)) continue;
    const double score = Score(*unit);
    // The first candidate is accepted whatever its score, even the lowest possible one, so a
    // rested selected unit is still picked when nothing else qualifies. On equal scores the
    // earlier unit stays.
    if (pick && score <= bestScore) continue;
    pick = unit.get();
    bestScore = score;
  }
  if (!pick) return Trace(_traits.tag, " Empty selection, skip");
  Select(*pick);
  ServiceLogger().Debug("{0} Current banner switched to \"{1}\"", _traits.tag, pick->AdUnitId());
}

void MultiFullScreenAd::LogUnits() const {
  if (!_selectedAd) return ServiceLogger().Debug("{0} No current {1}!", _traits.tag, _traits.noun);
  ServiceLogger().Debug("{0} Current {1} ad unit is {2}, ecpm: {3}", _traits.tag, _traits.noun, _selectedAd->AdUnitId(),
                        _selectedAd->Revenue);
  for (const auto& unit : _adList) {
    ServiceLogger().Debug("{0} Banner {1}, ecpm: {2}", _traits.tag, unit->AdUnitId(), unit->Revenue);
  }
}

// A unit qualifies if it is loaded and either pays at least as much as the selected one or has
// rested long enough. With a 30 second interval and a selected unit paying 5, one paying 3
// qualifies if it was last shown 40 seconds ago, but not 10 seconds ago. The selected unit always
// passes the revenue test against itself.
bool MultiFullScreenAd::IsCandidate(const FullScreenUnit& unit) const {
  const bool paysAsWell = unit.Revenue >= _selectedAd->Revenue;
  const bool hasRested = SecondsSinceShown(unit) >= ServiceConfig().adForceSwitchInterval;
  ServiceLogger().Debug("{0} ({1} - {2}) {3} (loaded) ({4} (higher rev) || {5} (time switch)) -> {6}", _traits.tag,
                        unit.AdUnitId(), unit.Revenue, BoolText(unit.IsLoaded()), BoolText(paysAsWell),
                        BoolText(hasRested), BoolText(paysAsWell || hasRested));
  return unit.IsLoaded() && (paysAsWell || hasRested);
}

// The score is the revenue gained over the selected unit, which itself scores 0 while its interval
// runs. Say A is selected and pays 5, and B is rested and pays 3, so B scores -2. If A was shown
// 10 seconds ago, A wins with 0; if 40 seconds ago, A drops to the lowest score and B wins.
double MultiFullScreenAd::Score(const FullScreenUnit& unit) const {
  const float interval = ServiceConfig().adForceSwitchInterval;
  double score = unit.Revenue - _selectedAd->Revenue;
  if (unit.AdUnitId() == _selectedAd->AdUnitId() && SecondsSinceShown(unit) > interval) {
    ServiceLogger().Debug("{0} {1} is selected and {2} seconds have passed, forcing lowest priority", _traits.scoredAs,
                          unit.AdUnitId(), interval);
    score = std::numeric_limits<double>::lowest();
  }
  ServiceLogger().Debug("{0} {1} score is {2}", _traits.scoredAs, unit.AdUnitId(), score);
  return score;
}

struct BusinessFullScreenAd::Traits {
  Texts gate;
  const char* initialize;
  const char* load;
  const char* show;
  // If true, the request texts end in a space and TraceRequest appends the ad's id or description.
  bool namesTheUnit = false;
  const char* failedToLoad = nullptr;
  const char* loaded = nullptr;
};

const BusinessFullScreenAd::Traits BusinessFullScreenAd::kInterstitial{
    .gate = {"[INTERBUSINESS] Block loading", "[INTERBUSINESS] Unblock loading",
             "[INTERBUSINESS] Load is blocked, will load once unblocked...",
             "[INTERBUSINESS] Load was requested while blocked, will load now..."},
    .initialize = "[INTERBUSINESS] Initialize current",
    .load = "[INTERBUSINESS] Load current",
    .show = "[INTERBUSINESS] Show current",
    .failedToLoad = "[INTERBUSINESS] OnFailedToLoad",
    .loaded = "[INTERBUSINESS] OnLoaded",
};
const BusinessFullScreenAd::Traits BusinessFullScreenAd::kRewardedVideo{
    .gate = {.block = "[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
             .unblock = "[REWARDEDBUSINESS] Loading is no longer blocked!",
             .released = "[REWARDEDBUSINESS] Load was requested while blocked, load now..."},
    .initialize = "[REWARDEDBUSINESS] Init request for ad ",
    .load = "[REWARDEDBUSINESS] Load request for ad ",
    .show = "[REWARDEDBUSINESS] Show request for ad ",
    .namesTheUnit = true,
};

// The wrapped ad must not be null, since its events are subscribed to here. It is never replaced,
// so the forwarding is set up once.
BusinessFullScreenAd::BusinessFullScreenAd(const Traits& traits, std::unique_ptr<IAdFullScreen> current)
    : LoadGate(*this, traits.gate), _traits(traits), _current(std::move(current)) {
  Listen(_current->FailedToLoad, [this] { Trace(_traits.failedToLoad); });
  Listen(_current->Loaded, [this] { Trace(_traits.loaded); });
  Forward(*_current, *this, _forwarding);
}

void BusinessFullScreenAd::Initialize() {
  TraceRequest(_traits.initialize);
  _current->Initialize();
}

void BusinessFullScreenAd::Load() {
  // Asked before the wrapped ad is touched. A MultiFullScreenAd inside has a gate of its own,
  // which is checked in turn.
  if (HoldsLoadBack()) return;
  TraceRequest(_traits.load);
  _current->Load();
}

void BusinessFullScreenAd::Show(const std::string& adTag) {
  TraceRequest(_traits.show);
  _current->Show(adTag);
}

// The static_cast relies on the wrapped ad being either a MultiFullScreenAd or a FullScreenUnit,
// as the two Choose functions ensure. Another kind of ad would need its own branch here.
void BusinessFullScreenAd::TraceRequest(const char* text) const {
  if (!_traits.namesTheUnit) return Trace(text);
  const auto* several = dynamic_cast<const MultiFullScreenAd*>(_current.get());
  Trace(text, several ? several->ToString() : static_cast<const FullScreenUnit&>(*_current).AdUnitId());
}

// The service builds this after the SDK has reported, so the config values in force at that moment
// decide between one unit and several.
BusinessInterstitialAd::BusinessInterstitialAd()
    : BusinessFullScreenAd(kInterstitial, ChooseInterstitial(ServiceConfig())) {}

BusinessRewardedVideoAd::BusinessRewardedVideoAd()
    : BusinessFullScreenAd(kRewardedVideo, ChooseRewardedVideo(ServiceConfig())) {}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
