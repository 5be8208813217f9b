#pragma once

#include "framework/Framework.h"

namespace Engine {
class Button;
}

namespace Trevanik::TKUtility::UI {

/// The base of a screen or panel that switches all its buttons on and off together.
class CanvasSceneControllerABS : public Component {
 public:
  bool Interactible() const { return _interactible; }
  /// Leaves the buttons as they are.
  void SetInteractible(bool interactible) { _interactible = interactible; }

  virtual void OpenInteraction();
  virtual void CloseInteraction();
  virtual void SetButtonInteractibleStatus(bool interactible);

 protected:
  std::vector<Handle<Button>> _buttons;
  bool _interactible = false;

  REFLECT(CanvasSceneControllerABS, Component, FIELDS(_buttons, _interactible),
          METHODS(OpenInteraction, CloseInteraction))
};

}  // namespace Trevanik::TKUtility::UI
