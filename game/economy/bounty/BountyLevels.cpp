/*
 * Starts the level of the chosen bounty and keeps that bounty across restarts until the level is
 * completed, when it is passed on as won. While it is held, requests for the difficulty are
 * answered from it. The level's initializer asks for the difficulty and the level index, and turns
 * the two into health and damage rates.
 */
#include "game/economy/bounty/BountyLevels.h"

namespace Trevanik::Kestrum::Bounty {

void BountyLevelLoadController::OnEnable() {
  Listen(_onPlayBountyLevel, &BountyLevelLoadController::OnPlayBountyLevel);
  Listen(_onBountyLevelRestart, &BountyLevelLoadController::LoadCurrentBountyLevel);
  Listen(_onBountyLevelComplete, &BountyLevelLoadController::OnBountyLevelComplete);
  Listen(_onBountyDifficultyRequested, [this] { return _bounty ? _bounty->bountyDifficulty : BountyDifficulty::Easy; });
}

void BountyLevelLoadController::OnPlayBountyLevel(BountyPtr bounty) {
  _bounty = std::move(bounty);
  LoadCurrentBountyLevel();
}

void BountyLevelLoadController::LoadCurrentBountyLevel() {
  if (_bounty) _onLevelLoad->RaiseEvent(_bounty->bountyData->bountySceneSO->bountyLevelScene, true, true);
}

void BountyLevelLoadController::OnBountyLevelComplete() {
  // The held bounty is emptied before the event goes out, so a repeated completion or a later
  // restart finds nothing to act on.
  if (_bounty) _onBountyComplete->RaiseEvent(std::exchange(_bounty, nullptr));
}

AIBuffRateData BountyAIBuffRateContainer::GetBountyDifficultyAIBuffRateData(int level,
                                                                            BountyDifficulty difficulty) const {
  // The first row above the level wins, so the rows must ascend. With rows of 5 and 10, level 4
  // takes the first, level 5 the second, and level 10 neither.
  for (const BountyDifficultyDatasByLevel& row : bountyDifficultyDatasByLevels) {
    if (level < row.level) return row.bountyDifficultyAIBuffRateDatas.GetOr(difficulty);
  }
  return {};
}

void BountyLevelInitializer::OnEnable() {
  LevelInitializer::OnEnable();
  Listen(_onAIHealthBuffRateRequested, [this] { return Rates().healthRate; });
  Listen(_onAIDamageBuffRateRequested, [this] { return Rates().damageRate; });
}

AIBuffRateData BountyLevelInitializer::Rates() const {
  return _bountyAIBuffRateContainer->GetBountyDifficultyAIBuffRateData(_onLevelIndexRequested->RaiseEvent(),
                                                                       _onBountyDifficultyRequested->RaiseEvent());
}

}  // namespace Trevanik::Kestrum::Bounty
