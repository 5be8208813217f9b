// The bot's own sources, and one line more that reaches through to the player's weapons, as a bot that could change
// the game would. A test builds this and expects the compiler to refuse that line.
#include "tests/driver/Bot.cpp"
#include "tests/driver/BotSight.cpp"

namespace Driving {

void ReloadWithoutTouching() {
  ChannelNamed<PlayerUnitReturnEventChannelSO>("onPlayerUnitRequested")
      .RaiseEvent()
      ->playerWeaponController->ReloadCurrentWeaponDirectly();
}

}  // namespace Driving
