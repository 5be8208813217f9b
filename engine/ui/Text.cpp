/*
 * Turns tagged text into placed letters, draws them, and finds fonts by name. Parser walks the
 * string once and makes a flat list of letters with their styles and advances; Break cuts that
 * list into lines, and Set gives the letters their origins inside the rectangle. Laid runs these
 * steps in order, shrinking where allowed, and keeps the result until its digest changes. Draw,
 * LinkAt, InkRect and PlainText read that kept layout, while PreferredSize parses anew and
 * measures at full scale.
 */
#include "engine/ui/Text.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Text.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Painter.h"

namespace Engine {

/// A text's letters, and where they stand once it has been set.
struct TextLayout {
  struct Style {
    std::optional<Color> color;
    float size = 0;
    bool isBold = false;
    // Index into links, or -1 outside a link.
    int link = -1;
  };
  struct Letter {
    Glyph glyph;
    char32_t character;
    Style style;
    // Unscaled, with the spacing; kerning or an icon gap is added once the next letter is known.
    float advance;
    // On the baseline, in the rectangle's own space and already scaled.
    Vec2 origin{0};
    bool hangs = false;  ///< The wrapped lines of its paragraph begin where it does.
  };
  struct Line {
    // The end is the space or newline that broke the line, and is itself in no line.
    size_t begin, end;
    float width, size;
    float lead = 0;  ///< Of the width, the room left bare before its first letter.
  };

  /// Breaks at line ends and, to stay within the width, at spaces.
  std::vector<Line> Break(float maxWidth) const;
  /// From the first line's capitals to the last one's baseline.
  Vec2 Extent(const std::vector<Line>& lines, float lineHeight) const;
  void Set(const std::vector<Line>& lines, Rect box, Vec2 align, float lineHeight);

  std::vector<Letter> letters;
  std::vector<std::string> links;
  std::string plain;
  float capHeight = 0;
  float baseSize = 0;
  float scale = 1;
  Rect ink;
};

namespace {

constexpr char32_t kIconCharacter = 0xFFFC;
constexpr float kIconScale = 1.05f;
constexpr float kIconGap = 0.2f;

/// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty. A stray continuation byte counts as one character, and a sequence
  // cut short takes the bytes there are.
  const auto lead = static_cast<uint8_t>(text[0]);
  const size_t length = std::min<size_t>(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4, text.size());
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return character;
}

/// Turns tagged text into letters. What is not a known tag is shown as it stands.
class Parser {
 public:
  explicit Parser(const Text& text)
      : _text(text), _face((text.font ? *text.font : Font::Named("mainFont")).Face()), _styles{{.size = text.size}} {}

  TextLayout Run() {
    _layout.capHeight = _face.CapHeight();
    _layout.baseSize = _text.size;
    for (std::string_view rest = _text.text; !rest.empty();) {
      const size_t end = rest[0] == '<' ? rest.find('>') : rest.npos;
      // An unknown tag gives up just its opening bracket as a letter, so a known tag further on is
      // still found.
      if (end != rest.npos && ApplyTag(rest.substr(1, end - 1))) {
        rest.remove_prefix(end + 1);
      } else {
        TakeLetter(rest);
      }
    }
    return std::move(_layout);
  }

 private:
  void TakeLetter(std::string_view& rest) {
    const std::string_view before = rest;
    char32_t character = TakeCharacter(rest);
    const std::string_view bytes = before.substr(0, before.size() - rest.size());
    _layout.plain += _text.upperCase ? ToUpper(bytes) : std::string(bytes);
    if (_text.upperCase && character >= 'a' && character <= 'z') character -= 'a' - 'A';
    // A carriage return stays in plain but makes no letter. Other control characters borrow the
    // space's glyph yet keep their code, since Break looks for the newline.
    if (character != '\r') Add(_face.GlyphOf(character < ' ' ? ' ' : character), character, _styles.back());
  }

  void Add(Glyph glyph, char32_t character, const TextLayout::Style& style) {
    if (!_layout.letters.empty()) {
      TextLayout::Letter& last = _layout.letters.back();
      // Kerning holds only within one face. Where text meets an icon, the earlier letter is
      // widened instead, by 0.2 * 20 = 4 units before a letter of size 20, unless a space parts
      // them.
      if (last.glyph.face == glyph.face) {
        last.advance += glyph.face->Kerning(last.glyph.index, glyph.index) * style.size;
      } else if (last.character != ' ' && character != ' ') {
        last.advance += kIconGap * style.size;
      }
    }
    _layout.letters.push_back({glyph, character, style, glyph.face->Advance(glyph.index) * style.size + _text.spacing,
                               Vec2(0), std::exchange(_hangNext, false)});
  }

  bool ApplyTag(std::string_view tag) {
    if (tag == "/color" || tag == "/b" || tag == "/size" || tag == "/link") {
      // Closing tags pop the newest style whatever their name. The first style, the text's own,
      // must stay, as TakeLetter reads the back.
      if (_styles.size() > 1) _styles.pop_back();
      return true;
    }
    const std::string_view name = tag.substr(0, tag.find('='));
    const std::string value = ReplaceAll(tag.substr(std::min(name.size() + 1, tag.size())), "\"", "");
    TextLayout::Style style = _styles.back();
    if (tag == "indent") {
      _hangNext = true;
      return true;
    }
    if (name == "icon") {
      style.size *= kIconScale;
      if (!value.empty()) Add(Typeface::Icon(value), kIconCharacter, style);
      return true;
    }

    if (name == "color") {
      const Color* named = Project().palette.Find(value);
      style.color = named ? *named : Color::Parse(value);
    } else if (name == "size") {
      style.size = static_cast<float>(std::clamp(ParseDouble(value).value_or(style.size), 1.0, 1000.0));
    } else if (name == "link") {
      // Counted before the push, so this is the new entry's index.
      style.link = Count(_layout.links);
      _layout.links.push_back(value);
    } else if (tag == "b") {
      style.isBold = true;
    } else {
      return false;
    }
    _styles.push_back(style);
    return true;
  }

  const Text& _text;
  Typeface& _face;
  std::vector<TextLayout::Style> _styles;
  TextLayout _layout;
  bool _hangNext = false;
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::Break(float maxWidth) const {
  std::vector<Line> lines;
  float hang = 0;
  for (size_t begin = 0; begin < letters.size();) {
    const bool wrapped = begin > 0 && letters[begin - 1].character != '\n';
    if (!wrapped) hang = 0;
    Line line{begin, begin, hang, 0, hang};
    std::optional<Line> atLastSpace;
    std::optional<std::pair<size_t, float>> hangHere;  ///< The hanging letter, and where it begins.
    for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
      const Letter& letter = letters[line.end];
      // Saved before the space is added, so going back drops the space and what follows, with
      // their width and size. With no space so far, a word wider than the room runs over whole.
      if (letter.character == ' ') atLastSpace = line;
      if (line.width + letter.advance > maxWidth + 0.01f && atLastSpace) {
        line = *atLastSpace;
        break;
      }
      if (letter.hangs && !wrapped) hangHere = std::pair(line.end, line.width);
      line.width += letter.advance;
      // Left out so that an icon, being slightly larger, doesn't push the lines apart.
      if (letter.character != kIconCharacter) line.size = std::max(line.size, letter.style.size);
    }
    // Later lines hang only if the marked letter stayed on this line and began in its left half.
    // After a bullet and space 15 wide in a room of 100, they begin at 15.
    if (hangHere) hang = hangHere->first < line.end && hangHere->second < maxWidth / 2 ? hangHere->second : 0;
    if (line.size == 0) line.size = baseSize;
    lines.push_back(line);
    begin = line.end + 1;
  }
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines, float lineHeight) const {
  Vec2 extent{0};
  for (const Line& line : lines) {
    // Two lines of size 20, with capitals of 0.7 and a line height of 1.2, give 14 + 24 = 38.
    extent = {std::max(extent.x, line.width), extent.y + line.size * (&line == &lines[0] ? capHeight : lineHeight)};
  }
  return extent;
}

void TextLayout::Set(const std::vector<Line>& lines, Rect box, Vec2 align, float lineHeight) {
  const Vec2 extent = Extent(lines, lineHeight) * scale;
  ink.min = box.min + (box.Size() - extent) * align;
  ink.max = ink.min + extent;
  float baseline = ink.max.y;
  for (const Line& line : lines) {
    baseline -= line.size * scale * (&line == &lines[0] ? capHeight : lineHeight);
    // The width includes the lead, so a hanging line is aligned as a whole and its letters then
    // start past the lead.
    float x = box.min.x + (box.Size().x - line.width * scale) * align.x + line.lead * scale;
    for (size_t i = line.begin; i < line.end; ++i) {
      Letter& letter = letters[i];
      // Centres the icon on the capitals. Its size already holds kIconScale, hence the division:
      // with capitals of 0.7, a 21-unit icon in 20-unit text has its middle at 7, half of 14.
      const float iconLift = capHeight / kIconScale / 2 - (0.5f - Typeface::kIconDescent);
      letter.origin = {x, baseline + (letter.character == kIconCharacter ? iconLift * letter.style.size * scale : 0)};
      x += letter.advance * scale;
    }
  }
}

Font& Font::Named(std::string_view name) {
  Font* font = Assets::Find<Font>(name);
  if (!font) throw std::runtime_error("content has no Font named " + std::string(name));
  return *font;
}

Typeface& Font::Face() const { return Typeface::Named(file); }

void Font::Validate(ContentCheck& check) const {
  try {
    Face();
  } catch (const std::runtime_error&) {
    check.Require(false, "file", "a font file that is installed");
  }
}

// Defined here because unique_ptr needs TextLayout complete to delete it, and the header only
// declares it.
Text::Text() = default;
Text::~Text() = default;

void Text::AddTo(LayoutDigest& digest) const {
  digest.AddBytes(text);
  // The digest hashes raw bytes, so the flags join an array of floats, which has no padding.
  // Colours and outlines move no letters and are left out.
  digest.Add(std::array<float, 6>{size, spacing, lineHeight, float(wrap), float(shrink), float(upperCase)}, font.Get());
}

TextLayout Text::Parsed() const { return Parser(*this).Run(); }

float Text::PreferredSize(int axis) const {
  const TextLayout layout = Parsed();
  // Wrapped height follows from the present width, so the width must be settled first.
  const Vec2 extent = layout.Extent(layout.Break(axis == 1 && wrap ? rect().Size().x : INFINITY), lineHeight);
  // Tops the first line up from capitals to full height: at size 20, 14 + 20 * (1.2 - 0.7) = 24.
  return axis == 0 ? extent.x : extent.y + size * (lineHeight - layout.capHeight);
}

const TextLayout& Text::Laid() const {
  const Rect box = rect().LocalRect();
  LayoutDigest digest;
  AddTo(digest);
  digest.Add(box, align);
  if (_layout && digest.value == _layoutDigest) return *_layout;

  TextLayout layout = Parsed();
  const Vec2 room = box.Size();
  std::vector<TextLayout::Line> lines;
  constexpr float kSmallestScale = 0.35f;
  for (;; layout.scale *= 0.96f) {
    // Break measures unscaled, so at scale 0.5 a room of 100 holds 200. Shrinking stops just below
    // 0.35, after 26 steps, even if the text is still too big.
    lines = layout.Break(wrap ? room.x / layout.scale : INFINITY);
    const Vec2 excess = layout.Extent(lines, lineHeight) * layout.scale - room;
    // An axis with no room counts as fitting, or an unsized rectangle would shrink its text to the
    // limit.
    const bool fits = (excess.x < 0.1f || room.x <= 0) && (excess.y < 0.1f || room.y <= 0);
    if (fits || !shrink || layout.scale < kSmallestScale) break;
  }
  layout.Set(lines, box, align.Middle(), lineHeight);
  _layout = std::make_unique<TextLayout>(std::move(layout));
  _layoutDigest = digest.value;
  return *_layout;
}

std::string Text::PlainText() const { return std::string(Trimmed(Laid().plain)); }

Rect Text::InkRect() const {
  const Vec2 from = transform().TransformPoint(Vec3(Laid().ink.min, 0));
  const Vec2 to = transform().TransformPoint(Vec3(Laid().ink.max, 0));
  // A turned or mirrored transform can swap the corners, so they are sorted again.
  return {glm::min(from, to), glm::max(from, to)};
}

std::optional<std::string> Text::LinkAt(Vec2 pixels) const {
  const TextLayout& layout = Laid();
  const Vec2 point = rect().ScreenToLocal(pixels);
  for (const TextLayout::Letter& letter : layout.letters) {
    const float em = letter.style.size * layout.scale;
    // From 0.3 em below the baseline, for descenders, to one em above it.
    const Rect cell{letter.origin - Vec2(0, 0.3f * em), letter.origin + Vec2(letter.advance * layout.scale, em)};
    if (letter.style.link >= 0 && cell.Contains(point)) return layout.links[letter.style.link];
  }
  return std::nullopt;
}

void Text::Draw(Painter& painter) const {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& layout = Laid();
  // The ink ends at the last baseline, so descenders, outline and shadow reach beyond it.
  const float overhang = size * layout.scale * 0.25f + outline + shadow;
  if (!painter.BeginGlyphs({layout.ink.min - overhang, layout.ink.max + overhang})) return;

  const auto write = [&](Vec2 offset, float grow, std::optional<Color> only) {
    for (const TextLayout::Letter& letter : layout.letters) {
      if (letter.character <= ' ') continue;
      const float em = letter.style.size * layout.scale;
      // The text's own alpha is set to 1 here because the next line multiplies it in; otherwise
      // 0.5 would count twice and give 0.25.
      const Color ink = only.value_or(letter.style.color.value_or(color.WithAlpha(1)));
      painter.AddGlyph(letter.glyph, letter.origin + offset, em, ink.WithAlpha(ink.a * color.a),
                       grow + (letter.style.isBold ? 0.02f * em : 0));
    }
  };
  // Each pass covers the one before: shadow, outline, then the letters. The shadow grows by the
  // outline's width to match the outlined shape.
  if (shadow > 0) write({0, -shadow}, outline, outlineColor.WithAlpha(outline > 0 ? outlineColor.a : 0.45f));
  if (outline > 0) write({}, outline, outlineColor);
  write({}, 0, std::nullopt);
}

}  // namespace Engine
