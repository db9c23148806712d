#include "tools/pictures/backdrop.h"

#include <algorithm>
#include <cstddef>

namespace kvartulin {
namespace {

const PictureFile& FileOf(Pic pic) { return kPictureFiles[static_cast<std::size_t>(pic) - 1]; }

// What shows of a control's picture: drawn from its top-left corner, clipped to the control.
Rect Drawn(const ControlSpec& c) {
  const PictureFile& file = FileOf(c.style.picture);
  return {c.rect.left, c.rect.top, std::min(c.rect.width, file.width), std::min(c.rect.height, file.height)};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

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

  // Drawn earlier in the same container, so beneath it. What lies beneath the background
  // stays hidden by it; what comes between lies under the picture while it is shown.
  std::optional<Backdrop> backdrop;
  const Rect at = Drawn(*shown);
  for (const ControlSpec& b : kLayout) {
    if (&b == shown) break;
    if (b.kind != Kind::Picture || b.container != shown->container || b.style.picture == Pic::None) continue;
    const Rect under = Drawn(b);
    if (!Overlap(under, at)) continue;
    const int left = at.left - under.left, top = at.top - under.top;
    const PictureFile& over = FileOf(pic);
    if (FileOf(b.style.picture).kind == PictureKind::Jpeg && left >= 0 && top >= 0 &&
        left + over.width <= under.width && top + over.height <= under.height)
      backdrop = Backdrop{b.style.picture, left, top, {}};
    else if (backdrop)
      backdrop->behind.push_back(
          {b.style.picture, under.left - at.left, under.top - at.top, under.width, under.height});
  }
  return backdrop;
}

}  // namespace kvartulin
