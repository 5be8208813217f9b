#include "engine/Types.h"

#include "engine/camera/CameraBrain.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterCameraTypes(TypeRegistry& types) { types.Add<CameraBrain, VirtualCamera, FreeLookCamera, TargetGroup>(); }

}  // namespace Engine
