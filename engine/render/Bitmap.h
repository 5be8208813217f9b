#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// RGBA pixels in memory, with straight alpha and the top row first.
struct Bitmap {
  /// From the bytes of a PNG, JPEG or SVG file; nothing when they are none of these.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// Draws SVG text as large as fits that size.
  static std::optional<Bitmap> DecodeSvg(std::string_view text, int width, int height);

  Color At(int x, int y) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace Engine
