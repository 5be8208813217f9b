/*
 * Runs banners and rectangles as SDK views, which are created by Load, shown or hidden on request
 * and removed by Destroy. The address of the Traits table tells the kinds apart, and several
 * methods branch on it. Load sets up the view and marks it as loading; OnCallback later settles
 * the flags and reports, again for each refresh. Initialize has to be called before Load, or no
 * callback arrives to end the loading state.
 */
#include "sdk/ads/applovin/ViewUnits.h"

#include "platform/Device.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

struct ViewUnit::Traits {
  AdFormat format;
  ConfiguredId configuredId;
  const char* callbackStem;
};

const ViewUnit::Traits ViewUnit::kUnitBanner{AdFormat::Banner, nullptr, "[UNITBANNERAD] OnBannerAd"};
// A configured id lets callbacks of every banner unit through SdkUnit, so OnCallback drops those
// whose id is not the one recorded at load.
const ViewUnit::Traits ViewUnit::kDefaultBanner{AdFormat::Banner, &ApplovinMediationServiceConfig::BannerID,
                                                "OnBannerAd"};
const ViewUnit::Traits ViewUnit::kMrec{AdFormat::Mrec, &ApplovinMediationServiceConfig::MrecID, "OnMrecAd"};

ViewUnit::ViewUnit(const Traits& traits, std::string_view ownId)
    : SdkUnit(*this, traits.format, traits.configuredId, ownId), LoadGate(*this, {}), _traits(traits) {}

void ViewUnit::Initialize() {
  if (SubscribeOnce()) TraceOperation("Initializating Banner");
}

void ViewUnit::Load() {
  // The gate comes first so that a blocked request is remembered. A loaded view needs no further
  // Load; a failed load or a Destroy clears both flags and opens the way again.
  if (HoldsLoadBack() || _isLoaded || _isLoading) return;
  if (AdUnitId().empty()) {
    if (IsUnitBanner()) return ServiceLogger().Info("[UNITBANNERAD] Banner ID is invalid ()");
    return ServiceLogger().Error("{0} ID is invalid", NameOf(_format));
  }
  BeginRecords();
  // A unit banner raises LoadedStatusChanged before the SDK has its view, the other kinds after
  // it. A listener on a unit banner therefore cannot count on the view being there yet.
  if (IsUnitBanner()) MarkLoading();
  CreateView();
  if (!IsUnitBanner()) MarkLoading();
}

void ViewUnit::MarkLoading() {
  _isLoading = true;
  _isLoaded = _isShowing = _isDestroyed = false;
  LoadedStatusChanged.Raise();
}

void ViewUnit::CreateView() {
  const std::string id = AdUnitId();
  const bool isBanner = _format == AdFormat::Banner;
  TraceOperation("Will create and load banner");
  // The view has to exist before the settings below can apply to it.
  Sdk().CreateView(_format, id, isBanner ? AdViewPosition::BottomCenter : AdViewPosition::Centered);
  if (isBanner) {
    // The parameter is sent only to turn adaptive size off; otherwise the SDK's own default
    // stands.
    if (!ServiceConfig().AdaptiveBanner) Sdk().SetViewExtraParameter(_format, id, "adaptive_banner", "false");
    Sdk().SetViewBackgroundColor(_format, id, ServiceConfig().BannerBackgroundColor);
  }
  Sdk().SetViewCustomData(_format, id, _customData);
  TraceOperation("Created banner, loading");
}

void ViewUnit::Show(const std::string& adTag) {
  TraceOperation("Attempt to show banner");
  // With an empty tag, a placement set by an earlier Show is left as it was.
  if (!adTag.empty()) Sdk().SetViewPlacement(_format, AdUnitId(), adTag);
  Sdk().ShowView(_format, AdUnitId());
  _isShowing = true;
  Shown.Raise();
}

void ViewUnit::Hide() {
  TraceOperation("Hide banner");
  Sdk().HideView(_format, AdUnitId());
  _isShowing = false;
  Hidden.Raise();
}

void ViewUnit::Destroy() {
  TraceOperation("Destroy banner");
  Sdk().DestroyView(_format, AdUnitId());
  _isShowing = _isLoaded = _isLoading = false;
  _isDestroyed = true;
  Destroyed.Raise();
}

void ViewUnit::Dispose() {
  Hide();
  Destroy();
  // Stops new callbacks, but ones already queued still reach OnCallback. SubscribeOnce stays used
  // up, so a later Initialize does not subscribe again.
  Sdk().Unsubscribe(_format, *this);
}

void ViewUnit::OnCallback(const MaxCallback& callback) {
  // Compared here, since only the main thread may read the record.
  if (&_traits == &kDefaultBanner && callback.ad.adUnitId != Data->Id) return;
  LogArrival(callback);

  using Kind = MaxCallback::Kind;
  switch (callback.kind) {
    case Kind::Loaded:
      _isLoaded = true;
      _isLoading = false;
      // A refresh without a new Load writes into the same record, so a listener that keeps it sees
      // its values change.
      ReportLoaded(callback.ad);
      // The next refresh is timed from here.
      Data->StartLoadingTime = TheDevice().UtcNow();
      return;
    case Kind::LoadFailed:
      // A refresh can fail after an earlier success, so the loaded flag is dropped too.
      _isLoaded = _isLoading = false;
      return ReportFailure(FailedToLoad, AdOpError::Load, callback.errorCode);
    case Kind::Clicked:
      return Clicked.Raise();
    case Kind::RevenuePaid:
      // One load can bring several payments, and a new record keeps the amounts already handed to
      // listeners unchanged.
      if (_format == AdFormat::Banner) RevenueData = std::make_shared<AdRevenueDTO>();
      return ReportRevenue(callback.ad);
    default:
      return;
  }
}

void ViewUnit::LogArrival(const MaxCallback& callback) const {
  const std::string name = fmt::format("{}{}", _traits.callbackStem, NameOf(callback.kind));
  if (IsUnitBanner() && callback.kind == MaxCallback::Kind::Expanded) {
    return Log::Info("{}: {}", name, callback.ad.adUnitId);
  }
  // A unit banner logs even its failures at info level; the other kinds log them as errors.
  LogCallback(callback, name, "", IsUnitBanner());
}

void ViewUnit::TraceOperation(std::string_view text) const {
  if (IsUnitBanner()) ServiceLogger().Info("[UNITBANNERAD] {0}: {1}", text, AdUnitId());
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
