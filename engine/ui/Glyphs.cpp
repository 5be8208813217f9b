/*
 * Opens font files, measures their glyphs in ems, and packs the glyphs drawn into one texture of
 * distances to their edges. Rasterise draws a glyph finer than the atlas, SquaredDistances and
 * DistanceField turn its coverage into signed distances, and Insert places the result in rows.
 * Typefaces and their measures are cached for the run. Cells are cached until MakeRoom clears a
 * full atlas; between its filling up and that call, new glyphs get empty cells.
 */
#include "engine/ui/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_truetype.h>

#include <fstream>

#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/";
constexpr int kAtlasSize = 2048;
constexpr int kPixelsPerEm = 80;
// 0.15 * 80 rounds to a rim of 12 atlas pixels on each side of a glyph, which gives distances
// outside it room to fade out.
constexpr int kRim = static_cast<int>(GlyphAtlas::kReach * kPixelsPerEm + 0.5f);
/// Edges are found on a raster this many times as fine as the atlas.
constexpr int kFineness = 2;
// Exceeds any squared distance in a raster, yet is finite: with infinities, crossing would
// subtract one from another and yield NaN.
constexpr float kFar = 1e9f;

struct OpenFaces {
  std::map<std::string, Typeface> byFile;
  Typeface* icons = nullptr;
};

/// Replaces each value of a line by the least of (any value + its squared distance): the lower envelope of parabolas.
void SpreadAlong(float* line, int count, int stride) {
  std::vector<float> heights(count), starts(count + 1);
  std::vector<int> sites(count);
  for (int i = 0; i < count; ++i) heights[i] = line[i * stride];
  // Where the parabolas of two sites meet; before that point a is the lower, after it b.
  const auto crossing = [&](int a, int b) {
    return (heights[b] - heights[a] + float(b * b - a * a)) / float(2 * (b - a));
  };

  int top = 0;
  starts[0] = -INFINITY;
  // A parabola that would be overtaken before its own start is hidden, and is dropped. For heights
  // 0, 9, 1 the middle one goes, the outer two meet at 1.25, and the line becomes 0, 1, 1. The
  // infinite first start keeps the first site from being popped by the loop.
  for (int i = 1; i < count; ++i) {
    while (crossing(sites[top], i) <= starts[top]) --top;
    starts[top + 1] = crossing(sites[top], i);
    sites[++top] = i;
  }
  starts[top + 1] = INFINITY;
  for (int i = 0, k = 0; i < count; ++i) {
    while (starts[k + 1] < float(i)) ++k;
    line[i * stride] = heights[sites[k]] + float((i - sites[k]) * (i - sites[k]));
  }
}

/// Each pixel's squared distance to the glyph's inside, or to its outside.
std::vector<float> SquaredDistances(const Typeface::Raster& raster, glm::ivec2 size, bool toInside) {
  // The rim counts as outside the glyph, so it starts far from the inside and at no distance from
  // the outside.
  std::vector<float> field(size.x * size.y, toInside ? kFar : 0);
  for (int y = 0; y < raster.size.y; ++y) {
    for (int x = 0; x < raster.size.x; ++x) {
      const float coverage = raster.pixels[y * raster.size.x + x] / 255.0f;
      const float wanted = toInside ? coverage : 1 - coverage;
      const float gap = std::max(0.5f - wanted, 0.0f);
      // Partly covered pixels place the edge between pixels: a wanted coverage of 0.25 starts at
      // 0.25 squared, and 0.5 or more at 0. Those with none take their distance from the two
      // passes below, columns and then rows, which together give the straight-line distance.
      field[(y + kRim * kFineness) * size.x + x + kRim * kFineness] = wanted == 0 ? kFar : gap * gap;
    }
  }
  for (int x = 0; x < size.x; ++x) SpreadAlong(&field[x], size.y, size.x);
  for (int y = 0; y < size.y; ++y) SpreadAlong(&field[y * size.x], size.x, 1);
  return field;
}

/// 128 on the edge, more inside.
std::vector<uint8_t> DistanceField(const Typeface::Raster& raster, glm::ivec2 size) {
  const glm::ivec2 fine = size * kFineness;
  const std::vector<float> outside = SquaredDistances(raster, fine, true);
  const std::vector<float> inside = SquaredDistances(raster, fine, false);
  std::vector<float> sums(size.x * size.y);
  for (int i = 0; i < fine.x * fine.y; ++i) {
    sums[i / fine.x / kFineness * size.x + i % fine.x / kFineness] += std::sqrt(inside[i]) - std::sqrt(outside[i]);
  }
  std::vector<uint8_t> bytes;
  // One kFineness is for distances counted in fine pixels, two are for the fine pixels summed into
  // each atlas pixel. The range is thus 192: three atlas pixels inside the edge sum to 4 * 6 = 24,
  // which gives 0.625 and the byte 159.
  constexpr float kFullRange = 2 * kRim * kFineness * kFineness * kFineness;
  for (const float sum : sums) bytes.push_back(static_cast<uint8_t>(Clamp01(0.5f + sum / kFullRange) * 255 + 0.5f));
  return bytes;
}

}  // namespace

struct Typeface::File {
  // Closes the face along with the library. The face reads from bytes, which as a member is freed
  // after this body has run.
  ~File() { FT_Done_FreeType(library); }

  std::vector<uint8_t> bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  stbtt_fontinfo pairs{};  ///< FreeType does not read OpenType's kerning.
};

Typeface::Typeface(const std::string& file) : _file(std::make_unique<File>()) {
  std::ifstream stream(kFontFolder + file, std::ios::binary);
  _file->bytes.assign(std::istreambuf_iterator<char>(stream), {});
  const uint8_t* bytes = _file->bytes.data();
  // FreeType returns 0 for success, stb_truetype for failure. A file that cannot be read leaves no
  // bytes and fails here too.
  if (FT_Init_FreeType(&_file->library) ||
      FT_New_Memory_Face(_file->library, bytes, std::ssize(_file->bytes), 0, &_file->face) ||
      !stbtt_InitFont(&_file->pairs, bytes, 0)) {
    throw std::runtime_error("cannot open the font " + (kFontFolder + file));
  }
  const unsigned capital = GlyphOf('H').index;
  if (capital && !FT_Load_Glyph(_file->face, capital, FT_LOAD_NO_SCALE)) {
    _capHeight = static_cast<float>(_file->face->glyph->metrics.horiBearingY) / _file->face->units_per_EM;
  }
}

Typeface::~Typeface() = default;

std::span<uint8_t> Typeface::FileBytes() { return _file->bytes; }

Typeface& Typeface::Named(const std::string& file) {
  // A map's entries do not move, so the reference, and the face pointers in glyphs, outlast later
  // openings.
  return PerRun<OpenFaces>().byFile.try_emplace(file, file).first->second;
}

Glyph Typeface::Icon(std::string_view name) {
  Typeface*& icons = PerRun<OpenFaces>().icons;
  if (!icons) icons = &Font::Named("iconFont").Face();
  auto known = icons->_byName.find(name);
  if (known == icons->_byName.end()) {
    const std::string key(name);
    known = icons->_byName.emplace(key, FT_Get_Name_Index(icons->_file->face, key.c_str())).first;
  }
  return {icons, known->second};
}

Glyph Typeface::GlyphOf(char32_t character) { return {this, FT_Get_Char_Index(_file->face, character)}; }

float Typeface::Advance(unsigned index) {
  const auto [entry, isNew] = _advances.try_emplace(index, 0);
  if (isNew && !FT_Load_Glyph(_file->face, index, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(_file->face->glyph->advance.x) / _file->face->units_per_EM;
  }
  return entry->second;
}

float Typeface::Kerning(unsigned left, unsigned right) {
  // Glyph indices of a font fit in 16 bits, so a pair packs into one key without clashes.
  const auto [entry, isNew] = _kernings.try_emplace(left << 16 | right, 0);
  if (isNew) {
    const int units = stbtt_GetGlyphKernAdvance(&_file->pairs, static_cast<int>(left), static_cast<int>(right));
    entry->second = static_cast<float>(units) / _file->face->units_per_EM;
  }
  return entry->second;
}

Typeface::Raster Typeface::Rasterise(unsigned index, int pixelsPerEm) {
  const FT_Face face = _file->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Raster raster{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  for (int y = 0; y < raster.size.y; ++y) {
    // Rows may be padded, so they are stepped by pitch but copied by width.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    raster.pixels.insert(raster.pixels.end(), row, row + bitmap.width);
  }
  return raster;
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(const Glyph& glyph) {
  const auto known = _cells.find(glyph);
  return known != _cells.end() ? known->second : _cells[glyph] = Insert(glyph);
}

void GlyphAtlas::MakeRoom() {
  if (_isFull) *this = {};
}

GlyphAtlas::Cell GlyphAtlas::Insert(const Glyph& glyph) {
  const Typeface::Raster raster = glyph.face->Rasterise(glyph.index, kPixelsPerEm * kFineness);
  if (raster.pixels.empty()) return {};
  // Rounds up to whole atlas pixels, then adds the rims: 51 fine pixels take 26 + 24 = 50.
  const glm::ivec2 size = (raster.size + kFineness - 1) / kFineness + 2 * kRim;
  if (_cursor.x + size.x > kAtlasSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  _isFull |= _cursor.y + size.y > kAtlasSize;
  if (_isFull) return {};

  if (!_texture.IsUploaded()) _texture.Upload(kAtlasSize, kAtlasSize, Gl::Format::Red, nullptr);
  _texture.Update(_cursor.x, _cursor.y, size.x, size.y, DistanceField(raster, size).data());

  // The outer half of the rim's last pixel is left out, so that no neighbour is sampled.
  const Vec2 topLeft = Vec2(raster.topLeft) / float(kFineness) + Vec2(0.5f - kRim, kRim - 0.5f);
  const Vec2 extent = Vec2(size) - 1.0f;
  const Vec2 texel = Vec2(_cursor) + 0.5f;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  // The box has y upwards but texture rows run downwards, so the box's bottom goes with the higher
  // v.
  return {{(topLeft - Vec2(0, extent.y)) / float(kPixelsPerEm), (topLeft + Vec2(extent.x, 0)) / float(kPixelsPerEm)},
          {(texel + Vec2(0, extent.y)) / float(kAtlasSize), (texel + Vec2(extent.x, 0)) / float(kAtlasSize)}};
}

}  // namespace Engine
