#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/render/Gl.h"

namespace Engine {

class Typeface;

struct Glyph {
  auto operator<=>(const Glyph&) const = default;

  Typeface* face = nullptr;
  unsigned index = 0;  ///< 0 for one that the face lacks.
};

/// An open font file. Its measures are in ems.
class Typeface {
 public:
  /// An icon's square starts this far below the baseline.
  static constexpr float kIconDescent = 0.125f;

  /// Opened once a run; throws when the file is no font.
  static Typeface& Named(const std::string& file);
  /// From the asset `iconFont`.
  static Glyph Icon(std::string_view name);

  explicit Typeface(const std::string& file);
  ~Typeface();

  Glyph GlyphOf(char32_t character);
  float Advance(unsigned index);
  float Kerning(unsigned left, unsigned right);
  float CapHeight() const { return _capHeight; }
  std::span<uint8_t> FileBytes();

  /// One byte of coverage a pixel, top row first.
  struct Raster {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the glyph's origin.
    std::vector<uint8_t> pixels;
  };
  Raster Rasterise(unsigned index, int pixelsPerEm);

 private:
  struct File;

  std::unique_ptr<File> _file;
  std::unordered_map<unsigned, float> _advances;
  std::unordered_map<unsigned, float> _kernings;
  std::map<std::string, unsigned, std::less<>> _byName;
  float _capHeight = 0.7f;
};

/// One texture of distances to the edges of the glyphs drawn so far, which stay sharp at any size. Only while drawing.
class GlyphAtlas {
 public:
  /// How far from an edge distances are kept, in ems.
  static constexpr float kReach = 0.15f;

  struct Cell {
    Rect box;  ///< In ems from the glyph's origin.
    Rect uv;
  };

  const Cell& CellOf(const Glyph& glyph);
  /// Starts afresh if it has filled up; cells given out before are then void.
  void MakeRoom();
  void Bind() const { _texture.Bind(); }

 private:
  Cell Insert(const Glyph& glyph);

  Gl::Texture _texture;
  std::map<Glyph, Cell> _cells;
  glm::ivec2 _cursor{0};
  int _rowHeight = 0;
  bool _isFull = false;
};

}  // namespace Engine
