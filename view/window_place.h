#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kvartulin {

// The window's own place on the desktop.
inline constexpr QPoint kWindowPlace{338, 52};

// Where a window of `window`'s size opens in the screen's `available` area: at kWindowPlace
// where it fits there; otherwise moved just enough to fit; and at the area's left or top edge
// along a side where the window is larger than the area, so that its menu and the lock's first
// rows stay in reach.
QPoint WindowPlace(QSize window, QRect available);

}  // namespace kvartulin
