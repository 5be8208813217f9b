#pragma once

#include "engine/Engine.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;

/// Draws a frame: shadows, the main camera's world, then the interface. It is a PerRun state; making it and
/// subscribing to it need no context.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Needs a current context whose framebuffer has the screen's size. Changes nothing in the scenes.
  void DrawFrame();
  /// What the last DrawFrame left on the screen.
  Bitmap ReadScreen() const;

  /// Raised in the world's pass, with its depth and the camera's viewport: for canvases that walls hide.
  Event<const Camera&> onDrawInWorld;
  /// Raised over the finished world, with the whole screen as viewport and no depth or multisampling.
  Event<> onDrawInterface;
  /// Raised last, for developers' tools.
  Event<> onDrawOverlay;

 private:
  struct Passes;
  void DrawWorld(const Camera& camera);

  std::unique_ptr<Passes> _passes;
};

}  // namespace Engine
