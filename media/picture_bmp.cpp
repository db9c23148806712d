/*
 * Decodes a 24-bit uncompressed, bottom-up BMP held in memory into an RgbImage. Check validates
 * the headers and that every pixel row lies inside the buffer, then reports the size and where the
 * rows start; ReadBmpSize stops there, and ReadBmp goes on to copy the rows.
 */
#include "media/picture_bmp.h"

#include <cstddef>

namespace kvartulin {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
// Bounds each side so that width * height * 3 stays well within int.
constexpr std::int64_t kLargestSide = 1 << 14;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

Outcome<RgbImage> Fail(const char* why) { return {{}, why}; }

// Where the pixel rows lie, and how far apart.
struct Rows {
  std::uint32_t offset;
  std::size_t stride;
};

// The size, with the rows' place written to `rows`, once every check has passed.
Outcome<RgbImage> Check(std::span<const std::uint8_t> bmp, Rows& rows) {
  // Both headers, 54 bytes, must be present before any field up to byte 33 is read.
  if (bmp.size() < kFileHeader + kInfoHeader || bmp[0] != 'B' || bmp[1] != 'M') return Fail("not a BMP file");
  const std::uint32_t offset = U32(bmp, 10);
  const std::uint32_t infoSize = U32(bmp, 14);
  const std::int64_t width = I32(bmp, 18);
  const std::int64_t height = I32(bmp, 22);
  if (infoSize < kInfoHeader || offset < kFileHeader + infoSize) return Fail("BMP header is damaged");
  if (U16(bmp, 26) != 1 || U16(bmp, 28) != 24 || U32(bmp, 30) != 0) return Fail("BMP is not 24-bit uncompressed");
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return Fail("BMP size is not a bottom-up picture's");
  // Rows are padded to four bytes: width 5 gives 15 bytes, rounded up to 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  // With every row known to be in the buffer, ReadBmp copies without further checks.
  if (bmp.size() < offset + stride * static_cast<std::size_t>(height)) return Fail("BMP pixel rows are cut short");
  rows = {offset, stride};
  Outcome<RgbImage> out;
  out.value.width = static_cast<int>(width);
  out.value.height = static_cast<int>(height);
  return out;
}

}  // namespace

Outcome<RgbImage> ReadBmpSize(std::span<const std::uint8_t> bmp) {
  Rows rows{};
  return Check(bmp, rows);
}

Outcome<RgbImage> ReadBmp(std::span<const std::uint8_t> bmp) {
  Rows rows{};
  Outcome<RgbImage> out = Check(bmp, rows);
  if (!out) return out;
  RgbImage& image = out.value;
  const std::int64_t width = image.width, height = image.height;
  const std::uint32_t offset = rows.offset;
  const std::size_t stride = rows.stride;
  image.rgb.resize(static_cast<std::size_t>(width * height * 3));
  for (int y = 0; y < image.height; ++y) {
    // The file stores the bottom row first, so output row 0 comes from the last stored row.
    const std::uint8_t* bgr = bmp.data() + offset + static_cast<std::size_t>(image.height - 1 - y) * stride;
    std::uint8_t* rgb = image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x, bgr += 3, rgb += 3) {
      // Each stored pixel is blue, green, red, and is reversed into RGB.
      rgb[0] = bgr[2];
      rgb[1] = bgr[1];
      rgb[2] = bgr[0];
    }
  }
  return out;
}

}  // namespace kvartulin
