/*
 * Gathers drawing in a multisampled target, then resolves it into a plain texture: the caller's,
 * or an own one that a shader paints onto the screen. Begin comes first, as it stores the size and
 * region that the later steps use. Resolve ends by binding the screen, which the painting relies
 * on.
 */
#include "engine/render/SmoothSurface.h"

namespace Engine {

SmoothSurface::SmoothSurface()
    : _painter(
          "uniform sampler2D picture; uniform float opacity; out vec4 result;"
          "void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * opacity; }") {}

void SmoothSurface::Begin(glm::ivec2 size, Rect region, Color background) {
  _size = size;
  _region = region;
  _samples.AllocateMultisampled(size);
  _samples.Bind();
  Gl::SetViewport({Vec2(0), Vec2(size)});
  Gl::SetScissor(std::nullopt);
  Gl::Clear(background);
  Gl::ClearDepth();
}

// The screen's own format may differ from the samples', which rules out resolving straight onto it.
void SmoothSurface::Resolve(Gl::Texture& texture) {
  if (texture.Size() != _size) texture.Upload(_size.x, _size.y, Gl::Format::Rgba, nullptr);
  _resolver.Attach(texture, Gl::Format::Rgba);
  _samples.ResolveTo(_resolver, _region);
  Gl::Target::Screen().Bind();
}

void SmoothSurface::Paint(Gl::Blend blend, float opacity) {
  Resolve(_resolved);
  _resolved.Bind();
  _painter.shader.Use();
  _painter.shader.Set("opacity", opacity);
  Gl::SetState(blend);
  // The shader fetches by window position, so this viewport limits what is painted without
  // shifting or scaling the picture.
  Gl::SetViewport(_region);
  _painter.Draw();
}

void SmoothSurface::CopyToScreen() { Paint(Gl::Blend::Off, 1); }
void SmoothSurface::BlendToScreen(float opacity) { Paint(Gl::Blend::Premultiplied, opacity); }
void SmoothSurface::CopyTo(Gl::Texture& texture) { Resolve(texture); }

}  // namespace Engine
