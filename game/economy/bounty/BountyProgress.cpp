/*
 * Moves the player along the bounty track: each completed bounty fills a node, and the last node
 * of a level opens the next level and marks a reward as unpaid. Screens hear of the change by
 * event and request the details, and the mark stays until the payment is reported. Each change is
 * followed by a save.
 */
#include "game/economy/bounty/BountyProgress.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Bounty {

void BountyProgressNodeManager::OnEnable() {
  Listen(_onBountyComplete, &BountyProgressNodeManager::CompleteCurrentNode);
  Listen(_onBountyProgressLevelUpPaid, &BountyProgressNodeManager::OnLevelUpPaid);
  Listen(_onProgressDataRequested, [this] { return DataOf(_progress._progressLevelIndex); });
  Listen(_onProgressDataProgressRequested, &BountyProgressNodeManager::OnProgressDataProgressRequested);
}

const ProgressData& BountyProgressNodeManager::DataOf(int level) const {
  // Levels count from 1 and entries from 0. With three entries, level 5 reads entry 2, and level 0
  // reads entry 0.
  return _progressDatas.at(std::clamp(level, 1, std::max(Count(_progressDatas), 1)) - 1);
}

ProgressDataProgress BountyProgressNodeManager::OnProgressDataProgressRequested() const {
  const auto& [level, node, hasUnpaidLevelUp] = _progress;
  return {DataOf(level), DataOf(SaturatingAdd(level, -1)), level, node, hasUnpaidLevelUp};
}

void BountyProgressNodeManager::CompleteCurrentNode() {
  auto& [level, node, hasUnpaidLevelUp] = _progress;
  node = SaturatingAdd(node, 1);
  if (node < DataOf(level).progressLevelNodeCount) {
    _onProgressDataProgressUpdated->RaiseEvent(OnProgressDataProgressRequested());
  } else {
    // With three nodes, the first two wins only raise the update; the third lands here and starts
    // the next level at node 0.
    _progress = {SaturatingAdd(level, 1), 0, true};
    _onBountyProgressLevelUp->RaiseEvent();
  }
  _onSave->RaiseEvent();
}

void BountyProgressNodeManager::OnLevelUpPaid() {
  _progress._hasUnpaidLevelUp = false;
  _onSave->RaiseEvent();
}

SavedState BountyProgressNodeManager::CaptureState() { return _progress; }

void BountyProgressNodeManager::RestoreState(const Value& state) {
  if (!state.IsNone()) _progress = FromValue<ProgressSaveData>(state);
}

void BountyProgressNodeManager::Validate(ContentCheck& check) const {
  check.Require(!_progressDatas.empty(), "_progressDatas", "at least one level");
  for (int i = 0; i < Count(_progressDatas); ++i) {
    // DataOf goes by position and ignores this number, so the two must agree.
    check.Require(_progressDatas[i].progressLevel == i + 1, "_progressDatas", "levels numbered from 1, in order");
  }
}

}  // namespace Trevanik::Kestrum::Bounty
