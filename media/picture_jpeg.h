#pragma once
// JPEG through libjpeg-turbo, called directly. The game reads a picture's header when it
// loads and decodes the whole picture only when it is first drawn.

#include <cstdint>
#include <span>
#include <vector>

#include "media/picture_image.h"

namespace kvartulin {

struct JpegHeader {
  int width = 0;
  int height = 0;
  bool greyscale = false;
  bool progressive = false;
};

// libjpeg's inverse DCTs: the game draws with Float; Integer is libjpeg's own default.
enum class JpegIdct { Float, Integer };

Outcome<JpegHeader> ReadJpegHeader(std::span<const std::uint8_t> jpeg);

// Decodes at full scale to 24-bit RGB with block smoothing, in one pass. A stream that is
// cut short or damaged fails rather than coming back patched with grey.
Outcome<RgbImage> DecodeJpeg(std::span<const std::uint8_t> jpeg, JpegIdct idct = JpegIdct::Float);

// A baseline JFIF file of three 8-bit components.
Outcome<std::vector<std::uint8_t>> EncodeJpeg(const RgbImage& image, int quality);

}  // namespace kvartulin
