/*
 * Enters the UI's types in the registry, most of them under their class names.
 */
#include "engine/Types.h"

#include "engine/audio/Audio.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, Mask, Sprite, Font, Image, Text, PointerEvents, Button, Slider, ScrollView, UIClip,
            UIAnimator, UIParticles>();
  // From here on the name given differs from the class: content says Rect for a RectTransform.
  types.AddAs<RectTransform>("Rect");
  types.AddAs<HorizontalLayoutGroup>("Row");
  types.AddAs<VerticalLayoutGroup>("Column");
  types.AddAs<GridLayoutGroup>("Grid");
  types.AddAs<ContentSizeFitter>("Fit");
}

}  // namespace Engine
