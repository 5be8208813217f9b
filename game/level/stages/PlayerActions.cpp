/*
 * Level-script steps that ask an event channel for the player when they start, then command it.
 * One completes when the player's state machine calls back, the other within its own StartAction.
 */
#include "game/level/stages/PlayerActions.h"

#include "engine/camera/VirtualCamera.h"

namespace Trevanik::Kestrum::GFAs {

void MoveAndEnterFight::StartAction() {
  GameFlowAction::StartAction();
  const Handle<PlayerUnit> player = _onPlayerUnitRequested->RaiseEvent();
  if (!_fightArea->Available()) Log::Error("COVER POINT IS NOT AVAILABLE : {}", _fightArea->object().name);
  _fightArea->Reserve(player);
  player->playerStateMachine->MoveAndEnterFight(_fightArea, Bind(this, &MoveAndEnterFight::CompleteAction));
}

void TriggerSpawnAndSetTargetUnit::StartAction() {
  GameFlowAction::StartAction();
  const Handle<PlayerStateMachine> player = _onPlayerStateMachineRequested->RaiseEvent();
  // Emptied first, so that the group ends up with this step's targets alone.
  player->tpsCamTargetGroup->Clear();
  for (Transform* target : _targets) player->tpsCamTargetGroup->AddMember(target, 1, 1);
  CompleteAction();
}

}  // namespace Trevanik::Kestrum::GFAs
