#include "game/economy/player/PlayerSaveLoadCommand.h"

namespace Trevanik::Kestrum::Humans {
namespace {

/// Beyond any table of upgrades. It keeps a damaged save from overflowing the sums that are made with a level.
constexpr int kHighestItemLevel = 10'000;

ItemSO* LoadItem(const std::string& guid) {
  ItemSO* item = IdLookup<ItemSO>::Find(guid);
  if (!item) Log::Error("ITEM COULD NOT BE LOADED FROM ADDRESSABLE.");
  return item;
}

}  // namespace

void PlayerSaveLoadCommand::Execute(ILoadCommandExecuter& /*commandExecuter*/) {
  _percentage = 0;
  LoadLevels();
  _percentage = 0.5f;
  LoadMainItems();
  _percentage = 1;
  Complete();
}

void PlayerSaveLoadCommand::LoadLevels() {
  const auto& levels = _playerItemUpgradeController->SavedItemKeyAndLevels();
  for (const auto& [guid, level] : levels) {
    ItemSO* item = LoadItem(guid);
    if (item) _playerItemUpgradeController->SetItemUpgrade(item, std::clamp(level, 0, kHighestItemLevel));
    Advance(levels.size());
  }
}

void PlayerSaveLoadCommand::LoadMainItems() {
  const auto& guids = _playerMainItemController->SavedPlayerMainItemKeys();
  for (const std::string& guid : guids) {
    if (ItemSO* item = LoadItem(guid)) _playerMainItemController->OnPlayerMainItemUpdated(item);
    Advance(guids.size());
  }
}

}  // namespace Trevanik::Kestrum::Humans
