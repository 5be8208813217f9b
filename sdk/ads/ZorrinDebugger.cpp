/*
 * Fills the ad module's debug page with live views and buttons. The required step subscribes to
 * each ad's load and revenue reports and keeps the latest of each per format in _last; the
 * optional step adds views whose getters read those records, the ads and the configuration
 * whenever they are called. Getters mostly hold references, so the ads, the configuration and this
 * debugger must outlive the page's options. Each format owns a block of a hundred priorities, and
 * fixed offsets within it place the settings, states, records and buttons.
 */
#include "sdk/ads/ZorrinDebugger.h"

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "sdk/ads/Zorrin.h"

namespace OrvalleGames::ZorrinModule {
namespace {

/// The fields of the configuration that the page shows, with their priorities.
constexpr std::pair<const char*, int> kSettings[] = {
    {"AutoLoadBannerAfterInit", 101},
    {"AutoShowBannerAfterLoad", 102},
    {"AutoLoadInterstitialAfterInit", 201},
    {"AutoLoadInterstitialAfterClose", 202},
    {"FirstInterstitialShowCap", 203},
    {"InterstitialShowCap", 204},
    {"AutoLoadRewardedVideoAfterInit", 301},
    {"AutoLoadRewardedVideoAfterClose", 302},
    {"AutoLoadAppOpenAfterInit", 402},
    {"AutoLoadAppOpenAfterClose", 403},
    {"FirstAppOpenShowCap", 404},
    {"AppOpenShowCap", 405},
    {"AutoLoadMrecAfterInit", 501},
    {"CumulativeEcpmEvents", 608},
    {"MaxEcpmThreshold", 609},
    {"SendEcpmEventsToAdjust", 610},
    {"SendAdRevenueEventsToAdjust", 611},
    {"SendEcpmEventsToFirebase", 612},
    {"SendAdRevenueEventsToFirebase", 613},
    {"OpenMediationDebuggerOnTestDevices", 616},
};

/// Shows a member of whichever record is there at the time.
template <class Record, class Member>
std::function<Value()> TextOf(const std::shared_ptr<Record>& record, Member member) {
  // The capture refers to the caller's shared_ptr itself, not to a copy, so a record that is
  // replaced later shows up at once. Until the first record arrives the text is empty. std::invoke
  // lets the same code take data members such as Source and member functions such as
  // LoadingDuration.
  return [&record, member] { return record ? fmt::to_string(std::invoke(member, *record)) : std::string(); };
}

// Refers to the configuration's own list, so later changes are shown; a temporary vector must not
// be passed. The defaults read "100,500,1000".
std::function<Value()> Joined(const std::vector<int>& numbers) {
  return [&numbers] { return fmt::to_string(fmt::join(numbers, ",")); };
}

}  // namespace

void ZorrinDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  // Without a service there is no view for it. The test also protects typeid, which throws on a
  // dereferenced null pointer and here yields the service's concrete type.
  if (const IMediationService* service = Zorrin::Service()) {
    AddRequiredView(
        ShortName(typeid(*service)), [service] { return service->Ready(); }, {}, kLastStandard);
  }
  AddRequiredView("NoAds", Zorrin::NoAds, {}, kLastStandard + 1);

  const auto follow = [this](auto& ad) {
    // Creates the format's entry if needed. References to std::map elements stay valid as other
    // formats are added, which the listeners below and the record getters rely on.
    LastRecords& last = _last[ad.format];
    Listen(ad.AdDataObtained, [&last](const AdRecord& load) { last.load = load; });
    // Only the revenue record is replaced here. After a new ad has loaded, the page can therefore
    // show its source beside the revenue of the ad before it, until the new one is paid.
    Listen(ad.RevenueDataObtained, [&last](const AdRecord&, const AdRevenueRecord& paid) { last.revenue = paid; });
  };
  follow(Zorrin::Banner());
  follow(Zorrin::Interstitial());
  follow(Zorrin::RewardedVideo());
  follow(Zorrin::AppOpen());
  follow(Zorrin::Mrec());
}

void ZorrinDebugger::InitializeOptionalParameters() {
  const Block banner{AdFormat::Banner, "Banner", 100};
  const Block interstitial{AdFormat::Interstitial, "Interstitial", 200};
  const Block rewardedVideo{AdFormat::Rewarded, "RewardedVideo", 300};
  // With an empty prefix the app open views are plainly named "IsLoading", "Source" and so on. A
  // second block without a prefix would repeat those names.
  const Block appOpen{AdFormat::AppOpen, "", 400};
  const Block mrec{AdFormat::Mrec, "Mrec", 500};

  AddOptionalButton("OpenDebugMenu", Zorrin::OpenDebugMenu, 1);
  // The last argument is where the three state views start, leaving room for the format's
  // settings: banner settings take 101 and 102, so its states take 103 to 105. Interstitial
  // settings run to 204 and its states start at 206.
  AddBlock(banner, Zorrin::Banner(), 3);
  AddViewButtons(banner, Zorrin::Banner());
  AddBlock(interstitial, Zorrin::Interstitial(), 6);
  AddCapViews(interstitial, Zorrin::Interstitial());
  AddBlock(rewardedVideo, Zorrin::RewardedVideo(), 3);
  AddBlock(appOpen, Zorrin::AppOpen(), 6);
  AddCapViews(appOpen, Zorrin::AppOpen());
  AddBlock(mrec, Zorrin::Mrec(), 3);
  AddViewButtons(mrec, Zorrin::Mrec());
  AddSettingViews();

  const Getter getTag = [this] { return _testTag; };
  const Setter setTag = [this](const Value& tag) { _testTag = tag.AsString(); };
  const Action clearTag = [this] { _testTag.clear(); };
  AddOptionalView("TestTag", getTag, setTag, 600);
  AddOptionalButton("ClearTestTag", clearTag, 601);
  AddOptionalView("FirstSession", Zorrin::FirstSession, {}, 602);
}

template <class Contract>
void ZorrinDebugger::AddBlock(const Block& block, AdFacade<Contract>& ad, int firstState) {
  // Runs only during this call, so capturing the block by reference is fine here. The getters
  // passed to it are kept, and capture the ad instead.
  const auto view = [&](std::string name, int offset, Getter getter) {
    AddOptionalView(std::move(name), std::move(getter), {}, block.base + offset);
  };
  const std::string name(SettingsName(block.format));
  const RevenueEventLists lists = Zorrin::Config()->ListsOf(block.format);

  view(name + "RetryAttempt", 0, [&ad] { return ad.RetryAttempt; });
  view(block.prefix + "IsLoading", firstState, [&ad] { return ad.IsLoading(); });
  view(block.prefix + "IsLoaded", firstState + 1, [&ad] { return ad.IsLoaded(); });
  view(block.prefix + "IsShowing", firstState + 2, [&ad] { return ad.IsShowing(); });
  AddRecordViews(block);
  view(name + "EcpmEventThresholds", 49, Joined(lists.ecpmThresholds));
  view(name + "CumulativeRevenueEventThresholds", 50, Joined(lists.cumulativeRevenueThresholds));

  // Goes through the debugger's Show so that the test tag is read when the button is pressed, not
  // when the page is built.
  const Action show = [this, &ad] { Show(ad.format, ad); };
  AddOptionalButton(block.prefix + "Load", Bind(&ad, &IAd::Load), block.base + 60);
  AddOptionalButton(block.prefix + "Show", show, block.base + 61);
}

void ZorrinDebugger::AddRecordViews(const Block& block) {
  const auto& [load, revenue] = _last[block.format];
  const std::pair<const char*, Getter> views[] = {
      {"Source", TextOf(load, &AdDTO::Source)},
      {"Revenue", TextOf(revenue, &AdRevenueDTO::Revenue)},
      {"LoadingDuration", TextOf(load, &AdDTO::LoadingDuration)},
      {"WaterfallLatency", TextOf(load, &AdDTO::WaterfallLatency)},
      {"Id", TextOf(load, &AdDTO::Id)},
      {"Tag", TextOf(load, &AdDTO::Tag)},
      {"CreativeId", TextOf(load, &AdDTO::CreativeId)},
      {"Ecpm", TextOf(revenue, &AdRevenueDTO::Ecpm)},
      {"EcpmInDollar", TextOf(revenue, &AdRevenueDTO::EcpmInDollar)},
  };
  // The nine records take offsets 40 to 48, right before the threshold views at 49 and 50. Another
  // record here would collide with them.
  int priority = block.base + 40;
  for (const auto& [name, getter] : views) AddOptionalView(block.prefix + name, getter, {}, priority++);
}

void ZorrinDebugger::AddCapViews(const Block& block, const CappedAd& ad) {
  const Getter isCapped = [&ad] { return ad.IsCapped(); };
  // A cooldown that has already run out may be negative, and is shown as 0.
  const Getter cooldown = [&ad] { return static_cast<float>(std::max(ad.Cooldown(), 0.0)); };
  const Getter nextShowTime = [&ad] { return ad.NextShowTimeText(); };
  AddOptionalView(block.prefix + "IsCapped", isCapped, {}, block.base + 9);
  AddOptionalView(block.prefix + "Cooldown", cooldown, {}, block.base + 10);
  AddOptionalView(block.prefix + "NextShowTime", nextShowTime, {}, block.base + 11);
}

// Hide and Destroy take offsets 62 and 63, following the Load and Show buttons that AddBlock puts
// at 60 and 61.
void ZorrinDebugger::AddViewButtons(const Block& block, PartialScreenAd& ad) {
  AddOptionalButton(block.prefix + "Hide", Bind(&ad, &PartialScreenAd::Hide), block.base + 62);
  AddOptionalButton(block.prefix + "Destroy", Bind(&ad, &PartialScreenAd::Destroy), block.base + 63);
}

void ZorrinDebugger::AddSettingViews() {
  for (const Field& field : MembersOf(*Zorrin::Config()).fields) {
    // Copies the field descriptor, since the loop variable is gone by the time the getter runs.
    const Getter value = [field] { return field.Get(); };
    for (const auto& [name, priority] : kSettings) {
      if (field.name == name) AddOptionalView(name, value, {}, priority);
    }
  }
}

// Rewarded videos need callbacks for being watched and for being aborted, so they go through their
// own facade instead of the common interface. Here both outcomes are only logged.
void ZorrinDebugger::Show(AdFormat format, IAd& ad) const {
  if (format != AdFormat::Rewarded) return ad.Show(_testTag);
  Zorrin::RewardedVideo().Show([] { Zorrin::Instance().logger().Info("Rewarded Video watched"); },
                               [] { Zorrin::Instance().logger().Info("Rewarded Video aborted"); }, _testTag);
}

}  // namespace OrvalleGames::ZorrinModule
