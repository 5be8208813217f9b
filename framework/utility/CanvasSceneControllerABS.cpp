/*
 * Opens or closes a whole canvas at once: both calls first record the new state, then write it to
 * each listed button through the overridable setter.
 */
#include "framework/utility/CanvasSceneControllerABS.h"

#include "engine/ui/Widgets.h"

namespace Trevanik::TKUtility::UI {

void CanvasSceneControllerABS::OpenInteraction() {
  _interactible = true;
  SetButtonInteractibleStatus(true);
}

void CanvasSceneControllerABS::CloseInteraction() {
  _interactible = false;
  SetButtonInteractibleStatus(false);
}

void CanvasSceneControllerABS::SetButtonInteractibleStatus(bool interactible) {
  for (const auto& button : _buttons) button->interactable = interactible;
}

}  // namespace Trevanik::TKUtility::UI
