#pragma once

#include "game/ui/panels/PanelCommands.h"

namespace Trevanik::Kestrum::UI {

/// Asks for an interstitial after a win. A fresh one opens over the panel while its script goes on; only one that is
/// already showing is waited for.
class CompleteInterstitialManager : public PanelCommand {
 public:
  void CommandStart() override;

 private:
  void OnInterstitialOver();

  StringEventChannelSO* _triggerInterstitial = nullptr;

  REFLECT(CompleteInterstitialManager, PanelCommand, FIELDS(_triggerInterstitial))
};

}  // namespace Trevanik::Kestrum::UI
