#include "game/economy/player/PlayerSaveLoadCommand.h"

#include "game/economy/equipment/EquipItemSO.h"

namespace Trevanik::Kestrum::Humans {
namespace {

/// Beyond any table of upgrades. It keeps a damaged save from overflowing the sums that are made with a level.
constexpr int kHighestItemLevel = 10'000;

/// Level L takes row L - 1 of a weapon's table. A save from before a row was removed, or an edited one, could name a
/// level past the last row, which would leave the weapon with no stats at all: it gets the last row instead.
int RestorableLevel(const ItemSO& item, int level) {
  const auto* weapon = dynamic_cast<const Inventory::EquipItemSO*>(&item);
  const int highest = weapon ? std::max(weapon->baseStats->BaseStatCount(), 1) : kHighestItemLevel;
  if (level <= highest) return std::max(level, 0);
  Log::Warning("The saved level {} of {} is beyond its highest, {}, and was brought down to it.", level, item.Name(),
               highest);
  return highest;
}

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
    if (item) _playerItemUpgradeController->SetItemUpgrade(item, RestorableLevel(*item, level));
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
