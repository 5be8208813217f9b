/*
 * Gives a panel its default opening and closing, which switch its canvas object on and off.
 */
#pragma once

#include "framework/utility/CanvasSceneControllerABS.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// One of the level canvas's four panels.
class CanvasPanelControllerABS : public TKUtility::UI::CanvasSceneControllerABS {
 public:
  virtual void OpenPanel() { Show(true); }
  virtual void ClosePanel() { Show(false); }

 private:
  void Show(bool shown) const {
    // A panel with no canvas object set skips the switch, so opening it shows nothing.
    if (_canvasGO) _canvasGO->SetActive(shown);
  }

  Handle<SceneObject> _canvasGO;

  REFLECT(CanvasPanelControllerABS, CanvasSceneControllerABS, FIELDS(_canvasGO))
};

}  // namespace Trevanik::Kestrum::UI
