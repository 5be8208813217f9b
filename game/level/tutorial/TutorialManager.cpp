/*
 * Leads the player through buttons one at a time with a pointing hand. When a scenario channel
 * fires, the manager raises an order event, enabled commands register with it, and the current one
 * executes: it waits for its button and has the manager place the hand. Completion moves the
 * manager to the next command, and after the last it hides everything and asks for a save. A
 * refresh only hides the tutorial and keeps the index, so the next trigger resumes at the same
 * step.
 */
#include "game/level/tutorial/TutorialManager.h"

#include "engine/content/ContentCheck.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace Trevanik::Kestrum::Tutorial {
namespace {
// A full tap is two poses, so it takes 1 second.
constexpr float kHandPoseSeconds = 0.5f;
}

void TutorialCommand::Awake() {
  if (!_tutorialObjectTransform) _tutorialObjectTransform = &_tutorialButton->transform();
  // Noted before a mandatory tutorial can move the object under the fade canvas, so that
  // StopWaiting can put it back.
  _parent = _tutorialObjectTransform->Parent();
  _siblingIndex = _tutorialObjectTransform->SiblingIndex();
}

void TutorialCommand::OnEnable() { Listen(_tutorialManagerOrderEvent, &TutorialCommand::TutorialManagerOrderEvent); }

void TutorialCommand::TutorialManagerOrderEvent(TutorialManagerABS* manager) {
  _tutorialManager = manager;
  manager->RegisterCommand(this);
}

void TutorialCommand::Execute() {
  // Ends an earlier wait first, so that executing a step again does not pile up hooks.
  StopWaiting();
  _isWaiting = true;
  auto* trigger = _triggerOnPointerDown ? _tutorialButton->GetComponent<PointerEvents>() : nullptr;
  _hooks.Add(trigger ? trigger->onDown : _tutorialButton->onClick, this, &TutorialCommand::Complete);
  // For a menu command, starting the current level also completes the step. For the others, a
  // return to the main menu abandons the wait without completing it.
  if (isThisMenuCommand) {
    _hooks.Add(_onPlayCurrentLevel->onRaiseEvent, this, &TutorialCommand::Complete);
  } else {
    _hooks.Add(_onMainMenuReady->onRaiseEvent, this, &TutorialCommand::Refresh);
  }
  _tutorialManager->OnCommandExecute(*_tutorialObjectTransform);
}

void TutorialCommand::Complete() {
  // Two hooks can lead here for one step. The first clears _isWaiting, so the second cannot skip
  // the next command.
  if (StopWaiting()) _tutorialManager->OnCommandComplete();
}

void TutorialCommand::Refresh() {
  if (StopWaiting()) _tutorialManager->Hide();
}

bool TutorialCommand::StopWaiting() {
  if (!std::exchange(_isWaiting, false)) return false;
  _hooks.Clear();
  if (_tutorialObjectTransform->Parent() != _parent) {
    _tutorialObjectTransform->SetParent(_parent);
    // Set after the parent, since the index counts among that parent's children.
    _tutorialObjectTransform->SetSiblingIndex(_siblingIndex);
  }
  return true;
}

void TutorialCommand::Validate(ContentCheck& check) const {
  check.Require(_tutorialButton, "_tutorialButton", "the button to wait for");
}

void TutorialManagerABS::OnEnable() { Listen(_scenarioTriggerer, &TutorialManagerABS::TriggerTutorial); }

void TutorialManagerABS::TriggerTutorial() {
  if (!_isCompleted) TestTutorial();
}

void TutorialManagerABS::TestTutorial() {
  // Commands must register during this call, because StartCommands reads the list right after it.
  _tutorialManagerOrderEvent->RaiseEvent(this);
  StartCommands();
}

void TutorialManagerABS::RegisterCommand(TutorialCommand* command) {
  // The comparison below dereferences its commands, so null handles have to go before the sort.
  std::erase(_tutorialCommands, nullptr);
  AddUnique(_tutorialCommands, command);
  std::stable_sort(_tutorialCommands.begin(), _tutorialCommands.end(),
                   [](const TutorialCommand* a, const TutorialCommand* b) { return a->Order() < b->Order(); });
}

void TutorialManagerABS::StartCommands() {
  if (_tutorialCommands.empty()) return;
  Show();
  _tutorialCommands.at(_currentCommandIndex)->Execute();
  _isCompleted = false;
}

void TutorialManagerABS::OnCommandExecute(Transform& highlighted) {
  _highlighted = &highlighted;
  PlaceHand();
}

// Buttons come and go as the player runs and aims, and the hand with them.
void TutorialManagerABS::PlaceHand() {
  // LateUpdate keeps calling this after Hide, which clears the highlight so that the hand stays
  // off.
  if (!_highlighted) return;
  _handOBJ->object().SetActive(_highlighted->object().IsActiveInHierarchy());
  _handOBJ->SetPosition(Vec3(RectOf(_highlighted->object()).ScreenRect().Center(), 0));
}

void TutorialManagerABS::OnCommandComplete() {
  // With three commands, indexes 0 and 1 move on to 1 and 2, and at index 2 the tutorial ends.
  if (_currentCommandIndex + 1 >= Count(_tutorialCommands)) return EndCommands();
  _tutorialCommands[++_currentCommandIndex]->Execute();
}

void TutorialManagerABS::EndCommands() {
  Hide();
  // Set before the save is asked for, as CaptureState returns this flag.
  _isCompleted = true;
  _onSave->RaiseEvent();
}

void TutorialManagerABS::Show() { _handOBJ = _onTutorialHandRequested->RaiseEvent(); }

void TutorialManagerABS::Hide() {
  _highlighted = nullptr;
  _handOBJ->object().SetActive(false);
}

void TutorialManagerABS::RestoreState(const Value& state) {
  if (!state.IsNone()) _isCompleted = state.AsBool();
}

void MandatoryTutorialManager::Show() {
  // Needed before the first command executes, since OnCommandExecute moves the highlighted object
  // under this canvas.
  _tutorialParent = _onFadeCanvasRequested->RaiseEvent();
  _tutorialParent->object().SetActive(true);
  TutorialManagerABS::Show();
}

void MandatoryTutorialManager::OnCommandExecute(Transform& highlighted) {
  highlighted.SetParent(_tutorialParent->Children().at(0));
  TutorialManagerABS::OnCommandExecute(highlighted);
}

void MandatoryTutorialManager::Hide() {
  // StopWaiting has already returned the button to its own screen, so it is not hidden with the
  // canvas.
  _tutorialParent->object().SetActive(false);
  TutorialManagerABS::Hide();
}

void TutorialFadeCanvasManager::OnEnable() {
  Listen(_onFadeCanvasRequested, &TutorialFadeCanvasManager::GetCanvas);
  Listen(_onTutorialHandRequested, &TutorialFadeCanvasManager::GetTutorialHand);
}

Routine TutoriaHand::Tap() {
  for (bool isDown = true;; isDown = !isDown) {
    _tutorialHand->sprite = isDown ? _hand2 : _hand1;
    co_await Seconds(kHandPoseSeconds);
  }
}

}  // namespace Trevanik::Kestrum::Tutorial
