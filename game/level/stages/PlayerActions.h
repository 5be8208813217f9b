#pragma once

#include "framework/flow/GameFlowAction.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"

// The steps of a level's script that call the player's state machine directly.
namespace Trevanik::Kestrum::GFAs {

/// Reserves a fight area, runs the player there and starts the fight.
class MoveAndEnterFight : public GameFlowAction {
 public:
  void StartAction() override;
  FightArea* GetFightArea() const { return _fightArea; }

 private:
  Handle<FightArea> _fightArea;
  PlayerUnitReturnEventChannelSO* _onPlayerUnitRequested = nullptr;

  REFLECT(MoveAndEnterFight, GameFlowAction, FIELDS(_fightArea, _onPlayerUnitRequested))
};

/// Makes some points the members of the player's camera target group.
class TriggerSpawnAndSetTargetUnit : public GameFlowAction {
 public:
  void StartAction() override;

 private:
  std::vector<Handle<Transform>> _targets;
  /// The player lives in another scene, where a level's file cannot name it.
  PlayerStateMachineReturnEventChannelSO* _onPlayerStateMachineRequested = nullptr;

  REFLECT(TriggerSpawnAndSetTargetUnit, GameFlowAction, FIELDS(_targets, _onPlayerStateMachineRequested))
};

}  // namespace Trevanik::Kestrum::GFAs
