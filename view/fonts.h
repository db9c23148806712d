#pragma once
// The three typefaces of the layout, the same on every machine: metric-compatible free fonts
// built into the program stand in for "MS Sans Serif", "Arial" and "Courier New". Only the
// two faces the layout uses are carried, a plain sans serif and a bold italic monospace: each
// face added costs the start-up the reading of its tables.

#include <QFont>

#include "core/layout.h"

namespace kvartulin {

void LoadFonts();
QFont FontOf(Font font);

}  // namespace kvartulin
