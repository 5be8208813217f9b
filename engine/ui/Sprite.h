#pragma once

#include "engine/render/ModelStage.h"

namespace Engine {

/// A picture for an Image: an icon of the icon font, SVG text, a still of a model, or pixels given by code.
class Sprite : public Asset {
 public:
  void SetBitmap(Bitmap bitmap);
  /// Width over height.
  float Aspect() const;
  /// Premultiplied; null for an icon or an empty sprite. Only while drawing.
  const Gl::Texture* GetTexture() const;
  void Validate(ContentCheck& check) const override;

  std::string icon;
  std::string svg;
  std::optional<ModelPicture> picture;
  Vec2 size{192};  ///< The pixels that SVG text is drawn into.
  Color color;     ///< Multiplies the image's.

 private:
  mutable std::optional<Bitmap> _pending;
  mutable Gl::Texture _texture;

  REFLECT(Sprite, Asset, FIELDS(icon, svg, picture, size, color))
};

}  // namespace Engine
