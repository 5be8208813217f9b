#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Model.h"

namespace Engine {

/// Takes the models below its object out of the world, so that a canvas can draw them among its own pictures, with
/// studio light and no perspective. They are in the canvas's units: scale a person by 200 to make it 370 high.
class ModelStage : public Component {
 public:
  /// Blends the models over the screen, within the scissor. Only X and Y of the matrix matter. Changes the shader, the
  /// textures and the blend state.
  void Draw(const Mat4& worldToClip, float opacity = 1) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A still picture of a model, framed to fill it.
struct ModelPicture {
  /// Drawn at the first call and kept for the run; premultiplied, with the top row at v = 0. Only while drawing; may
  /// change the shader, the textures and the blend state.
  const Gl::Texture& GetTexture() const;
  bool operator==(const ModelPicture&) const = default;

  Model* model = nullptr;
  ColorMap colors;
  std::vector<std::string> hidden;
  Vec3 turn{0, 90, 0};  ///< Of the model, seen along +Z: by default its own +Z points right.
  Vec2 size{384, 192};  ///< Pixels.
  float zoom = 1;
  Vec2 focus{0.5f};  ///< The point of the model's outline that comes to the middle; (0.5, 0.8) for a bust.

  RECORD(FIELDS(model, colors, hidden, turn, size, zoom, focus))
};

}  // namespace Engine
