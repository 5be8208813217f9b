#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Horizontal fills from the left, Vertical from the bottom, Radial clockwise.
enum class FillMethod { Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial);

/// From the image's colour at the top, the left or the centre.
enum class GradientKind { Vertical, Horizontal, Radial };
ENUM_NAMES(GradientKind, Vertical, Horizontal, Radial);

/// A rounded rectangle or, given a sprite or an icon, that picture as large as fits.
class Image final : public Graphic {
 public:
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  /// Shows pixels of its own in place of a sprite: a download, or a video's frame.
  void SetBitmap(Bitmap bitmap);
  /// Frees those pixels.
  void ClearBitmap() { _ownSprite.reset(); }
  void Validate(ContentCheck& check) const override;

  Handle<Sprite> sprite;
  std::string icon;  ///< Shown while there is no sprite.
  bool preserveAspect = true;
  float radius = 0;  ///< Of the corners; anything over half the size makes a pill or a disc.
  float border = 0;
  Color borderColor;
  float lip = 0;  ///< A darker edge along the bottom, into which a pressed button sinks.
  std::optional<Color> gradient;
  GradientKind gradientKind = GradientKind::Vertical;
  FillMethod fill = FillMethod::Horizontal;
  float fillStart = 0;  ///< Of a radial fill, in degrees clockwise from the top.
  bool fillReversed = false;
  bool blocksTouches = true;

 private:
  void Draw(Painter& painter) const override;
  bool CatchesTouches() const override { return blocksTouches; }
  void DrawShape(Painter& painter, Rect box) const;
  void DrawRadialGradient(Painter& painter, Rect box) const;
  void CutToFill(Painter& painter, Rect box) const;
  Rect FilledPart(Rect box) const;

  float _fillAmount = 1;
  std::unique_ptr<Sprite> _ownSprite;

  REFLECT(Image, Graphic,
          FIELDS(sprite, icon, preserveAspect, radius, border, borderColor, lip, gradient, gradientKind, fill,
                 _fillAmount, fillStart, fillReversed, blocksTouches))
};

namespace Tweens {
Tween Fill(Image& image, float to, float seconds);
}

}  // namespace Engine
