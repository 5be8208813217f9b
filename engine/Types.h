#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Registers every component and asset type of the engine.
void RegisterTypes(TypeRegistry& types);

// Each of these is in the Types.cpp of its feature's folder.
void RegisterVideoTypes(TypeRegistry& types);
void RegisterMarkdownTypes(TypeRegistry& types);
void RegisterUITypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterCoreTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterCameraTypes(TypeRegistry& types);

}  // namespace Engine
