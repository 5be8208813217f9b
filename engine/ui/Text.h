#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Typeface;
struct TextLayout;

/// A typeface, by its file's path in the system's font folder.
class Font : public Asset {
 public:
  /// Both throw when there is none.
  static Font& Named(std::string_view name);
  Typeface& Face() const;
  void Validate(ContentCheck& check) const override;

  std::string file;

 private:
  REFLECT(Font, Asset, FIELDS(file))
};

/// Writing, with the tags <color=#rrggbb> (or a palette name), <b>, <size=14>, <link=id>, <icon=cash> and <indent>,
/// which starts the wrapped lines of its paragraph where the letter after it stands.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  void SetText(std::string value) { text = std::move(value); }
  /// Without its tags.
  std::string PlainText() const;
  /// The id of the link at those screen pixels.
  std::optional<std::string> LinkAt(Vec2 pixels) const;
  /// The screen pixels that the letters cover.
  Rect InkRect() const;
  float PreferredSize(int axis) const override;

  std::string text;
  float size = 24;
  Handle<Font> font;  ///< The asset `mainFont` when unset.
  Anchors align;
  bool wrap = false;
  bool shrink = true;  ///< Gets smaller rather than leave its rectangle.
  bool upperCase = false;
  float spacing = 0;  ///< Between letters.
  float lineHeight = 1.2f;
  float outline = 0;  ///< Up to an eighth of the size.
  Color outlineColor{0, 0, 0, 1};
  float shadow = 0;  ///< How far down it falls.

 private:
  void AddTo(LayoutDigest& digest) const override;
  void Draw(Painter& painter) const override;
  const TextLayout& Laid() const;
  /// Its letters in one long line.
  TextLayout Parsed() const;

  mutable std::unique_ptr<TextLayout> _layout;
  mutable uint64_t _layoutDigest = 0;

  REFLECT(Text, Graphic,
          FIELDS(text, size, font, align, wrap, shrink, upperCase, spacing, lineHeight, outline, outlineColor, shadow),
          METHODS(SetText))
};

}  // namespace Engine
