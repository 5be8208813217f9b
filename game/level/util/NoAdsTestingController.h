#pragma once

#include "framework/utility/SceneSingleton.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Util {

/// Adds two switches for testers to the debug panel, once that has been set up. The game does not read them.
class NoAdsTestingController : public SceneSingleton<NoAdsTestingController> {
 public:
  bool disableInterstitial = false;
  bool disableRewarded = false;

 private:
  void Start() override { StartRoutine(AddOptions()); }
  Routine AddOptions();

  REFLECT(NoAdsTestingController, Component, FIELDS(disableInterstitial, disableRewarded))
};

}  // namespace Trevanik::Kestrum::Util
