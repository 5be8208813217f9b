/*
 * Decodes image bytes into tightly packed RGBA pixels and writes them back out as PNG. Both
 * decoders open a stream over the caller's bytes and pass the decoded surface to Take, which owns
 * it from then on. Decoding reports failure as an empty optional, while SavePng throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Take(SDL_Surface* decoded) {
  const Surface source(decoded, SDL_FreeSurface);
  if (!source) return std::nullopt;
  // RGBA32 means the byte order R, G, B, A on any processor, which At relies on.
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap{rgba->w, rgba->h};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because `pitch` may be larger than 4 * w.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + 4 * rgba->w);
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Open(bytes);
  if (!stream) return std::nullopt;
  // The IMG_is tests put the stream back where it was, so the next test or loader starts at the
  // beginning.
  if (IMG_isPNG(stream.get())) return Take(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return Take(IMG_LoadJPG_RW(stream.get()));
  if (IMG_isSVG(stream.get())) return Take(IMG_LoadSVG_RW(stream.get()));
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text, int width, int height) {
  const Stream stream = Open(text);
  return stream ? Take(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Color Bitmap::At(int x, int y) const {
  // With a width of 10, pixel (3, 2) starts at byte 4 * 23 = 92.
  const uint8_t* pixel = &pixels.at(4 * (static_cast<size_t>(y) * width + x));
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows `pixels` without copying; the const_cast holds because saving only reads
  // them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace Engine
