#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Commands {

/// One step of a sequence.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void CommandStart() = 0;
  /// Returns to the state before a run.
  virtual void CommandReset() = 0;
};

/// A step that lives in a scene. It ends by calling its executer's OnCommandComplete, exactly once.
class CommandABS : public Component, public ICommand {
 public:
  virtual void CommandComplete() = 0;
};

/// Runs a list of commands one after another. Starting does not rewind: call ResetCommands before a new run.
template <class T>
class CommandExecuterABS : public Component {
 public:
  void AddMember(T* command) { AddUnique(_commandList, command); }
  void RemoveMember(T* command) { RemoveFirst(_commandList, command); }

  virtual void StartExecuteCommands() { ExecuteCommand(); }

  virtual void ResetCommands() {
    _currentCommandIndex = 0;
    for (const Handle<T>& command : _commandList) command->CommandReset();
  }

  virtual void OnCommandComplete(T* /*command*/) {
    ++_currentCommandIndex;
    ExecuteCommand();
  }

  Event<> onExecutionComplete;

 protected:
  virtual void ExecuteCommand() {
    if (!IsIndexOf(_commandList, _currentCommandIndex)) return OnAllCommandsComplete();
    currentCommand = _commandList[_currentCommandIndex];
    currentCommand->CommandStart();
  }

  virtual void OnAllCommandsComplete() { onExecutionComplete.Raise(); }

  std::vector<Handle<T>> _commandList;
  int _currentCommandIndex = 0;
  Handle<T> currentCommand;

  REFLECT(CommandExecuterABS, Component, FIELDS(_commandList))
};

}  // namespace Trevanik::Kestrum::Commands
