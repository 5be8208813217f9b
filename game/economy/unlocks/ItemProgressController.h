#pragma once

#include "framework/items/ItemSO.h"
#include "game/Game.h"
#include "game/level/units/LockData.h"

namespace Trevanik::SceneLoadSystem {
class LevelLoadController;
}

namespace Trevanik::Kestrum::Items {

/// The item that the player is working toward, and the level indexes between which its bar fills.
struct ActiveItemProgressData {
  /// 0 to 1.
  float GetProgress(int level) const;

  ItemSO* item = nullptr;
  int startLevel = 0;
  int endLevel = 0;
};

REQUEST_CHANNEL(ActiveItemProgressDataReturnEventChannelSO, std::optional<ActiveItemProgressData>);
/// A listener may replace the lock.
EVENT_CHANNEL(LockDataRefByItemEventChannelSO, ItemSO*, LockData&);

/// Unlocks items as the level index rises. Everything follows from that index, so nothing is saved.
class ItemProgressController : public Component {
 public:
  /// Leaves `lockData` alone for an item that is not unlocked by playing.
  void GetItemLockStatus(const ItemSO* item, LockData& lockData) const;

  void Validate(ContentCheck& check) const override;

 private:
  struct ItemProgressData {
    ItemSO* item = nullptr;
    int levelIndexToReach = 0;

    RECORD(FIELDS(item, levelIndexToReach))
  };

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnLevelIndexChanged(int currentLevelIndex);

  Handle<LevelLoadController> _levelLoadController;
  std::vector<ItemProgressData> _itemProgressDatas;  ///< In the order in which they unlock.
  ActiveItemProgressDataReturnEventChannelSO* _onActiveItemProgressDataRequested = nullptr;
  /// Stays on the last item once that is reached.
  std::optional<ActiveItemProgressData> _activeItemProgressData;

  REFLECT(ItemProgressController, Component,
          FIELDS(_levelLoadController, _itemProgressDatas, _onActiveItemProgressDataRequested))
};

}  // namespace Trevanik::Kestrum::Items
