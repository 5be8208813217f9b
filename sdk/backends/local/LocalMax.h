#pragma once

#include "sdk/backends/local/LocalSdk.h"

namespace OrvalleGames::Backends {

/// The stand-in for the mediation SDK, which draws test ads. It is scripted as "max":
/// - `initialize`;
/// - `loadBanner`, `loadInterstitial`, `loadRewarded`, `loadAppOpen` and `loadMrec`, whose value is the ad's revenue;
/// - `showInterstitial`, `showRewarded` and `showAppOpen`;
/// - `reward`, which with a delay comes after the ad has closed.
///
/// A rule for one ad unit, such as `max.loadBanner.banner-fast`, comes before the rule for its call.
LocalBackend LocalMaxBackend();

}  // namespace OrvalleGames::Backends
