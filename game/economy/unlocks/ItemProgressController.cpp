/*
 * Works out from the level index which item the player is working toward and which items are still
 * locked. Each item's span begins where the one before it ends, so the list must rise. The active
 * item is stored at the start and at each index change, while a lock is computed afresh at each
 * call.
 */
#include "game/economy/unlocks/ItemProgressController.h"

#include "engine/content/ContentCheck.h"
#include "framework/chapters/LevelLoadController.h"

namespace Trevanik::Kestrum::Items {

// From 3 to 7, level 5 gives 2 / 4 = 0.5. The two early returns also cover an empty span, so the
// division never meets 0.
float ActiveItemProgressData::GetProgress(int level) const {
  if (level <= startLevel) return 0;
  if (level >= endLevel) return 1;
  return static_cast<float>(level - startLevel) / static_cast<float>(endLevel - startLevel);
}

void ItemProgressController::Awake() {
  ListenForLife(_levelLoadController->onLevelIndexChanged, &ItemProgressController::OnLevelIndexChanged);
}

void ItemProgressController::OnEnable() {
  Listen(_onActiveItemProgressDataRequested, [this] { return _activeItemProgressData; });
}

// Fetches the first index by hand, as the event only tells of changes.
void ItemProgressController::Start() { OnLevelIndexChanged(_levelLoadController->CurrentLevelIndex()); }

void ItemProgressController::OnLevelIndexChanged(int currentLevelIndex) {
  int startLevel = 0;
  for (const auto& [item, levelIndexToReach] : _itemProgressDatas) {
    // With items at 3 and 7, index 3 has reached the first, so the second becomes active from 3 to
    // 7. If the index is past the whole list from the start, nothing is stored and a request gets
    // an empty optional.
    if (currentLevelIndex < levelIndexToReach) {
      _activeItemProgressData = {item, startLevel, levelIndexToReach};
      return;
    }
    startLevel = levelIndexToReach;
  }
}

void ItemProgressController::GetItemLockStatus(const ItemSO* item, LockData& lockData) const {
  for (const ItemProgressData& data : _itemProgressDatas) {
    if (!SameGuid(data.item, item)) continue;
    const int missionsLeft = data.levelIndexToReach - _levelLoadController->CurrentLevelIndex();
    // An item due at 7 shows "2 Missions Left" at index 5 and gets a default lock from 7 on. The
    // loop goes on, so for an item listed twice the later entry decides.
    lockData = missionsLeft > 0 ? LockData{fmt::format("{} Missions Left", missionsLeft), true} : LockData{};
  }
}

void ItemProgressController::Validate(ContentCheck& check) const {
  check.Require(_levelLoadController, "_levelLoadController", "the owner of the level index");
  // Equal indexes pass, but the second of two equal items never becomes the active one.
  check.Require(std::ranges::is_sorted(_itemProgressDatas, {}, &ItemProgressData::levelIndexToReach),
                "_itemProgressDatas", "rising level indexes");
}

}  // namespace Trevanik::Kestrum::Items
