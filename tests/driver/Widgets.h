#pragma once

#include "tests/driver/Driver.h"

namespace Driving {

/// A text, or something that takes taps, that can be seen on the screen.
struct Widget {
  Handle<SceneObject> object;
  std::string text;  ///< For a control, the texts on it.
  Rect rect;
  bool isControl = false;
  /// A control that is interactable and that a touch at its centre would reach.
  bool canBeTapped = false;
};

/// From back to front.
std::vector<Widget> VisibleWidgets();
std::vector<Widget> TappableControls();
/// The same without those that are on every page of the menu.
std::vector<Widget> PageControls();
/// The place of the one visible widget that a name, a path's tail or NAME#N picks; refuses none or several.
Rect WidgetRect(std::string_view wanted);
/// Touches and lifts a finger, and runs the frames that this takes.
void TapAt(Driver& driver, Vec2 pixels);
/// Taps the frontmost control with that name, path tail or text that can be tapped; false when there is none.
bool TryTap(Driver& driver, std::string_view nameOrText);

}  // namespace Driving
