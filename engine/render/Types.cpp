/*
 * Makes the render types known to the registry, from cameras and models to batches and stages, and
 * gives Transform a ScreenPoint property that Camera works out from its position.
 */
#include "engine/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelStage.h"
#include "engine/render/StaticBatch.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, Lighting, Model, MeshRenderer, SkinnedMeshRenderer, Outline, StaticBatch, ModelStage,
            ParticleSystem, TrailRenderer, LineRenderer, Decal>();
  types.AddProperty<Transform>("ScreenPoint",
                               [](Transform& transform) { return Camera::ScreenPoint(transform.Position()); });
}

}  // namespace Engine
