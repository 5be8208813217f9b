#pragma once

#include "framework/startup/LoadCommand.h"
#include "game/economy/player/PlayerItems.h"

namespace Trevanik::Kestrum::Humans {

/// The step of start-up that turns the saved GUIDs back into item levels and main items. It must follow the save's.
class PlayerSaveLoadCommand : public LoadCommandABS {
 public:
  PlayerSaveLoadCommand() : LoadCommandABS(0) {}

  void Execute(ILoadCommandExecuter& commandExecuter) override;

 private:
  void LoadLevels();
  void LoadMainItems();
  /// Each of the two phases is half of the work.
  void Advance(size_t entriesInPhase) { _percentage += 0.5f / static_cast<float>(entriesInPhase); }

  Handle<PlayerMainItemController> _playerMainItemController;
  Handle<PlayerItemTypeLevelController> _playerItemUpgradeController;

  REFLECT(PlayerSaveLoadCommand, LoadCommandABS, FIELDS(_playerMainItemController, _playerItemUpgradeController))
};

}  // namespace Trevanik::Kestrum::Humans
