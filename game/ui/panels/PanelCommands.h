#pragma once

#include "game/level/util/CommandExecuter.h"
#include "game/ui/panels/CanvasPanel.h"

// An end panel is a script of commands. These are the ones that more than one panel uses.
namespace Trevanik::Kestrum::UI {

using PanelCommandExecuter = CommandExecuterABS<CommandABS>;
class CompletePanelCommandExecuter : public PanelCommandExecuter {};
class FailPanelCommandExecuter : public PanelCommandExecuter {};

/// A panel that runs the executer on its object.
class ScriptedPanelController : public CanvasPanelControllerABS {
 public:
  void ClosePanel() override;
  void Validate(ContentCheck& check) const override;

 protected:
  PanelCommandExecuter& Executer() const { return *GetComponent<PanelCommandExecuter>(); }
  /// True for the first press only: it closes the interaction.
  bool TakePress();
};

/// A step of the executer on or above its object. Whatever it was waiting for ends when it is reset.
class PanelCommand : public CommandABS {
 public:
  void CommandComplete() override { GetComponentInParent<PanelCommandExecuter>()->OnCommandComplete(this); }
  void CommandReset() override;

 protected:
  /// Unlike a routine, this goes on while the level canvas is hidden.
  void Run(Routine routine) { _waiting = StartTask(this, std::move(routine)); }

 private:
  RoutineHandle _waiting;
};

/// Shows some buttons.
class FailButtonCommand : public PanelCommand {
 public:
  void CommandStart() override;

 protected:
  void SetButtonsActive(bool active) const;

  bool _activate = true;

 private:
  std::vector<Handle<SceneObject>> buttons;

  REFLECT(FailButtonCommand, PanelCommand, FIELDS(buttons, _activate))
};

/// The same, but they hide again when the panel closes.
class CompleteButtonCommand : public FailButtonCommand {
 public:
  void CommandReset() override { SetButtonsActive(false); }
};

/// Shows the way out after a delay.
class NoThanksCommand : public PanelCommand {
 public:
  void CommandStart() override { Run(ShowLater()); }
  void CommandReset() override;

 private:
  Routine ShowLater();

  Handle<SceneObject> _noThanksButtonGO;  ///< None makes this a plain pause.
  float _delayTime = 2;

  REFLECT(NoThanksCommand, PanelCommand, FIELDS(_noThanksButtonGO, _delayTime))
};
class CompleteNoThanksCommand : public NoThanksCommand {};
class FailNoThanksCommand : public NoThanksCommand {};

class CompleteMainMenuLoadCommand : public PanelCommand {
 public:
  void CommandStart() override;

 private:
  VoidEventChannelSO* _onMainMenuLoad = nullptr;

  REFLECT(CompleteMainMenuLoadCommand, PanelCommand, FIELDS(_onMainMenuLoad))
};

}  // namespace Trevanik::Kestrum::UI
