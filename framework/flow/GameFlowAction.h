#pragma once

#include "framework/Framework.h"

namespace Trevanik::GFASystem {

class GameFlowAction;

/// Told when an action that it registered with has completed.
class IGameFlowActionListener {
 public:
  virtual ~IGameFlowActionListener() = default;
  virtual void OnGameFlowActionComplete(GameFlowAction* gameFlowAction) = 0;
};

/// One step of a level's script. It may complete inside its own start, and the next step then starts in that call.
class GameFlowAction : public Component {
 public:
  /// An override calls this first, then begins its work.
  virtual void StartAction();
  virtual void CompleteAction();

  void RegisterListener(IGameFlowActionListener* listener);
  void UnregisterListener(IGameFlowActionListener* listener);

  Event<GameFlowAction*> onActionStarted;
  Event<GameFlowAction*> onActionComplete;

 private:
  void BroadcastActionCompleteToAllListeners();

  std::vector<Handle<IGameFlowActionListener>> _listeners;

  REFLECT(GameFlowAction, Component, METHODS(StartAction, CompleteAction))
};

/// An action that runs a list of others, one after another, once.
class MultipleActionExecuterAction : public GameFlowAction, public IGameFlowActionListener {
 public:
  void StartAction() override;
  void OnGameFlowActionComplete(GameFlowAction* gameFlowAction) override;

 private:
  void StartCurrentOrComplete();

  std::vector<Handle<GameFlowAction>> _actions;
  int _currentGameFlowActionIndex = 0;

  REFLECT(MultipleActionExecuterAction, GameFlowAction, FIELDS(_actions))
};

/// Runs a level's script: each completion starts the next action, until all have completed.
class GameFlowActionController : public Component, public IGameFlowActionListener {
 public:
  const std::vector<Handle<GameFlowAction>>& Actions() const { return _actions; }
  virtual void AddGameFlowAction(GameFlowAction* action);

  void StartGameFlowAction();
  void OnGameFlowActionComplete(GameFlowAction* gameFlowAction) override;
  bool IsAllActionsCompleted() const;

  void Validate(ContentCheck& check) const override;

  Event<> onAllGameFlowActionsComplete;

 private:
  void Start() override;
  void OnDestroy() override;

  std::vector<Handle<GameFlowAction>> _actions;  ///< Those on the children when content lists none.
  std::vector<Handle<GameFlowAction>> _completedActions;
  int _currentGameFlowActionIndex = 0;

  REFLECT(GameFlowActionController, Component, FIELDS(_actions), METHODS(StartGameFlowAction))
};

}  // namespace Trevanik::GFASystem
