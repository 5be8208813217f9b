/*
 * Waits until the debug panel is set up, then adds two switches to it. The getter and setter of
 * each reach the controller's own flag through a member pointer.
 */
#include "game/level/util/NoAdsTestingController.h"

#include "engine/debug/DebugPanel.h"

namespace Trevanik::Kestrum::Util {
namespace {

constexpr float kRetrySeconds = 5;

void AddSwitch(std::string name, Handle<NoAdsTestingController> owner, bool NoAdsTestingController::*flag) {
  PerRun<DebugPanel>().Add(DebugOption::View(
      "Default", std::move(name), [=] { return Value((*owner).*flag); },
      [=](const Value& value) { (*owner).*flag = value.AsBool(); }));
}

}  // namespace

Routine NoAdsTestingController::AddOptions() {
  // The wait comes before the first check, so the switches appear five seconds after Start at the
  // earliest.
  do {
    co_await Seconds(kRetrySeconds);
  } while (!PerRun<DebugPanel>().IsSetUp());
  AddSwitch("Trev-P Interstitial Disabled", this, &NoAdsTestingController::disableInterstitial);
  AddSwitch("Trev-P Rewarded Disabled", this, &NoAdsTestingController::disableRewarded);
}

}  // namespace Trevanik::Kestrum::Util
