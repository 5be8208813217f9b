/*
 * Passes the events of one ad object on to another of the same contract, so that listeners of the
 * second hear what happens to the first. Both public functions share a common set of events and
 * add those of their own kind.
 */
#include "sdk/ads/Contracts.h"

#include "platform/Device.h"

namespace OrvalleGames::ZorrinModule {
namespace {

// The handlers keep bare pointers into `to`, so it must outlive the subscriptions.
template <class Ad, class... Events>
void Relay(Ad& from, Ad& to, Subscriptions& subscriptions, Events... events) {
  // Owner is deduced for each pointer, which lets IAd's events and those of a derived contract go
  // through one call.
  const auto relay = [&]<class Owner, class... Args>(Event<Args...> Owner::*event) {
    subscriptions.Add(from.*event, &to, [target = &(to.*event)](Args... args) { target->Raise(args...); });
  };
  (relay(events), ...);
}

void ForwardCommon(IAd& from, IAd& to, Subscriptions& subscriptions) {
  // Clicked is left out here because only the full-screen version passes it on.
  Relay(from, to, subscriptions, &IAd::FailedToLoad, &IAd::Loaded, &IAd::LoadedStatusChanged, &IAd::Shown,
        &IAd::AdDataObtained, &IAd::RevenueDataObtained, &IAd::ErrorDataObtained);
}

}  // namespace

AdDTO::AdDTO() : StartLoadingTime(TheDevice().UtcNow()), EndLoadingTime(TheDevice().UtcNow()) {}

void Forward(IAdFullScreen& from, IAdFullScreen& to, Subscriptions& subscriptions) {
  ForwardCommon(from, to, subscriptions);
  Relay(from, to, subscriptions, &IAd::Clicked, &IAdFullScreen::FailedToShow, &IAdFullScreen::Closed);
}

void ForwardAllButClicks(IAdPartialScreen& from, IAdPartialScreen& to, Subscriptions& subscriptions) {
  ForwardCommon(from, to, subscriptions);
  Relay(from, to, subscriptions, &IAdPartialScreen::Hidden, &IAdPartialScreen::Destroyed);
}

}  // namespace OrvalleGames::ZorrinModule
