/*
 * Runs the steps of a level script by raising channels. Each StartAction calls the base version
 * first and then does its own work. Moves, fight entry and fight exit pass a callback that leads
 * to CompleteAction, while one-shot requests complete at once and the introduction completes from
 * a coroutine.
 */
#include "game/level/stages/LevelActions.h"

#include "engine/camera/VirtualCamera.h"
#include "framework/camera/TrevCameraSwitcher.h"
#include "framework/items/ItemSO.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::GFAs {

void MoveToPoint::StartAction() {
  GameFlowAction::StartAction();
  _onPlayerMoveToPoint->RaiseEvent(_destination, Bind(this, &MoveToPoint::CompleteAction), nullptr);
}

void EnterToFight::StartAction() {
  GameFlowAction::StartAction();
  _onPlayerMoveToPoint->RaiseEvent(_fightArea->enterPoint, Bind(this, &EnterToFight::OnReached), nullptr);
}

// The second leg: the fight entry is requested only after the enter point is reached, and the
// action completes when that request calls back.
void EnterToFight::OnReached() {
  _onPlayerEnterToFight->RaiseEvent(_fightArea, Bind(this, &EnterToFight::CompleteAction));
}

void ExitFromFight::StartAction() {
  GameFlowAction::StartAction();
  _onPlayerExitFromFight->RaiseEvent(Bind(this, &ExitFromFight::CompleteAction));
}

void Fight::StartAction() {
  GameFlowAction::StartAction();
  _onPlayerFight->RaiseEvent();
  CompleteAction();
}

void WeaponChange::StartAction() {
  GameFlowAction::StartAction();
  _onPlayerWeaponChange->RaiseEvent(_itemType);
  CompleteAction();
}

void TriggerUnitLoadAndSetTarget::StartAction() {
  GameFlowAction::StartAction();
  _onStageUnitLoad->RaiseEvent();
  CompleteAction();
}

void UnitIntroductionAction::StartAction() {
  GameFlowAction::StartAction();
  StartRoutine(Introduce());
}

Routine UnitIntroductionAction::Introduce() {
  co_await Seconds(_initialDelay);
  // When the flag is false the action still waits out _initialDelay and then completes.
  if (_waitForCompletion) {
    // Read after the delay, so the unit must be loaded by then, not when the action starts.
    const IUnitBody* body = _unitLoader->GetUnit()->Body();
    _introductionCamera->follow = &body->GO().transform();
    _introductionCamera->lookAt = body->MiddleOfBody();
    TrevCameraSwitcher::Instance()->SwitchCamera(_introductionCamera, 0);
    _onUnitIntroductionUIShow->RaiseEvent(_introductionText, _introductionTime);
    co_await Seconds(_introductionTime);
  }
  CompleteAction();
}

void WaitAction::StartAction() {
  GameFlowAction::StartAction();
  // CompleteAction is not called here, which is what holds the script.
  Log::Info("WAITING");
}

}  // namespace Trevanik::Kestrum::GFAs
