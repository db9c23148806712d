#pragma once
// Every picture as the build stores it: file, kind, size and, for bitmaps, key colour. The
// rows come from the table in assets/CMakeLists.txt, which also renders the files: each
// picture once at its own size and once at twice it (stem@2x), of the same kind and key.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/layout.h"
#include "assets/picture_rows.h"

namespace kvartulin {

enum class PictureKind : std::uint8_t { Jpeg, Bitmap };

struct PictureFile {
  Pic pic;
  std::string_view stem;
  PictureKind kind;
  int width;
  int height;
  std::uint32_t key;  // bitmaps: the ground colour as 0xRRGGBB

  // The file rendered at `scale` times the picture's own size: 1, or kSharpScale.
  std::string name(int scale = 1) const {
    return std::string(stem) + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") +
           (kind == PictureKind::Jpeg ? ".jpg" : ".bmp");
  }
};

// The second rendering of every picture is for screens of at least this many device pixels
// to one pixel of the layout.
inline constexpr int kSharpScale = 2;

#define KVARTULIN_PICTURE_ROW(pic, stem, kind, width, height, key) \
  PictureFile{Pic::pic, stem, PictureKind::kind, width, height, key},
inline constexpr std::array kPictureFiles{KVARTULIN_PICTURE_ROWS(KVARTULIN_PICTURE_ROW)};
#undef KVARTULIN_PICTURE_ROW

// Every picture once, in the order of Pic, so that a picture's row is found by its number.
constexpr bool InPicOrder() {
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
    if (static_cast<std::size_t>(kPictureFiles[i].pic) != i + 1) return false;
  return kPictureFiles.size() == kPictureCount;
}
static_assert(InPicOrder(), "assets/CMakeLists.txt must list the pictures in the order of Pic");

}  // namespace kvartulin
