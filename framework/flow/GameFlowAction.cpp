/*
 * Runs game flow actions one after another. An action tells its listeners when it completes; the
 * executer and the controller are such listeners and answer by starting the next action. The
 * executer is itself an action, so sequences can nest, while the controller ends by raising
 * onAllGameFlowActionsComplete. Both must be registered with an action before it starts, or its
 * completion goes unheard.
 */
#include "framework/flow/GameFlowAction.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Children.h"

namespace Trevanik::GFASystem {

void GameFlowAction::StartAction() { onActionStarted.Raise(this); }

void GameFlowAction::CompleteAction() {
  // Raised first, because the listeners may start the next action: subscribers hear of this end
  // before that start.
  onActionComplete.Raise(this);
  BroadcastActionCompleteToAllListeners();
}

void GameFlowAction::RegisterListener(IGameFlowActionListener* listener) { AddUnique(_listeners, listener); }

void GameFlowAction::UnregisterListener(IGameFlowActionListener* listener) { RemoveFirst(_listeners, listener); }

void GameFlowAction::BroadcastActionCompleteToAllListeners() {
  const auto listeners = _listeners;  // They unregister as they hear.
  for (const auto& listener : listeners) {
    if (listener) listener->OnGameFlowActionComplete(this);
  }
}

void MultipleActionExecuterAction::StartAction() {
  GameFlowAction::StartAction();
  for (const auto& action : _actions) action->RegisterListener(this);
  StartCurrentOrComplete();
}

void MultipleActionExecuterAction::OnGameFlowActionComplete(GameFlowAction* gameFlowAction) {
  if (!Contains(_actions, gameFlowAction)) return;
  // Moved on before the next start, because an action that completes within its StartAction comes
  // straight back here.
  ++_currentGameFlowActionIndex;
  gameFlowAction->UnregisterListener(this);
  StartCurrentOrComplete();
}

void MultipleActionExecuterAction::StartCurrentOrComplete() {
  // With 3 actions the index runs 0, 1, 2 and then 3, which is out of range and completes the
  // executer. An empty list completes at once.
  if (!IsIndexOf(_actions, _currentGameFlowActionIndex)) return CompleteAction();
  _actions[_currentGameFlowActionIndex]->StartAction();
}

void GameFlowActionController::Start() {
  _actions = ListedOrChildren(_actions, *this);
  for (const auto& action : _actions) action->RegisterListener(this);
}

void GameFlowActionController::OnDestroy() {
  for (const auto& action : _actions) {
    if (action) action->UnregisterListener(this);
  }
}

void GameFlowActionController::AddGameFlowAction(GameFlowAction* action) {
  if (AddUnique(_actions, action)) action->RegisterListener(this);
}

void GameFlowActionController::StartGameFlowAction() {
  _currentGameFlowActionIndex = 0;
  _actions.at(0)->StartAction();
}

void GameFlowActionController::OnGameFlowActionComplete(GameFlowAction* gameFlowAction) {
  if (!Contains(_actions, gameFlowAction)) return;
  gameFlowAction->UnregisterListener(this);
  AddUnique(_completedActions, gameFlowAction);
  if (IsAllActionsCompleted()) return onAllGameFlowActionsComplete.Raise();

  // With 3 actions, 2 wraps to 0: the end of the list was reached while some action was still
  // open.
  _currentGameFlowActionIndex = (_currentGameFlowActionIndex + 1) % Count(_actions);
  _actions[_currentGameFlowActionIndex]->StartAction();
}

bool GameFlowActionController::IsAllActionsCompleted() const {
  return std::all_of(_actions.begin(), _actions.end(),
                     [this](const GameFlowAction* action) { return Contains(_completedActions, action); });
}

void GameFlowActionController::Validate(ContentCheck& check) const {
  // Asks the same helper as Start, so both judge the same actions; StartGameFlowAction throws when
  // there are none.
  check.Require(!ListedOrChildren(_actions, *this).empty(), "_actions", "at least one action");
}

}  // namespace Trevanik::GFASystem
