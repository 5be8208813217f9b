/*
 * Runs the step of the win panel's script that asks for an interstitial, and completes at once
 * unless one is already on screen.
 */
#include "game/ui/panels/CompleteInterstitialManager.h"

#include "sdk/ads/Zorrin.h"

namespace Trevanik::Kestrum::UI {

void CompleteInterstitialManager::CommandStart() {
  _triggerInterstitial->RaiseEvent("Interstitial_after_win_page");
  auto& interstitial = OrvalleGames::ZorrinModule::Zorrin::Interstitial();
  if (!interstitial.IsShowing()) return CommandComplete();
  Listen(interstitial.Closed, &CompleteInterstitialManager::OnInterstitialOver);
  Listen(interstitial.FailedToShow, &CompleteInterstitialManager::OnInterstitialOver);
}

void CompleteInterstitialManager::OnInterstitialOver() {
  // Drops both subscriptions before completing, so the other event cannot complete the step a
  // second time.
  StopListening();
  CommandComplete();
}

}  // namespace Trevanik::Kestrum::UI
