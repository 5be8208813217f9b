/*
 * Describes the bounty track and the state that moves along it. The authored levels stay fixed
 * while a small saved record holds the level, the filled nodes and whether a reward is owed. A
 * snapshot joins the two for the screens, which get it by request or with an update event.
 */
#pragma once

#include "game/economy/bounty/Bounty.h"

namespace Trevanik::Kestrum::Bounty {

/// One level of the track: how many bounties fill it, and what that pays.
struct ProgressData {
  int progressLevel = 1;
  // Must be at least 1 for the node index to stay below it.
  int progressLevelNodeCount = 0;
  PricingData levelPricingData;

  RECORD(FIELDS(progressLevel, progressLevelNodeCount, levelPricingData))
};

struct ProgressDataProgress {
  ProgressData currentProgressData;
  // On level 1 this is level 1's own entry, because the lookup clamps 0 up to 1.
  ProgressData previousProgressData;
  int currentLevelIndex = 0;
  // Counts the filled nodes, which makes it also the zero-based index of the one to fill next.
  int currentLevelNodeIndex = 0;
  bool hasUnpaidLevelUp = false;  ///< The previous level's reward is still to be collected.
};

EVENT_CHANNEL(ProgressDataEventChannelSO, const ProgressData&);
EVENT_CHANNEL(ProgressDataProgressEventChannelSO, const ProgressDataProgress&);
REQUEST_CHANNEL(ProgressDataReturnEventChannelSO, ProgressData);
REQUEST_CHANNEL(ProgressDataProgressReturnEventChannelSO, ProgressDataProgress);

/// Counts won bounties along a track of levels. Past the last authored level, that one repeats.
class BountyProgressNodeManager : public Component, public ISaveable {
 public:
  // Builds a new snapshot on each call, so one that was kept does not follow later progress.
  ProgressDataProgress OnProgressDataProgressRequested() const;

  SavedState CaptureState() override;
  void RestoreState(const Value& state) override;
  void Validate(ContentCheck& check) const override;

 private:
  struct ProgressSaveData {
    // Keeps growing past the last authored level; only the lookup in DataOf is clamped.
    int _progressLevelIndex = 1;
    int _progressLevelNodeIndex = 0;
    // Saved, so that a reward left uncollected is offered again after a restart.
    bool _hasUnpaidLevelUp = false;

    RECORD(FIELDS(_progressLevelIndex, _progressLevelNodeIndex, _hasUnpaidLevelUp))
  };

  void OnEnable() override;
  void CompleteCurrentNode();
  void OnLevelUpPaid();
  const ProgressData& DataOf(int level) const;

  // Sorted by level without gaps, as Validate requires, because the position decides which level
  // an entry serves.
  std::vector<ProgressData> _progressDatas;
  BountyEventChannelSO* _onBountyComplete = nullptr;
  ProgressDataReturnEventChannelSO* _onProgressDataRequested = nullptr;
  ProgressDataProgressReturnEventChannelSO* _onProgressDataProgressRequested = nullptr;
  VoidEventChannelSO* _onBountyProgressLevelUp = nullptr;
  VoidEventChannelSO* _onBountyProgressLevelUpPaid = nullptr;
  VoidEventChannelSO* _onSave = nullptr;
  ProgressDataProgressEventChannelSO* _onProgressDataProgressUpdated = nullptr;
  ProgressSaveData _progress;

  REFLECT(BountyProgressNodeManager, Component,
          FIELDS(_progressDatas, _onBountyComplete, _onProgressDataRequested, _onProgressDataProgressRequested,
                 _onBountyProgressLevelUp, _onBountyProgressLevelUpPaid, _onSave, _onProgressDataProgressUpdated))
};

}  // namespace Trevanik::Kestrum::Bounty
