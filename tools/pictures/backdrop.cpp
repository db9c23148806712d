#include "tools/pictures/backdrop.h"

#include <cstddef>

namespace kvartulin {
namespace {

const PictureFile& FileOf(Pic pic) { return kPictureFiles[static_cast<std::size_t>(pic) - 1]; }

}  // namespace

std::optional<Backdrop> BackdropOf(Pic pic) {
  if (pic == Pic::None || FileOf(pic).kind != PictureKind::Bitmap) return std::nullopt;
  const ControlSpec* shown = nullptr;
  for (const ControlSpec& c : kLayout) {
    if (c.kind != Kind::Picture || c.style.picture != pic) continue;
    if (shown) return std::nullopt;
    shown = &c;
  }
  if (!shown) return std::nullopt;

  // Drawn earlier in the same container, so beneath it.
  for (const ControlSpec& b : kLayout) {
    if (&b == shown) break;
    if (b.kind != Kind::Picture || b.container != shown->container || b.style.picture == Pic::None) continue;
    const PictureFile& under = FileOf(b.style.picture);
    const Rect& r = shown->rect;
    const int left = r.left - b.rect.left, top = r.top - b.rect.top;
    const PictureFile& over = FileOf(pic);
    if (under.kind == PictureKind::Jpeg && left >= 0 && top >= 0 && left + over.width <= under.width &&
        top + over.height <= under.height)
      return Backdrop{b.style.picture, left, top};
  }
  return std::nullopt;
}

}  // namespace kvartulin
