/*
 * Hands one type registry to each feature's own registration function in turn, so that a single
 * call covers the whole engine.
 */
#include "engine/Types.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
  // A line for each feature.
  RegisterVideoTypes(types);
  RegisterMarkdownTypes(types);
  RegisterUITypes(types);
  RegisterRenderTypes(types);
  RegisterAudioTypes(types);
  RegisterCoreTypes(types);
  RegisterAnimationTypes(types);
  RegisterPhysicsTypes(types);
  RegisterNavigationTypes(types);
  RegisterCameraTypes(types);
}

}  // namespace Engine
