/*
 * Takes one full-screen ad unit through load, show and close, with a Traits table for what differs
 * between the formats. Load and Show only ask the SDK; the outcome comes back through SdkUnit,
 * which queues it for OnCallback on the main thread, where the flags change and the ad's events
 * are raised. Initialize has to come first, since it subscribes to those callbacks: without it a
 * started load would stay marked as loading.
 */
#include "sdk/ads/applovin/FullScreenUnits.h"

#include "engine/core/Text.h"
#include "platform/Device.h"

namespace OrvalleGames::ZorrinModule::Services::Applovin {

struct FullScreenUnit::Traits {
  AdFormat format;
  ConfiguredId configuredId = nullptr;
  const char* invalidId;
  const char* callbackStem;
  const char* displayFailureStem;
  const char* prefix = "";  ///< Only a unit that has one logs its operations.
  LoadGate::Texts gate = {};
};

const FullScreenUnit::Traits FullScreenUnit::kInterstitial{
    .format = AdFormat::Interstitial,
    .invalidId = "[UNITINTERAD] Interstitial ID is invalid",
    .callbackStem = "OnInterstitial",
    .displayFailureStem = "OnInterstitialAd",
    .prefix = "[UNITINTERAD] ",
    .gate = {"[UNITINTERAD] Block loading ", "[UNITINTERAD] Unblock loading ", "[UNITINTERAD] Load blocked for "},
};
// Without gate texts the load block works the same but logs nothing, because Trace skips a null
// text.
const FullScreenUnit::Traits FullScreenUnit::kRewardedVideo{
    .format = AdFormat::Rewarded,
    .invalidId = "Rewarded Video ID is invalid",
    .callbackStem = "OnRewardedAd",
    .displayFailureStem = "OnRewardedAd",
};
// AdUnitId reads the configuration each time it is called, so the own id passed in is empty and
// goes unused.
const FullScreenUnit::Traits FullScreenUnit::kAppOpen{
    .format = AdFormat::AppOpen,
    .configuredId = &ApplovinMediationServiceConfig::AppOpenID,
    .invalidId = "App Open ID is invalid",
    .callbackStem = "OnAppOpenAd",
    .displayFailureStem = "OnAppOpenAd",
};

FullScreenUnit::FullScreenUnit(const Traits& traits, std::string_view ownId)
    : SdkUnit(*this, traits.format, traits.configuredId, ownId), _traits(traits) {}

GatedFullScreenUnit::GatedFullScreenUnit(const Traits& traits, std::string_view ownId)
    : FullScreenUnit(traits, ownId), LoadGate(*this, traits.gate, std::string(Trimmed(ownId))) {}

bool FullScreenUnit::IsLoaded() const {
  // The order matters: the SDK is not asked about an empty id, nor about readiness before it is
  // initialized.
  return Enabled() && Sdk().IsInitialized() && Sdk().IsReady(_format, AdUnitId());
}

void FullScreenUnit::Load() {
  TraceOperation("Load requested for");
  // This comes before the other checks so that a blocked request is remembered whatever the unit's
  // state. UnblockLoad then calls Load again, and the checks below run at that time.
  if (HoldsLoadBack()) return;
  if (IsLoaded() || _isLoading) {
    return TraceOperation(fmt::format("IsLoading: {0}, IsLoaded: {1}", BoolText(_isLoading), BoolText(IsLoaded())));
  }
  if (!Enabled()) return ServiceLogger().Error(_traits.invalidId);

  TraceOperation("Starting load for");
  BeginRecords();
  Sdk().LoadFullScreen(_format, AdUnitId());
  LoadedStatusChanged.Raise();
  _isLoading = true;
}

void FullScreenUnit::Show(const std::string& adTag) {
  TraceOperation("Request interstitial show:");
  // Clears a reward left from an earlier show, which would otherwise make the next close count as
  // watched.
  _watched = false;
  Sdk().ShowFullScreen(_format, AdUnitId(), adTag, _customData);
}

void FullScreenUnit::OnCallback(const MaxCallback& callback) {
  using Kind = MaxCallback::Kind;
  const char* stem = callback.kind == Kind::FailedToDisplay ? _traits.displayFailureStem : _traits.callbackStem;
  LogCallback(callback, fmt::format("{}{}{}", _traits.prefix, stem, NameOf(callback.kind)), _traits.prefix, false);

  switch (callback.kind) {
    case Kind::Loaded:
      // Cleared before the events are raised, as in the failure case below: a listener that calls
      // Load at once would otherwise be turned away as still loading.
      _isLoading = false;
      return ReportLoaded(callback.ad);
    case Kind::LoadFailed:
      _isLoading = false;
      return ReportFailure(FailedToLoad, AdOpError::Load, callback.errorCode);
    case Kind::Displayed:
      _isShowing = true;
      if (_format == AdFormat::Interstitial) LastShown = TheDevice().LocalNow();
      return Shown.Raise();
    case Kind::FailedToDisplay:
      _isShowing = false;
      return ReportFailure(FailedToShow, AdOpError::Display, callback.errorCode);
    case Kind::Clicked:
      return Clicked.Raise();
    case Kind::RevenuePaid:
      return ReportRevenue(callback.ad);
    case Kind::ReceivedReward:
      _watched = true;
      return;
    case Kind::Hidden:
      _isShowing = false;
      // The flag is read and reset in one step. A rewarded ad closed without a reward raises
      // Closed with false, and with one it raises true; the other formats raise true either way.
      return Closed.Raise(std::exchange(_watched, false) || _format != AdFormat::Rewarded);
    default:
      return;
  }
}

void FullScreenUnit::TraceOperation(std::string_view text) const {
  if (*_traits.prefix) ServiceLogger().Debug("{0}{1} {2}", _traits.prefix, text, AdUnitId());
}

}  // namespace OrvalleGames::ZorrinModule::Services::Applovin
