/*
 * Computes where the window opens, fitting each axis separately inside the available area.
 */
#include "view/window_place.h"

#include <algorithm>

namespace kvartulin {

namespace {

// With wanted 338, length 800, start 0 and room 1000, the clamp gives 200; a length of 1200 gives
// the start, 0.
int FitAlong(int wanted, int length, int start, int room) {
  return length >= room ? start : std::clamp(wanted, start, start + room - length);
}

}  // namespace

QPoint WindowPlace(QSize window, QRect available) {
  return {FitAlong(kWindowPlace.x(), window.width(), available.left(), available.width()),
          FitAlong(kWindowPlace.y(), window.height(), available.top(), available.height())};
}

}  // namespace kvartulin
