#pragma once

#include "game/economy/unlocks/ItemProgressController.h"
#include "game/ui/panels/PanelCommands.h"

namespace Engine {
class Image;
class Text;
class UIParticles;
}  // namespace Engine

namespace Trevanik::Kestrum::UI {

/// Fills the bar of the next item to unlock, offers that item for a video once it is full, and shows the panel.
class CompleteProgressCommand : public PanelCommand {
 public:
  void CommandStart() override;
  /// Counts once for each start, however many buttons and videos call it.
  void CommandComplete() override;
  void CommandReset() override;
  void BuyProgressItem();

 private:
  Routine Fill(float from, float to);
  Routine OfferItem();
  Routine CloseAnimation();
  void OpenLevelCompletePanel();
  void ClaimedItem();

  float _fillTime = 1.5f;
  Handle<SceneObject> _progressPanelGO, _showProgressPanelGO, _takenProgressItemPanelGO, _canvasGO;
  Handle<Image> _itemIconBG, _itemIcon, _itemTakenIcon;
  Handle<Text> _itemProgress;
  Handle<Image> _progressFill;
  Handle<UIParticles> _particleImage2;
  Handle<SceneObject> rewardedButtonGO, noThanksButtonGO;
  Items::ActiveItemProgressDataReturnEventChannelSO* _onActiveItemProgressDataRequested = nullptr;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;
  ItemEventChannelSO* _onItemBought = nullptr;
  ItemEventChannelSO* _onItemUnlocked = nullptr;
  MultipleActionStringEventChannelSO* _onRewardedRequested = nullptr;
  VoidEventChannelSO* _onLevelCompeltePanelOpen = nullptr;
  ItemSO* _item = nullptr;
  bool _active = false;

  REFLECT(CompleteProgressCommand, PanelCommand,
          FIELDS(_fillTime, _progressPanelGO, _showProgressPanelGO, _takenProgressItemPanelGO, _canvasGO, _itemIconBG,
                 _itemIcon, _itemTakenIcon, _itemProgress, _progressFill, _particleImage2, rewardedButtonGO,
                 noThanksButtonGO, _onActiveItemProgressDataRequested, _onLevelIndexRequested, _onItemBought,
                 _onItemUnlocked, _onRewardedRequested, _onLevelCompeltePanelOpen),
          METHODS(BuyProgressItem, CommandComplete))
};

}  // namespace Trevanik::Kestrum::UI
