/*
 * Draws a frame in layers: the ground colour, the main camera's world, the interface and the
 * overlay. The world goes through a multisampled surface and is copied to the screen before the
 * later layers are raised. The passes are made at the first world drawn, so that constructing a
 * Renderer touches no graphics context.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ProjectSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SmoothSurface.h"
#include "engine/render/WorldPass.h"

namespace Engine {

struct Renderer::Passes {
  WorldPass world;
  SmoothSurface surface;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
  Gl::FrameCounters() = {};
  Gl::Target::Screen().Bind();
  Gl::SetScissor(std::nullopt);
  Gl::Clear(Project().palette.GetOr("ground", Color{0, 0, 0}));
  if (const Camera* camera = Camera::Main()) Guarded(camera, [&] { DrawWorld(*camera); });

  // Target, viewport and scissor are set again for each layer, since the handlers before it may
  // have changed them.
  for (const Event<>* layer : {&onDrawInterface, &onDrawOverlay}) {
    Gl::Target::Screen().Bind();
    Gl::SetViewport({Vec2(0), ScreenSize()});
    Gl::SetScissor(std::nullopt);
    layer->RaiseGuarded();
  }
}

void Renderer::DrawWorld(const Camera& camera) {
  if (!_passes) _passes = std::make_unique<Passes>();
  // Prepare binds the shadow map's target, so it must come before Begin directs drawing to the
  // surface.
  _passes->world.Prepare(camera);
  _passes->surface.Begin(glm::ivec2(ScreenSize()), camera.PixelRect(), Lighting::Current().fog);
  Gl::SetViewport(camera.PixelRect());
  _passes->world.Draw(camera);
  onDrawInWorld.RaiseGuarded(camera);
  // A scissor left by a handler would cut the copy.
  Gl::SetScissor(std::nullopt);
  _passes->surface.CopyToScreen();
}

Bitmap Renderer::ReadScreen() const {
  Bitmap bitmap = Gl::Target::Screen().Read(glm::ivec2(ScreenSize()));
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

}  // namespace Engine
