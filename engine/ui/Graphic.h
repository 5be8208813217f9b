#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Something that a canvas draws in a colour.
class Graphic : public UIComponent {
 public:
  /// Drawn on a canvas that is on the screen, not wholly transparent, with its centre inside any mask over it.
  bool IsShown() const;

  Color color;

 private:
  REFLECT(Graphic, UIComponent, FIELDS(color), PROPERTIES(IsShown))
};

namespace Tweens {

inline Tween Fade(Graphic& graphic, float to, float seconds) {
  return To(
      &graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, to, seconds);
}

}  // namespace Tweens
}  // namespace Engine
