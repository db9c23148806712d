#pragma once
// The three typefaces of the layout, the same on every machine: metric-compatible free fonts
// built into the program stand in for "MS Sans Serif", "Arial" and "Courier New".

#include <QFont>

#include "core/layout.h"

namespace kvartulin {

void LoadFonts();
QFont FontOf(Font font);

}  // namespace kvartulin
