#pragma once

#include "framework/save/ISaveable.h"
#include "game/Game.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Trevanik::Kestrum::Tutorial {

class TutorialManagerABS;

/// Raised by a manager, so that the steps of its tutorial register with it.
EVENT_CHANNEL(TutorialManagerOrderEventChannelSO, TutorialManagerABS*);

/// One step of a tutorial: a button to point at and wait for. It must be enabled when its tutorial starts.
class TutorialCommand : public Component {
 public:
  int Order() const { return _order; }
  virtual void Execute();
  /// Counts once for each Execute.
  virtual void Complete();
  /// Stops waiting without completing: the tutorial resumes at this step when it is next triggered.
  void Refresh();

  void Validate(ContentCheck& check) const override;

 private:
  void Awake() override;
  void OnEnable() override;
  void TutorialManagerOrderEvent(TutorialManagerABS* manager);
  /// False when it was not waiting.
  bool StopWaiting();

  bool isThisMenuCommand = false;
  int _order = 0;
  Handle<Button> _tutorialButton;
  Handle<Transform> _tutorialObjectTransform;  ///< What to highlight; the button when unset.
  bool _triggerOnPointerDown = false;
  TutorialManagerOrderEventChannelSO* _tutorialManagerOrderEvent = nullptr;
  VoidEventChannelSO* _onPlayCurrentLevel = nullptr;
  VoidEventChannelSO* _onMainMenuReady = nullptr;

  Handle<Transform> _parent;
  int _siblingIndex = 0;
  Handle<TutorialManagerABS> _tutorialManager;
  bool _isWaiting = false;
  Subscriptions _hooks;  ///< These outlast the hiding of the button's screen.

  REFLECT(TutorialCommand, Component,
          FIELDS(isThisMenuCommand, _order, _tutorialButton, _tutorialObjectTransform, _triggerOnPointerDown,
                 _tutorialManagerOrderEvent, _onPlayCurrentLevel, _onMainMenuReady))
};

/// Points a hand at one button after another, once per installation.
class TutorialManagerABS : public Component, public ISaveable {
 public:
  void TriggerTutorial();
  /// Runs the tutorial even when it has been completed.
  void TestTutorial();
  void RegisterCommand(TutorialCommand* command);

  virtual void OnCommandExecute(Transform& highlighted);
  void OnCommandComplete();
  /// Takes whatever the tutorial shows off the screen.
  virtual void Hide();

  SavedState CaptureState() override { return _isCompleted; }
  void RestoreState(const Value& state) override;

 protected:
  void OnEnable() override;
  virtual void Show();

 private:
  void LateUpdate() override { PlaceHand(); }
  void PlaceHand();
  void StartCommands();
  void EndCommands();

  bool _isCompleted = false;
  Handle<Transform> _handOBJ;
  Handle<Transform> _highlighted;
  int _currentCommandIndex = 0;
  std::vector<Handle<TutorialCommand>> _tutorialCommands;
  VoidEventChannelSO* _onSave = nullptr;
  TransformReturnEventChannelSO* _onTutorialHandRequested = nullptr;
  TutorialManagerOrderEventChannelSO* _tutorialManagerOrderEvent = nullptr;
  VoidEventChannelSO* _scenarioTriggerer = nullptr;

  REFLECT(TutorialManagerABS, Component,
          FIELDS(_isCompleted, _onSave, _onTutorialHandRequested, _tutorialManagerOrderEvent, _scenarioTriggerer),
          METHODS(TriggerTutorial, TestTutorial))
};

/// A tutorial that the player may ignore.
class NonMandatoryTutorialManager : public TutorialManagerABS {};

/// A tutorial that darkens and blocks everything but the button that it points at.
class MandatoryTutorialManager : public TutorialManagerABS {
 public:
  void OnCommandExecute(Transform& highlighted) override;
  void Hide() override;

 private:
  void Show() override;

  Handle<Transform> _tutorialParent;
  TransformReturnEventChannelSO* _onFadeCanvasRequested = nullptr;

  REFLECT(MandatoryTutorialManager, TutorialManagerABS, FIELDS(_onFadeCanvasRequested))
};

/// Lends the hand and the darkening to whichever tutorial runs.
class TutorialFadeCanvasManager : public Component {
 public:
  Transform* GetCanvas() const { return _fadeImageTransform; }
  Transform* GetTutorialHand() const { return _handOBJ; }

 private:
  void OnEnable() override;

  Handle<Transform> _handOBJ;
  Handle<Transform> _fadeImageTransform;  ///< Its first child receives the highlighted button.
  TransformReturnEventChannelSO* _onFadeCanvasRequested = nullptr;
  TransformReturnEventChannelSO* _onTutorialHandRequested = nullptr;

  REFLECT(TutorialFadeCanvasManager, Component,
          FIELDS(_handOBJ, _fadeImageTransform, _onFadeCanvasRequested, _onTutorialHandRequested))
};

/// Makes the hand tap, by swapping two pictures.
class TutoriaHand : public Component {
  void OnEnable() override { StartRoutine(Tap()); }
  Routine Tap();

  Handle<Image> _tutorialHand;
  Sprite* _hand1 = nullptr;
  Sprite* _hand2 = nullptr;

  REFLECT(TutoriaHand, Component, FIELDS(_tutorialHand, _hand1, _hand2))
};

}  // namespace Trevanik::Kestrum::Tutorial
