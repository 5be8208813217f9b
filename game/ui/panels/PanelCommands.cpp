/*
 * Holds the control flow that the end panels share. A command starts, may wait in a routine given
 * to Run, and reports its completion to the executer; closing the panel resets the commands.
 */
#include "game/ui/panels/PanelCommands.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::UI {

void ScriptedPanelController::ClosePanel() {
  CanvasPanelControllerABS::ClosePanel();
  CloseInteraction();
  // Without this, a NoThanksCommand still in its delay could show its button on a closed panel.
  Executer().ResetCommands();
}

void ScriptedPanelController::Validate(ContentCheck& check) const {
  check.Require(GetComponent<PanelCommandExecuter>(), "executer", "a command executer on the same object");
}

bool ScriptedPanelController::TakePress() {
  if (!Interactible()) return false;
  CloseInteraction();
  return true;
}

void PanelCommand::CommandReset() {
  _waiting.Stop();
  StopListening();
}

void FailButtonCommand::CommandStart() {
  SetButtonsActive(_activate);
  CommandComplete();
}

void FailButtonCommand::SetButtonsActive(bool active) const {
  for (const auto& button : buttons) button->SetActive(active);
}

Routine NoThanksCommand::ShowLater() {
  co_await Seconds(_delayTime);
  if (_noThanksButtonGO) _noThanksButtonGO->SetActive(true);
  CommandComplete();
}

void NoThanksCommand::CommandReset() {
  // The delay is stopped first, so ShowLater cannot show the button again after it is hidden.
  PanelCommand::CommandReset();
  if (_noThanksButtonGO) _noThanksButtonGO->SetActive(false);
}

void CompleteMainMenuLoadCommand::CommandStart() {
  _onMainMenuLoad->RaiseEvent();
  CommandComplete();
}

}  // namespace Trevanik::Kestrum::UI
