/*
 * Adds four types, declared in the camera switcher and fade headers, to the registry it is given.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/camera/Fade.h"
#include "framework/camera/TrevCameraSwitcher.h"

namespace Trevanik {

void RegisterCameraSwitchingTypes(TypeRegistry& types) {
  types.Add<TrevCameraSwitcher, CameraRequestReciever, FadeChannelSO, FadeInOutController>();
}

}  // namespace Trevanik
