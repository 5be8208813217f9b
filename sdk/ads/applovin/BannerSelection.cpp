/*
 * Decides which banner is on screen and when the other formats may load. BusinessBannerAd picks a
 * starting banner from the config. If that is the fast one, loading it blocks interstitial,
 * rewarded and MREC loads until the fast phase ends, and the default or multi-unit banner then
 * takes over on its Loaded event. MultipleBannerAd loads its units together and polls to swap the
 * selected one, by revenue or by the time since it was last shown. Both classes work on the same
 * fast banner object.
 */
#include "sdk/ads/applovin/BannerSelection.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "sdk/ads/applovin/ApplovinMediationService.h"
#include "sdk/core/Managers.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {
namespace {

constexpr const char* kFastBannerTimeout = "FastBannerTimeout";
constexpr LoadGate::Texts kBusinessGate{
    .block = "[BANNERBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
    .unblock = "[BANNERBUSINESS] Loading is no longer blocked!",
    .released = "[BANNERBUSINESS] Load was requested while blocked, load now...",
};

/// Blocks or unblocks the formats that wait for the fast banner.
void ForOtherFormats(void (IApplovinAd::*operation)()) {
  const auto& service = ApplovinMediationService::Instance();
  // The first two are null until the service has created its ads. A dynamic_cast of null gives
  // null, so they are skipped, as is an ad that is not an IApplovinAd. The app-open ad is not
  // among those blocked.
  for (IAd* ad : std::initializer_list<IAd*>{service.Interstitial(), service.RewardedVideo(), service.Mrec()}) {
    if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) (blockable->*operation)();
  }
}

}  // namespace

double MultipleBannerAd::Entry::SecondsSinceShown() const {
  return (TheDevice().LocalNow() - lastShown).TotalSeconds();
}

MultipleBannerAd::MultipleBannerAd(const std::vector<std::string>& adUnitIds,
                                   const std::vector<UnitBannerAd*>& existing)
    : LoadGate(*this, {}) {
  const DateTime now = TheDevice().LocalNow();
  for (UnitBannerAd* unit : existing) _bannerList.push_back({unit, now});
  for (const std::string& id : adUnitIds) {
    // Only the configured id is trimmed, so " X " matches a unit that reports "X". A match with an
    // existing unit means that no second object is made for the same ad unit.
    const auto hasId = [&](const Entry& entry) { return entry.unit->AdUnitId() == Trimmed(id); };
    if (std::any_of(_bannerList.begin(), _bannerList.end(), hasId)) continue;
    _bannerList.push_back({_ownUnits.emplace_back(std::make_unique<UnitBannerAd>(id)).get(), now});
  }
  // Takes the first entry, unless a later one is already on screen. The pointer refers into
  // _bannerList, so the list must not grow or be reordered after this; only this constructor adds
  // to it.
  for (Entry& entry : _bannerList) {
    if (!_selected || (entry.unit->IsShowing() && !_selected->unit->IsShowing())) _selected = &entry;
  }
}

void MultipleBannerAd::Initialize() {
  // BusinessBannerAd calls this before each load. Without the guard, a second call would forward
  // every event twice and start a second polling routine.
  if (std::exchange(_isInitialized, true)) return;
  Trace("[MULTIBANNERAD] Initialize");
  const DateTime now = TheDevice().LocalNow();
  for (Entry& entry : _bannerList) {
    entry.unit->Initialize();
    // Restarts the clock for all units, so the time between construction and first use does not
    // count towards a forced switch.
    entry.lastShown = now;
    ForwardAllButClicks(*entry.unit, *this, _forwarding);
  }
  RoutineManager::Run(SelectBannerRoutine());
}

void MultipleBannerAd::Load() {
  if (HoldsLoadBack()) return;
  // All units are loaded, not just the selected one, because only loaded units can be ranked.
  for (const Entry& entry : _bannerList) entry.unit->Load();
}

void MultipleBannerAd::Show(const std::string& adTag) {
  // Kept even if nothing can be shown now, since a later switch shows the next unit with this tag.
  _currentAdTag = adTag;
  if (!_selected) return Trace("[MULTIBANNERAD] No banner selected");
  Trace("[MULTIBANNERAD] Show selected banner: ", _selected->unit->AdUnitId());
  ShowEntry(*_selected);
}

void MultipleBannerAd::ShowEntry(Entry& entry) {
  entry.unit->Show(_currentAdTag);
  entry.lastShown = TheDevice().LocalNow();
}

void MultipleBannerAd::Hide() {
  // Checks every unit and not just the selected one. The selection and the tag stay as they are,
  // and polling goes on, but while the selected unit is hidden a switch changes only the
  // selection.
  for (const Entry& entry : _bannerList) {
    if (entry.unit->IsShowing()) entry.unit->Hide();
  }
}

void MultipleBannerAd::Destroy() {
  for (const Entry& entry : _bannerList) entry.unit->Destroy();
}

void MultipleBannerAd::Dispose() {
  for (const Entry& entry : _bannerList) entry.unit->Dispose();
}

Routine MultipleBannerAd::SelectBannerRoutine() {
  const ApplovinMediationServiceConfig& config = ServiceConfig();
  ServiceLogger().Debug(
      "[MULTIBANNERAD] Start select banner routine with initial delay of {0} and poll interval of {1}",
      config.bannerInitialPollDelay, config.bannerRevenuePollInterval);
  co_await RealSeconds(config.bannerInitialPollDelay);
  Trace("[MULTIBANNERAD] Initial select ad call");
  // The loop has no exit: it selects first and waits afterwards.
  for (;;) {
    SelectAdByRevenue();
    ServiceLogger().Debug("[MULTIBANNERAD] Waiting {0} seconds...", config.bannerRevenuePollInterval);
    co_await RealSeconds(config.bannerRevenuePollInterval);
    Trace("[MULTIBANNERAD] POLL!");
  }
}

// The best-paying loaded unit wins at once. If it is already selected, it stays until the force
// interval has passed and then gives way to the unit shown least recently. With a 20 second
// interval and polls every 10, A paying 2 and B paying 1, A shown at 35 is kept at 45, yields to B
// at 55 and is back at 65, because it then ranks first again.
void MultipleBannerAd::SelectAdByRevenue() {
  std::vector<Entry*> ranking;
  for (Entry& entry : _bannerList) {
    if (entry.unit->IsLoaded()) ranking.push_back(&entry);
  }
  // A stable sort keeps list order among equals: revenues A 1, B 2, C 2 rank as B, C, A.
  std::stable_sort(ranking.begin(), ranking.end(),
                   [](const Entry* a, const Entry* b) { return a->unit->Revenue > b->unit->Revenue; });
  LogBanners(ranking);
  if (ranking.empty()) return Trace("[MULTIBANNERAD] Empty selection, skip");
  if (ranking.front() != _selected) return SwitchTo(*ranking.front());

  const float interval = ServiceConfig().bannerForceSwitchInterval;
  if (_selected->SecondsSinceShown() < interval) return Trace("[MULTIBANNERAD] Current banner selected, skipping...");
  ServiceLogger().Debug(
      "[MULTIBANNERAD] Banner {0} has been shown for over {1}, forcing switch and selecting the ad that hasn't been "
      "shown for the longest time...",
      _selected->unit->AdUnitId(), interval);
  Entry& next = LongestUnshown();
  ServiceLogger().Debug("[MULTIBANNERAD] Banner {0} was last shown {1} seconds ago. Selecting...",
                        next.unit->AdUnitId(), next.SecondsSinceShown());
  SwitchTo(next);
}

void MultipleBannerAd::LogBanners(const std::vector<Entry*>& ranking) const {
  if (!_selected) return Trace("[MULTIBANNERAD] No current banner!");
  ServiceLogger().Debug("[MULTIBANNERAD] Current banner is {0}, revenue: {1}", _selected->unit->AdUnitId(),
                        _selected->unit->Revenue);
  for (const Entry* entry : ranking) {
    ServiceLogger().Debug("[MULTIBANNERAD] Banner {0}, revenue: {1}, last shown {2} seconds ago",
                          entry->unit->AdUnitId(), entry->unit->Revenue, entry->SecondsSinceShown());
  }
}

// The selected unit takes part as well. If it is the only one loaded, it is returned itself, and
// SwitchTo hides and shows it again, which restarts its clock. Equal times go to the earlier
// entry.
MultipleBannerAd::Entry& MultipleBannerAd::LongestUnshown() {
  Entry* longest = nullptr;
  for (Entry& entry : _bannerList) {
    if (entry.unit->IsLoaded() && (!longest || entry.lastShown < longest->lastShown)) longest = &entry;
  }
  return longest ? *longest : *_selected;
}

// Needs a selected unit. That holds here, because the caller has found a loaded unit and the
// constructor selects one whenever the list is not empty.
void MultipleBannerAd::SwitchTo(Entry& next) {
  const std::string oldId = _selected->unit->AdUnitId();
  const std::string newId = next.unit->AdUnitId();
  ServiceLogger().Debug("[MULTIBANNERAD] Banner \"{0}\" (was showing: {1}) will be switched with \"{2}\"", oldId,
                        BoolText(IsShowing()), newId);
  // IsShowing reports on the selected unit, so the swap on screen must come before _selected
  // changes. Otherwise the new unit would be asked and the old one would stay visible.
  if (IsShowing()) {
    ServiceLogger().Debug("[MULTIBANNERAD] Hide \"{0}\" and show \"{1}\"", oldId, newId);
    _selected->unit->Hide();
    ShowEntry(next);
  }
  _selected = &next;
  ServiceLogger().Debug("[MULTIBANNERAD] Current banner switched to \"{0}\"", newId);
}

// The fast banner is passed to the multi-unit banner by pointer. It is declared before it in the
// class, so it is constructed first and destroyed last.
BusinessBannerAd::BusinessBannerAd()
    : LoadGate(*this, kBusinessGate),
      _fastBanner(ServiceConfig().FastBannerId()),
      _multiBanner(ServiceConfig().BannerAdUnitIds(), {&_fastBanner}) {
  const auto choose = [this](IAdPartialScreen& banner, std::string_view name) {
    _current = &banner;
    ServiceLogger().Debug("[BANNERBUSINESS] Set {0} BANNER as current banner", name);
  };
  if (ServiceConfig().UseFastBanner()) {
    choose(_fastBanner, "FAST");
  } else if (ServiceConfig().UseBannerRevenueOptimization()) {
    choose(_multiBanner, "MULTI");
  } else {
    choose(_defaultBanner, "DEFAULT");
  }
}

// Only connects the events of the current banner. The banners themselves are initialized later,
// just before they are loaded.
void BusinessBannerAd::Initialize() {
  Trace("[BANNERBUSINESS] Initialized all banners");
  ForwardAllButClicks(*_current, *this, _forwarding);
  Trace("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::Load() {
  if (HoldsLoadBack()) return;
  if (_current == &_fastBanner) return LoadFastBanner();
  Trace("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
  _current->Initialize();
  _current->Load();
}

void BusinessBannerAd::Show(const std::string& adTag) {
  Trace("[BANNERBUSINESS] Request to show current banner with tag ", adTag);
  _adTag = adTag;
  _current->Show(adTag);
}

void BusinessBannerAd::Hide() {
  Trace("[BANNERBUSINESS] Request to hide current banner");
  _current->Hide();
}

void BusinessBannerAd::Destroy() {
  // A destroyed fast banner will not show, and the other formats would wait for it in vain.
  EndFastPhase();
  _fastBanner.Destroy();
  _defaultBanner.Destroy();
  _multiBanner.Destroy();
}

void BusinessBannerAd::LoadFastBanner() {
  Trace("[BANNERBUSINESS] Load request made! Current banner is fast banner. Blocking loading of other ad types");
  // Load may be repeated within one phase. The flag keeps the listener single, and it is attached
  // before loading so that an early Shown is not missed.
  if (!std::exchange(_isInFastPhase, true)) Listen(_fastBanner.Shown, &BusinessBannerAd::OnContinueAfterFastBanner);
  _fastBanner.Initialize();
  _fastBanner.Load();
  ForOtherFormats(&IApplovinAd::BlockLoad);

  // Armed once per phase, so a repeated Load does not extend the wait: with a 5 second timeout, a
  // second Load at 3 still times out at 5.
  if (!ServiceConfig().FastBannerTimeoutEnabled() || std::exchange(_isTimeoutArmed, true)) return;
  TimeoutManager::Instance()->CreateContext(kFastBannerTimeout, ServiceConfig().FastBannerTimeout());
  TimeoutManager::Instance()->StartListeningForTimeout(kFastBannerTimeout, this,
                                                       &BusinessBannerAd::OnFastBannerTimeout);
}

void BusinessBannerAd::OnFastBannerTimeout() {
  Trace("[BANNERBUSINESS] Fast banner timeout! Continue normally");
  OnContinueAfterFastBanner();
}

// Reached from a show, a timeout, a takeover or Destroy. The flag lets only the first of them act,
// so each phase unblocks the other formats once, and removing both listeners keeps the slower
// trigger from acting on a phase that has ended.
void BusinessBannerAd::EndFastPhase() {
  if (!std::exchange(_isInFastPhase, false)) return;
  Unlisten(_fastBanner.Shown, &BusinessBannerAd::OnContinueAfterFastBanner);
  TimeoutManager::Instance()->StopListeningForTimeout(kFastBannerTimeout, this, &BusinessBannerAd::OnFastBannerTimeout);
  _isTimeoutArmed = false;
  ForOtherFormats(&IApplovinAd::UnblockLoad);
}

void BusinessBannerAd::OnContinueAfterFastBanner() {
  EndFastPhase();
  Trace("[BANNERBUSINESS] Fast banner loaded or timed out, unblocking other ad types");

  // Both references are to members of this object, so the stored callback can use them after this
  // function returns. Clearing first leaves at most one takeover pending, and subscribing before
  // the load means that Loaded is not missed. The fast banner stays current until then.
  const auto await = [this](IAdPartialScreen& next, bool& hasTakenOver, const char* name) {
    _awaitedTakeover.Clear();
    _awaitedTakeover.Add(next.Loaded, this, [this, &next, &hasTakenOver, name] { TakeOver(next, hasTakenOver, name); });
    next.Initialize();
    next.Load();
  };
  if (ServiceConfig().UseBannerRevenueOptimization()) {
    Trace("[BANNERBUSINESS] Banner optimization is enabled, load multi banner");
    await(_multiBanner, _mutlipleBannerLoaded, "Multi");
  } else {
    Trace("[BANNERBUSINESS] Banner optimization is disable, load default banner");
    await(_defaultBanner, _defaultBannerLoaded, "Default");
  }
}

void BusinessBannerAd::TakeOver(IAdPartialScreen& next, bool& hasTakenOver, const std::string& name) {
  _awaitedTakeover.Clear();
  // The flag is never reset, so each follow-up banner takes over at most once.
  if (std::exchange(hasTakenOver, true)) return;
  ServiceLogger().Debug("[BANNERBUSINESS] {0} banner is loaded.", name);
  // A retry may have begun another fast phase, which nothing else would end now.
  EndFastPhase();

  const std::string noun = ToLower(name);
  // Without this, the old banner's events would still be passed on, and those of a fast banner in
  // the rotation would arrive twice.
  _forwarding.Clear();
  ForwardAllButClicks(next, *this, _forwarding);
  ServiceLogger().Debug("[BANNERBUSINESS] Unregistered old banner events and registered {0} banner events.", noun);
  if (_current->IsShowing()) {
    ServiceLogger().Debug("[BANNERBUSINESS] Old banner was shown with tag {0}. Showing {1} banner with same tag",
                          _adTag, noun);
    next.Show(_adTag);
  }
  // The multi-unit banner holds a pointer to the fast banner and may show it again, so it must not
  // be disposed of while its id is in the rotation. When the default banner takes over, it is no
  // longer needed.
  const bool staysInRotation =
      &next == &_multiBanner && Contains(ServiceConfig().BannerAdUnitIds(), _fastBanner.AdUnitId());
  if (_current == &_fastBanner && !staysInRotation) _fastBanner.Dispose();
  // Changed last, because the steps above still ask the old banner whether it is showing and
  // whether it is the fast one.
  _current = &next;
  ServiceLogger().Debug("[BANNERBUSINESS] Current banner is now {0} banner", noun);
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
