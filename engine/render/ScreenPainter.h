#pragma once

#include "engine/render/Gl.h"

namespace Engine {

/// Runs a fragment shader over the whole viewport, at the far end of the depth range. It is given `in vec2 vClip`.
class ScreenPainter {
 public:
  explicit ScreenPainter(const char* fragment)
      : shader(
            "layout(location = 0) in vec2 corner; out vec2 vClip;"
            "void main() { vClip = corner; gl_Position = vec4(corner, 1, 1); }",
            fragment) {}

  /// With `shader` in use.
  void Draw() {
    const Vec2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
    const uint32_t indices[] = {0, 1, 2};
    if (!_triangle.IsUploaded()) _triangle.Upload(corners, 3, indices);
    _triangle.Draw();
  }

  Gl::Shader shader;

 private:
  Gl::Geometry _triangle{sizeof(Vec2), {{Gl::Attribute::Float, 2, 0}}};
};

}  // namespace Engine
