#pragma once
// The layout's colours in the classic three-dimensional desktop scheme, and what each colour
// of the layout and of its fonts is in RGB: the one place that says so.

#include <QColor>
#include <QPalette>
#include <utility>

#include "core/layout.h"

namespace kvartulin {

inline const QColor kBevelLight{255, 255, 255};
inline const QColor kBevelShadow{128, 128, 128};
inline const QColor kButtonFace{212, 208, 200};
inline const QColor kDarkShadow{64, 64, 64};

// One grey for the whole window: buttons, the menu bar and its menus and the radio groups in
// the button face, edged light above and left, shadow and dark shadow below and right, as
// the panels and group boxes are drawn.
inline QPalette ClassicPalette(QPalette palette) {
  for (auto [role, colour] : {std::pair{QPalette::Window, kButtonFace},
                              {QPalette::Button, kButtonFace},
                              {QPalette::Light, kBevelLight},
                              {QPalette::Midlight, kButtonFace},
                              {QPalette::Mid, kBevelShadow},
                              {QPalette::Dark, kBevelShadow},
                              {QPalette::Shadow, kDarkShadow}})
    palette.setColor(role, colour);
  return palette;
}

// The colour a control fills itself with; Inherit takes the nearest container's colour.
QColor ColourOf(Id id);

// The colour a font's text is written in.
QColor TextColourOf(Font font);

}  // namespace kvartulin
