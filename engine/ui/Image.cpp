/*
 * Prepares sprite textures and draws images as pictures or rounded shapes. New pixels wait in the
 * sprite until GetTexture premultiplies and uploads them, so setting a bitmap touches no texture.
 * Draw first turns the fill amount into a cut or a shorter box, then tries the picture and falls
 * back to the shape, whose lip, face and gradient are painted from back to front.
 */
#include "engine/ui/Image.h"

#include "engine/content/ContentCheck.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

void CheckIcon(ContentCheck& check, const std::string& icon) {
  check.Require(icon.empty() || Typeface::Icon(icon).index != 0, "icon", "the name of an icon in the icon font");
}

void Premultiply(Bitmap& bitmap) {
  for (size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
    uint8_t* pixel = &bitmap.pixels[i];
    // Opaque pixels are left as they are. Otherwise 200 at alpha 128 becomes 100, so that
    // filtering does not bleed the colour of transparent pixels into their neighbours.
    for (int part = 0; part < 3 && pixel[3] < 255; ++part) pixel[part] = pixel[part] * pixel[3] / 255;
  }
}

}  // namespace

void Sprite::SetBitmap(Bitmap bitmap) {
  size = Vec2(bitmap.width, bitmap.height);
  _pending = std::move(bitmap);
}

float Sprite::Aspect() const {
  // While new pixels are pending, the uploaded texture still has the old shape, so size is used
  // instead.
  const Vec2 pixels = picture ? picture->size : _texture.IsUploaded() && !_pending ? Vec2(_texture.Size()) : size;
  return pixels.x > 0 && pixels.y > 0 ? pixels.x / pixels.y : 1;
}

const Gl::Texture* Sprite::GetTexture() const {
  if (picture) return &picture->GetTexture();
  const bool drawsSvg = !svg.empty() && !_texture.IsUploaded();
  // Drawn at size when first needed. If decoding yields nothing, the result is null and the next
  // call tries again.
  if (drawsSvg) _pending = Bitmap::DecodeSvg(svg, RoundToInt(size.x), RoundToInt(size.y));
  if (_pending) {
    Premultiply(*_pending);
    _texture.Upload(*_pending);
    if (drawsSvg) _texture.GenerateMipmaps();
    _pending.reset();
  }
  return _texture.IsUploaded() ? &_texture : nullptr;
}

void Sprite::Validate(ContentCheck& check) const {
  CheckIcon(check, icon);
  // Adds up three truth values, so both a sprite with no source and one with several are refused.
  check.Require(!icon.empty() + !svg.empty() + picture.has_value() == 1, "icon", "one of icon, svg and picture");
  check.Require(svg.empty() || Bitmap::DecodeSvg(svg, 8, 8), "svg", "SVG text");
}

void Image::SetBitmap(Bitmap bitmap) {
  if (!_ownSprite) _ownSprite = std::make_unique<Sprite>();
  _ownSprite->SetBitmap(std::move(bitmap));
  sprite = _ownSprite.get();
}

void Image::Validate(ContentCheck& check) const { CheckIcon(check, icon); }

void Image::Draw(Painter& painter) const {
  // The border and the gradient have colours of their own, so either may show although color is
  // transparent.
  if (_fillAmount <= 0 || (color.a <= 0 && border <= 0 && !gradient)) return;
  const Rect box = rect().LocalRect();
  const bool isPicture = sprite || !icon.empty();
  // A bar keeps its round ends as it fills; anything else is cut.
  const bool shortens = !isPicture && fill != FillMethod::Radial;
  if (_fillAmount < 1 && !shortens) CutToFill(painter, box);
  if (!painter.AddPicture(box, sprite, icon, color, preserveAspect))
    DrawShape(painter, shortens ? FilledPart(box) : box);
}

Rect Image::FilledPart(Rect box) const {
  const int axis = fill == FillMethod::Vertical;
  // At 0.25 a box 200 wide has 150 empty, taken off the right end, or off the left when reversed.
  const float empty = box.Size()[axis] * (1 - Clamp01(_fillAmount));
  fillReversed ? box.min[axis] += empty : box.max[axis] -= empty;
  return box;
}

void Image::CutToFill(Painter& painter, Rect box) const {
  // A line as (normal, offset), whose product with (x, y, 1) is positive on the side that the
  // normal points to.
  const auto side = [](Vec2 normal, Vec2 point) { return Vec3(normal, -glm::dot(normal, point)); };
  if (fill != FillMethod::Radial) {
    const Vec2 along = fill == FillMethod::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    return painter.SetCut({side(along, FilledPart(box).min), side(-along, FilledPart(box).max)});
  }
  const float sweep = 2 * kPi * _fillAmount;
  const float from = fillStart * kDegToRad - (fillReversed ? sweep : 0);
  const auto clockwiseOf = [&](float angle) { return side({std::cos(angle), -std::sin(angle)}, box.Center()); };
  // Up to half a turn, the part shown is where both half-planes overlap; beyond it, where either
  // holds. Three quarters from the top is whatever lies right of the centre or below it.
  painter.SetCut({clockwiseOf(from), -clockwiseOf(from + sweep), sweep > kPi});
}

void Image::DrawShape(Painter& painter, Rect box) const {
  if (lip > 0) {
    const Button* button = GetComponent<Button>();
    const Vec2 drop(0, lip * (1 - (button ? button->Depression() : 0)));
    const Color dark{color.r * 0.72f, color.g * 0.68f, color.b * 0.68f, color.a};
    painter.AddShape({box.min - drop, box.max - drop}, {radius}, {dark, dark, dark, dark});
  }
  if (gradient && gradientKind == GradientKind::Radial) return DrawRadialGradient(painter, box);

  const Color far = gradient.value_or(color);
  const bool isVertical = gradientKind == GradientKind::Vertical;
  // Corner colours run bottom left, bottom right, top right, top left. Without a gradient far
  // equals color, and the shape is plain.
  painter.AddShape(box, {radius, border, borderColor},
                   {isVertical ? far : color, far, isVertical ? color : far, color});
}

void Image::DrawRadialGradient(Painter& painter, Rect box) const {
  const Painter::ShapeStyle style{radius, border, borderColor};
  if (!painter.BeginShape(box, style)) return;

  // Four corner colours cannot describe a radial blend, so a 12 by 12 grid approximates it.
  // Distance is 0 at the centre, 1 at the middle of a side and about 1.41 at a corner, where
  // smoothstep holds it at the far colour.
  constexpr int kCells = 12;
  const auto pointAt = [&](int x, int y) { return box.min + box.Size() * Vec2(x, y) / float(kCells); };
  const auto colorAt = [&](int x, int y) {
    const float distance = glm::length(Vec2(x, y) * (2.0f / kCells) - 1.0f);
    return Lerp(color, *gradient, glm::smoothstep(0.0f, 1.0f, distance));
  };
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      painter.AddShapePart(box, {pointAt(x, y), pointAt(x + 1, y + 1)}, style,
                           {colorAt(x, y), colorAt(x + 1, y), colorAt(x + 1, y + 1), colorAt(x, y + 1)});
    }
  }
}

Tween Tweens::Fill(Image& image, float to, float seconds) {
  return To(
      &image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
      seconds);
}

}  // namespace Engine
