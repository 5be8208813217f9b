#pragma once

#include "engine/render/ScreenPainter.h"

namespace Engine {

/// A multisampled place to draw, whose picture is then put on the screen or into a texture.
class SmoothSurface {
 public:
  SmoothSurface();

  /// Directs drawing here, and clears that region. The surface is `size` pixels large.
  void Begin(glm::ivec2 size, Rect region, Color background);
  /// Puts the region at the same place on the screen, and directs drawing there.
  void CopyToScreen();
  /// The same, blending by the region's premultiplied alpha.
  void BlendToScreen(float opacity);
  /// Makes a texture of the surface's size, and directs drawing to the screen.
  void CopyTo(Gl::Texture& texture);

 private:
  void Resolve(Gl::Texture& texture);
  void Paint(Gl::Blend blend, float opacity);

  Gl::Target _samples;
  Gl::Target _resolver;
  Gl::Texture _resolved;
  ScreenPainter _painter;
  glm::ivec2 _size{0};
  Rect _region;
};

}  // namespace Engine
