#pragma once
// Bitmaps as the build stores them: 24-bit uncompressed BMP, rows bottom-up and padded to
// four bytes. Read strictly, because a reader that fills missing rows with something would
// hide a broken file.

#include <cstdint>
#include <span>

#include "media/picture_image.h"

namespace kvartulin {

Outcome<RgbImage> ReadBmp(std::span<const std::uint8_t> bmp);

// The bitmap's width and height, its pixels left unread, after every check ReadBmp makes: a
// bitmap whose size reads reads whole.
Outcome<RgbImage> ReadBmpSize(std::span<const std::uint8_t> bmp);

}  // namespace kvartulin
